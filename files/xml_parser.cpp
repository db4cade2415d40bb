// SPDX-License-Identifier: MIT
#include "files/xml_parser.h"

#include <expat.h>

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdlib>
#include <cstring>

namespace statistika::files {

namespace {

constexpr std::string_view kDeclaring = "xmlns";
// Bound to its namespace by XML itself, never declared.
constexpr std::string_view kXmlPrefix = "xml";
// The prefixes remembered as looked up: more than any part's elements use.
constexpr std::size_t kLookedPrefixes = 8;
// The namespace of a prefix that no element declares.
constexpr int kUndeclared = -3;
// Deeper than any workbook's parts nest their elements: a part nested deeper is no workbook's,
// and its open elements would hold memory without bound.
constexpr int kMaxDepth = 1024;
// What the parsers of a thread may hold at once: tokens as long as a whole part allows, and still
// a bound on what the elements open at once, their attributes and their names may take.
constexpr std::size_t kMaxParserBytes = 64 * 1024 * 1024;

// Expat's memory, counted for the thread: a block starts with its size.
thread_local std::size_t parserBytes = 0;
struct alignas(std::max_align_t) BlockHeader {
  std::size_t size;
};

void* Allocate(std::size_t size) {
  if (size > kMaxParserBytes - parserBytes) return nullptr;
  auto* block = static_cast<BlockHeader*>(std::malloc(sizeof(BlockHeader) + size));
  if (block == nullptr) return nullptr;
  block->size = size;
  parserBytes += size;
  return block + 1;
}

void* Reallocate(void* data, std::size_t size) {
  if (data == nullptr) return Allocate(size);
  BlockHeader* const block = static_cast<BlockHeader*>(data) - 1;
  const std::size_t old = block->size;
  if (size > old && size - old > kMaxParserBytes - parserBytes) return nullptr;
  auto* moved = static_cast<BlockHeader*>(std::realloc(block, sizeof(BlockHeader) + size));
  if (moved == nullptr) return nullptr;
  parserBytes = parserBytes - old + size;
  moved->size = size;
  return moved + 1;
}

void Release(void* data) {
  if (data == nullptr) return;
  BlockHeader* const block = static_cast<BlockHeader*>(data) - 1;
  parserBytes -= block->size;
  std::free(block);
}

constexpr XML_Memory_Handling_Suite kCountedMemory{&Allocate, &Reallocate, &Release};

// The prefix and the local name of a qualified name; no prefix where it has no colon.
std::pair<std::string_view, std::string_view> Split(std::string_view qualified) {
  const std::size_t colon = qualified.find(':');
  if (colon == std::string_view::npos) return {{}, qualified};
  return {qualified.substr(0, colon), qualified.substr(colon + 1)};
}

}  // namespace

const char* XmlElement::Attribute(int space, std::string_view local) const {
  for (const char** at = attributes_; *at != nullptr; at += 2) {
    const auto [prefix, localName] = Split(at[0]);
    if (localName != local) continue;
    XmlName resolved;
    if (prefix.empty() ? space == kNoNamespace
                       : parser_.Resolve(at[0], true, resolved) && resolved.space == space)
      return at[1];
  }
  return nullptr;
}

const char* XmlElement::AttributeInSomeNamespace(std::string_view local) const {
  for (const char** at = attributes_; *at != nullptr; at += 2) {
    const auto [prefix, localName] = Split(at[0]);
    XmlName resolved;
    if (localName == local && !prefix.empty() && prefix != kDeclaring &&
        parser_.Resolve(at[0], true, resolved))
      return at[1];
  }
  return nullptr;
}

XmlParser::XmlParser(XmlHandler& handler, std::vector<std::string_view> namespaces)
    : handler_(handler),
      namespaces_(std::move(namespaces)),
      parser_(XML_ParserCreate_MM("UTF-8", &kCountedMemory, nullptr)) {
  if (parser_ == nullptr) throw std::bad_alloc();
  XML_SetUserData(parser_, this);
  XML_SetElementHandler(parser_, &OnStart, &OnEnd);
  XML_SetCharacterDataHandler(parser_, &OnText);
  XML_SetStartDoctypeDeclHandler(parser_, &OnDoctype);
}

XmlParser::~XmlParser() { XML_ParserFree(parser_); }

bool XmlParser::Parse(QByteArrayView piece, bool last) {
  for (;;) {
    if (stopped_) return false;
    const auto size = static_cast<int>(std::min<qsizetype>(piece.size(), INT_MAX));
    const bool end = last && size == piece.size();
    if (XML_Parse(parser_, piece.data(), size, end ? XML_TRUE : XML_FALSE) != XML_STATUS_OK) {
      broken_ = broken_ || !stopped_;
      stopped_ = true;
      return false;
    }
    piece = piece.sliced(size);
    if (piece.isEmpty()) return !stopped_;
  }
}

void XmlParser::Stop() {
  if (stopped_) return;
  stopped_ = true;
  XML_StopParser(parser_, XML_FALSE);
}

void XmlParser::Break() {
  Stop();
  broken_ = true;
}

bool XmlParser::ParseAll(QByteArrayView xml, XmlHandler& handler,
                         std::vector<std::string_view> namespaces) {
  XmlParser parser(handler, std::move(namespaces));
  return parser.Parse(xml, true);
}

void XmlParser::OnStart(void* self, const char* name, const char** attributes) {
  auto& parser = *static_cast<XmlParser*>(self);
  if (parser.stopped_) return;
  if (parser.skipping_ > 0) {
    if (++parser.skipping_ + parser.depth_ > kMaxDepth) parser.Break();
    return;
  }
  if (++parser.depth_ > kMaxDepth) {
    parser.Break();
    return;
  }
  parser.Declare(attributes);
  XmlElement element(parser, attributes);
  if (!parser.Resolve(name, false, element.name)) {
    parser.Break();  // a prefix declared nowhere: no namespace-well-formed XML
    return;
  }
  parser.handler_.Start(element);
}

void XmlParser::OnEnd(void* self, const char* name) {
  auto& parser = *static_cast<XmlParser*>(self);
  if (parser.stopped_) return;
  if (parser.skipping_ > 0) {
    if (--parser.skipping_ > 0) return;
  } else {
    XmlName resolved;
    parser.Resolve(name, false, resolved);
    parser.handler_.End(resolved);
  }
  auto& declarations = parser.declarations_;
  if (!declarations.empty() && declarations.back().depth == parser.depth_) {
    while (!declarations.empty() && declarations.back().depth == parser.depth_)
      declarations.pop_back();
    parser.looked_.clear();
  }
  --parser.depth_;
}

void XmlParser::OnText(void* self, const char* text, int length) {
  auto& parser = *static_cast<XmlParser*>(self);
  if (parser.stopped_ || parser.skipping_ > 0) return;
  parser.handler_.Text(std::string_view(text, static_cast<std::size_t>(length)));
}

// A workbook's parts have no document type; one would only bring entities to expand.
void XmlParser::OnDoctype(void* self, const char* /*name*/, const char* /*systemId*/,
                          const char* /*publicId*/, int /*hasInternalSubset*/) {
  static_cast<XmlParser*>(self)->Break();
}

void XmlParser::Declare(const char** attributes) {
  for (const char** at = attributes; *at != nullptr; at += 2) {
    const std::string_view name = at[0];
    if (!name.starts_with(kDeclaring)) continue;
    std::string_view prefix;
    if (name.size() > kDeclaring.size()) {
      if (name[kDeclaring.size()] != ':') continue;
      prefix = name.substr(kDeclaring.size() + 1);
    }
    const std::string_view uri = at[1];
    const auto known = std::ranges::find(namespaces_, uri);
    int space = kOtherNamespace;
    if (known != namespaces_.end()) {
      space = static_cast<int>(known - namespaces_.begin());
    } else if (uri.empty()) {
      space = kNoNamespace;  // «xmlns=""» takes the default namespace back
    }
    declarations_.push_back({std::string(prefix), space, depth_});
    looked_.clear();
  }
}

bool XmlParser::Resolve(std::string_view qualified, bool attribute, XmlName& name) const {
  const auto [prefix, local] = Split(qualified);
  name.local = local;
  if (prefix.empty() && attribute) {
    name.space = kNoNamespace;
    return true;
  }
  if (prefix == kXmlPrefix) {
    name.space = kOtherNamespace;
    return true;
  }
  for (const Looked& looked : looked_) {
    if (looked.prefix == prefix) {
      name.space = looked.space;
      return looked.space != kUndeclared;
    }
  }
  int space = SpaceOf(prefix);
  if (looked_.size() == kLookedPrefixes) looked_.erase(looked_.begin());
  looked_.push_back({std::string(prefix), space});
  name.space = space;
  return space != kUndeclared;
}

// The namespace of a prefix; without a prefix, the default namespace.
int XmlParser::SpaceOf(std::string_view prefix) const {
  for (auto at = declarations_.rbegin(); at != declarations_.rend(); ++at) {
    if (at->prefix == prefix) return at->space;
  }
  return prefix.empty() ? kNoNamespace : kUndeclared;
}

ZipPackage::Entry ParseEntry(ZipPackage& package, const QString& name, XmlParser& parser) {
  ZipPackage::Entry entry =
      package.Read(name, [&parser](QByteArrayView piece) { return parser.Parse(piece, false); });
  if (entry == ZipPackage::Entry::Read) parser.Parse({}, true);
  if (parser.Broken()) return ZipPackage::Entry::Damaged;
  if (parser.Stopped()) return ZipPackage::Entry::Stopped;
  return entry;
}

}  // namespace statistika::files
