// SPDX-License-Identifier: MIT
// The XML of a workbook's parts, parsed by expat as it is unpacked: a piece at a time, each
// element, its end and its text handed to a handler as they come, so that no tree and no whole
// part is ever held. Names come with their namespace as one of the few the reader asks for,
// resolved here from the prefixes the elements declare.
#pragma once

#include <QByteArrayView>
#include <QString>
#include <string>
#include <string_view>
#include <vector>

#include "files/zip_package.h"

struct XML_ParserStruct;

namespace statistika::files {

// The namespace of a name: the index of its URI among those the reader gave, or one of these.
inline constexpr int kNoNamespace = -1;     // an attribute without a prefix, or no default one
inline constexpr int kOtherNamespace = -2;  // one the reader did not ask for

struct XmlName {
  int space = kNoNamespace;
  std::string_view local;

  bool Is(int nameSpace, std::string_view localName) const {
    return space == nameSpace && local == localName;
  }
};

class XmlParser;

// An element as it starts: its name and its attributes, valid while the handler runs.
class XmlElement {
 public:
  XmlName name;

  // The value of the attribute of that namespace and local name; nothing where it has none.
  const char* Attribute(int space, std::string_view local) const;
  // The same, empty where it has none.
  std::string_view Value(int space, std::string_view local) const {
    const char* const value = Attribute(space, local);
    return value == nullptr ? std::string_view() : std::string_view(value);
  }
  // The value of the attribute of that local name in any namespace but none.
  const char* AttributeInSomeNamespace(std::string_view local) const;

 private:
  friend class XmlParser;
  XmlElement(const XmlParser& parser, const char** attributes)
      : parser_(parser), attributes_(attributes) {}
  const XmlParser& parser_;
  const char** attributes_;  // name, value, name, value, …, nullptr
};

class XmlHandler {
 public:
  virtual ~XmlHandler() = default;
  virtual void Start(const XmlElement& element) = 0;
  virtual void End(XmlName name) = 0;
  // Character data, in as many parts as the parser sees fit.
  virtual void Text(std::string_view text) = 0;
};

class XmlParser {
 public:
  // namespaces: the URIs the handler tells apart, which name their indexes.
  XmlParser(XmlHandler& handler, std::vector<std::string_view> namespaces = {});
  XmlParser(const XmlParser&) = delete;
  XmlParser& operator=(const XmlParser&) = delete;
  ~XmlParser();

  // The next piece of the document; last says that it ends there. False once the XML is found
  // broken or the handler stopped the parsing; later pieces are then of no use.
  bool Parse(QByteArrayView piece, bool last);

  // From the handler's Start: the element's content and end are passed over, not handed on.
  void SkipElement() { skipping_ = 1; }
  // From the handler: no more is parsed.
  void Stop();
  // Whether the parsing was stopped, by the handler or by XML found broken.
  bool Stopped() const { return stopped_; }
  // Whether the XML was found broken: not well-formed, a prefix declared nowhere, a document
  // type.
  bool Broken() const { return broken_; }

  // A whole document: whether it parsed to its end.
  static bool ParseAll(QByteArrayView xml, XmlHandler& handler,
                       std::vector<std::string_view> namespaces = {});

 private:
  friend class XmlElement;
  struct Declaration {
    std::string prefix;  // empty: the default namespace
    int space;
    int depth;  // of the element that declares it
  };

  static void OnStart(void* self, const char* name, const char** attributes);
  static void OnEnd(void* self, const char* name);
  static void OnText(void* self, const char* text, int length);
  static void OnDoctype(void* self, const char* name, const char* systemId, const char* publicId,
                        int hasInternalSubset);

  void Break();
  void Declare(const char** attributes);
  // The name's namespace; false where its prefix is declared nowhere.
  bool Resolve(std::string_view qualified, bool attribute, XmlName& name) const;
  int SpaceOf(std::string_view prefix) const;

  XmlHandler& handler_;
  std::vector<std::string_view> namespaces_;
  XML_ParserStruct* parser_;
  std::vector<Declaration> declarations_;
  int depth_ = 0;     // of the elements handed on and not yet ended
  int skipping_ = 0;  // the depth within an element passed over
  bool stopped_ = false;
  bool broken_ = false;
  // The last prefixes looked up: a document's elements use a few of its many declarations.
  struct Looked {
    std::string prefix;
    int space;
  };
  mutable std::vector<Looked> looked_;
};

// Parses a part of the package as it is unpacked, and ends the document. Entry::Damaged where
// its XML is broken, Entry::Stopped where the handler stopped the parsing.
ZipPackage::Entry ParseEntry(ZipPackage& package, const QString& name, XmlParser& parser);

}  // namespace statistika::files
