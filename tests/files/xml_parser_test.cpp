// SPDX-License-Identifier: MIT
// The workbooks' XML parser: names resolved to the namespaces asked for, whatever their
// prefixes; elements passed over whole; XML that is broken, or brings a document type, refused;
// a document read the same in pieces of any size.
#include "files/xml_parser.h"

#include <gtest/gtest.h>

#include <string>

namespace statistika::files {

namespace {

constexpr std::string_view kA = "urn:a";
constexpr std::string_view kB = "urn:b";

// Writes what it is handed: «<0:x>» for an element x of the first namespace asked for, «-» for
// no namespace and «?» for another, with the attribute «v» of the first namespace in braces;
// «</>» for an end and the text as it is, its parts joined. Passes over elements named «skip».
class Recorder final : public XmlHandler {
 public:
  void Start(const XmlElement& element) override {
    events.append("<").append(Space(element.name.space)).append(":").append(element.name.local);
    if (const char* value = element.Attribute(0, "v")) events.append("{").append(value).append("}");
    events.append(">");
    if (element.name.local == "skip") parser.SkipElement();
  }
  void End(XmlName name) override { events.append("</").append(Space(name.space)).append(">"); }
  void Text(std::string_view text) override { events += text; }

  static std::string Space(int space) {
    if (space == kNoNamespace) return "-";
    if (space == kOtherNamespace) return "?";
    return std::to_string(space);
  }

  XmlParser parser{*this, {kA, kB}};
  std::string events;
};

TEST(XmlParser, ResolvesNamespacesByTheirDeclarations) {
  const struct {
    const char* name;
    const char* xml;
    const char* events;
  } cases[] = {
      {"prefixes of any name", R"(<p:r xmlns:p="urn:a" xmlns:q="urn:b"><q:c p:v="1" v="2"/></p:r>)",
       "<0:r><1:c{1}></1></0>"},
      {"the default namespace, and none", R"(<r xmlns="urn:b"><c xmlns=""/></r>)",
       "<1:r><-:c></-></1>"},
      {"a prefix declared anew inside",
       R"(<p:r xmlns:p="urn:a"><p:c xmlns:p="urn:b"><p:d/></p:c><p:e/></p:r>)",
       "<0:r><1:c><1:d></1></1><0:e></0></0>"},
      {"another namespace", R"(<p:r xmlns:p="urn:x" xmlns:a="urn:a"><a:c p:v="1"/></p:r>)",
       "<?:r><0:c></0></?>"},
      {"entities and character data", "<r>a&amp;b&#x10D;<![CDATA[<c>]]></r>",
       "<-:r>a&b\xC4\x8D<c></->"},
      {"an element passed over whole", R"(<r><skip><c>x</c></skip>y</r>)", "<-:r><-:skip>y</->"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Recorder whole;
    EXPECT_TRUE(whole.parser.Parse(c.xml, true));
    EXPECT_EQ(whole.events, c.events);
    // A byte at a time, as no zip inflates it, and still the same.
    Recorder bytes;
    const std::string_view xml = c.xml;
    for (std::size_t at = 0; at < xml.size(); ++at)
      ASSERT_TRUE(bytes.parser.Parse(QByteArrayView(xml.data() + at, 1), false));
    EXPECT_TRUE(bytes.parser.Parse({}, true));
    EXPECT_EQ(bytes.events, c.events);
  }
}

TEST(XmlParser, RefusesBrokenXml) {
  std::string deep;
  for (int k = 0; k < 2000; ++k) deep += "<a>";
  for (int k = 0; k < 2000; ++k) deep += "</a>";
  const struct {
    const char* name;
    std::string xml;
  } cases[] = {
      {"not closed", "<r><c></r>"},
      {"cut short", "<r><c>"},
      {"no element", ""},
      {"a prefix declared nowhere", "<r><p:c/></r>"},
      // Entities a few bytes declare, which would expand to gigabytes.
      {"a document type",
       "<!DOCTYPE r [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;\">]>"
       "<r>&b;</r>"},
      // Each element open holds memory till its end.
      {"elements nested deeper than any workbook's", deep},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Recorder recorder;
    EXPECT_FALSE(recorder.parser.Parse(QByteArrayView(c.xml), true));
    EXPECT_TRUE(recorder.parser.Broken());
    EXPECT_EQ(recorder.events.find("aaaa"), std::string::npos);
  }
}

// A handler that stops the parsing is no broken XML, and is handed nothing more.
TEST(XmlParser, StopsWhenTheHandlerStops) {
  class Stopper final : public XmlHandler {
   public:
    void Start(const XmlElement& /*element*/) override {
      if (++starts == 2) parser.Stop();
    }
    void End(XmlName /*name*/) override {}
    void Text(std::string_view /*text*/) override {}
    XmlParser parser{*this};
    int starts = 0;
  } stopper;
  EXPECT_FALSE(stopper.parser.Parse("<r><c/><c/><c/></r>", true));
  EXPECT_TRUE(stopper.parser.Stopped());
  EXPECT_FALSE(stopper.parser.Broken());
  EXPECT_EQ(stopper.starts, 2);
}

}  // namespace

}  // namespace statistika::files
