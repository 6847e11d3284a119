#include "platform/zox/NQxXmlParsedDocument.h"

#include <libxml/parser.h>
#include <libxml/parserInternals.h>
#include <libxml/tree.h>
#include <libxml/valid.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string_view>

// Bump allocation from blocks that grow from 64 KiB to 4 MiB; a piece larger
// than a block gets one of its own.
class NQxXmlParsedDocument::Blocks {
 public:
  // Zero-filled, aligned for any libxml2 structure.
  void* Allocate(std::size_t bytes) {
    bytes = (bytes + kAlign - 1) & ~(kAlign - 1);
    void* piece = take(bytes);
    std::memset(piece, 0, bytes);
    return piece;
  }
  template <typename T>
  T* New() {
    return static_cast<T*>(Allocate(sizeof(T)));
  }
  // A NUL-terminated copy of text.
  xmlChar* Copy(std::string_view text) {
    auto* copy = static_cast<xmlChar*>(take((text.size() + kAlign) & ~(kAlign - 1)));
    if (!text.empty()) std::memcpy(copy, text.data(), text.size());
    copy[text.size()] = 0;
    return copy;
  }
  xmlChar* Copy(const xmlChar* text) {
    return text ? Copy(std::string_view(reinterpret_cast<const char*>(text))) : nullptr;
  }

 private:
  static constexpr std::size_t kAlign = alignof(std::max_align_t);
  static constexpr std::size_t kFirstBlock = 64u * 1024u;
  static constexpr std::size_t kLargestBlock = 4u * 1024u * 1024u;

  void* take(std::size_t bytes) {
    if (bytes > m_left) {
      if (bytes > m_nextSize / 2) {
        m_blocks.emplace_back(new std::byte[bytes]);
        return m_blocks.back().get();
      }
      m_blocks.emplace_back(new std::byte[m_nextSize]);
      m_next = m_blocks.back().get();
      m_left = m_nextSize;
      m_nextSize = std::min(m_nextSize * 2, kLargestBlock);
    }
    void* piece = m_next;
    m_next += bytes;
    m_left -= bytes;
    return piece;
  }

  std::vector<std::unique_ptr<std::byte[]>> m_blocks;
  std::byte* m_next = nullptr;
  std::size_t m_left = 0;
  std::size_t m_nextSize = kFirstBlock;
};

NQxXmlParsedDocument::NQxXmlParsedDocument() = default;

NQxXmlParsedDocument::NQxXmlParsedDocument(_xmlDoc* doc, std::unique_ptr<Blocks> blocks)
    : m_doc(doc), m_blocks(std::move(blocks)) {}

NQxXmlParsedDocument::NQxXmlParsedDocument(NQxXmlParsedDocument&& other) noexcept
    : m_doc(other.m_doc), m_blocks(std::move(other.m_blocks)) {
  other.m_doc = nullptr;
}

NQxXmlParsedDocument& NQxXmlParsedDocument::operator=(NQxXmlParsedDocument&& other) noexcept {
  if (this != &other) {
    reset();
    m_doc = other.m_doc;
    m_blocks = std::move(other.m_blocks);
    other.m_doc = nullptr;
  }
  return *this;
}

NQxXmlParsedDocument::~NQxXmlParsedDocument() { reset(); }

// libxml2 frees the document's own parts (the ID table, whose entries point at
// attributes but never free them, the "xml" namespace, the dictionary); the
// nodes go with the blocks.
void NQxXmlParsedDocument::reset() noexcept {
  if (m_doc) {
    m_doc->children = nullptr;
    m_doc->last = nullptr;
    xmlFreeDoc(m_doc);
    m_doc = nullptr;
  }
  m_blocks.reset();
}

// --- Builder -----------------------------------------------------------------------------

NQxXmlParsedDocument::Builder::Builder() : m_blocks(std::make_unique<Blocks>()) {}
NQxXmlParsedDocument::Builder::~Builder() = default;

xmlNode* NQxXmlParsedDocument::Builder::newNode(int type, const xmlChar* name, xmlParserCtxt* parser) {
  auto* node = m_blocks->New<xmlNode>();
  node->type = static_cast<xmlElementType>(type);
  node->name = name;
  node->doc = m_doc;
  if (parser && parser->linenumbers && parser->input)
    node->line = static_cast<unsigned short>(std::min(parser->input->line, 65535));
  return node;
}

// Appends node to the innermost open element, or to the document's children.
void NQxXmlParsedDocument::Builder::link(xmlNode* node) {
  xmlNode* parent = m_open.empty() ? nullptr : m_open.back();
  xmlNode*& first = parent ? parent->children : m_first;
  xmlNode*& last = parent ? parent->last : m_last;
  node->parent = parent ? parent : reinterpret_cast<xmlNode*>(m_doc);
  node->prev = last;
  if (last)
    last->next = node;
  else
    first = node;
  last = node;
}

void NQxXmlParsedDocument::Builder::flushText() {
  if (m_text.empty()) return;
  xmlNode* text = newNode(XML_TEXT_NODE, xmlStringText, nullptr);
  text->content = m_blocks->Copy(m_text);
  link(text);
  m_text.clear();
}

// A value the parser had to rewrite (references, normalised blanks) is a copy
// ending in NUL, in which each "&" stands as "&#38;"; any other is a slice of
// the input.
xmlChar* NQxXmlParsedDocument::Builder::copyValue(const xmlChar* value, const xmlChar* end) {
  Blocks& pieces = *m_blocks;
  const std::string_view raw(reinterpret_cast<const char*>(value), static_cast<std::size_t>(end - value));
  if (*end != 0) return pieces.Copy(raw);
  static constexpr std::string_view kAmpersand = "&#38;";
  // The value only shrinks.
  xmlChar* decoded = pieces.Copy(raw);
  std::size_t to = 0;
  for (std::size_t at = 0; at < raw.size(); ++to) {
    const bool ampersand = raw.compare(at, kAmpersand.size(), kAmpersand) == 0;
    decoded[to] = ampersand ? '&' : decoded[at];
    at += ampersand ? kAmpersand.size() : 1;
  }
  decoded[to] = 0;
  return decoded;
}

namespace {

bool isXmlPrefix(const xmlChar* prefix) { return prefix && xmlStrEqual(prefix, reinterpret_cast<const xmlChar*>("xml")); }

// The name of an element or attribute: a prefix bound nowhere (the parser has
// reported it) stays part of the name, and the node has no namespace.
const xmlChar* qualified(xmlParserCtxt* parser, const xmlChar* localName, const xmlChar* prefix,
                         const xmlChar* uri) {
  if (!prefix || uri) return localName;
  const xmlChar* name = xmlDictQLookup(parser->dict, prefix, localName);
  return name ? name : localName;
}

}  // namespace

void NQxXmlParsedDocument::Builder::StartElement(xmlParserCtxt* parser, const xmlChar* localName,
                                                 const xmlChar* prefix, const xmlChar* uri, int namespaceCount,
                                                 const xmlChar** namespaces, int attributeCount,
                                                 const xmlChar** attributes) {
  flushText();
  m_doc = parser->myDoc;
  xmlNode* element = newNode(XML_ELEMENT_NODE, qualified(parser, localName, prefix, uri), parser);
  link(element);
  m_open.push_back(element);

  xmlNs* lastDeclared = nullptr;
  for (int i = 0; i < namespaceCount; ++i) {
    const xmlChar* declaredPrefix = namespaces[2 * i];
    // The "xml" prefix is bound already; libxml2 keeps no declaration of it.
    if (isXmlPrefix(declaredPrefix)) continue;
    auto* ns = m_blocks->New<xmlNs>();
    ns->type = XML_NAMESPACE_DECL;
    ns->href = m_blocks->Copy(namespaces[2 * i + 1]);
    ns->prefix = m_blocks->Copy(declaredPrefix);
    (lastDeclared ? lastDeclared->next : element->nsDef) = ns;
    lastDeclared = ns;
    if (uri && prefix == declaredPrefix) element->ns = ns;
  }
  if (uri && !element->ns) {
    // Bound further up: searched from the parent, as libxml2 does ("xml" is
    // bound everywhere).
    xmlNode* parent = m_open.size() > 1 ? m_open[m_open.size() - 2] : nullptr;
    if (parent) element->ns = xmlSearchNs(m_doc, parent, prefix);
    if (!element->ns && isXmlPrefix(prefix)) element->ns = xmlSearchNs(m_doc, element, prefix);
    if (!element->ns) {
      // A prefix bound nowhere (the parser has reported it): declared last
      // on the element without a URI, as libxml2 does.
      auto* ns = m_blocks->New<xmlNs>();
      ns->type = XML_NAMESPACE_DECL;
      ns->prefix = m_blocks->Copy(prefix);
      (lastDeclared ? lastDeclared->next : element->nsDef) = ns;
      element->ns = ns;
    }
  }

  xmlAttr* lastAttribute = nullptr;
  for (int i = 0; i < attributeCount; ++i) {
    const xmlChar** a = attributes + 5 * i;
    auto* attribute = m_blocks->New<xmlAttr>();
    attribute->type = XML_ATTRIBUTE_NODE;
    attribute->name = qualified(parser, a[0], a[1], a[2]);
    attribute->parent = element;
    attribute->doc = m_doc;
    if (a[1] && a[2]) attribute->ns = xmlSearchNs(m_doc, element, a[1]);
    attribute->prev = lastAttribute;
    (lastAttribute ? lastAttribute->next : element->properties) = attribute;
    lastAttribute = attribute;

    xmlChar* value = copyValue(a[3], a[4]);
    if (*value == 0 && *a[4] == 0) continue;  // a rewritten value that came to nothing has no text
    xmlNode* text = newNode(XML_TEXT_NODE, xmlStringText, nullptr);
    text->content = value;
    text->parent = reinterpret_cast<xmlNode*>(attribute);
    attribute->children = attribute->last = text;
    if (isXmlPrefix(a[1]) && xmlStrEqual(a[0], reinterpret_cast<const xmlChar*>("id")))
      xmlAddID(&parser->vctxt, m_doc, text->content, attribute);
  }
}

void NQxXmlParsedDocument::Builder::EndElement() {
  flushText();
  if (!m_open.empty()) m_open.pop_back();
}

void NQxXmlParsedDocument::Builder::Characters(const xmlChar* text, int length) {
  // Text outside the root element is blanks, and libxml2 keeps none.
  if (m_open.empty() || length <= 0) return;
  m_text.append(reinterpret_cast<const char*>(text), static_cast<std::size_t>(length));
}

void NQxXmlParsedDocument::Builder::Comment(xmlParserCtxt* parser, const xmlChar* text) {
  flushText();
  m_doc = parser->myDoc;
  xmlNode* comment = newNode(XML_COMMENT_NODE, xmlStringComment, parser);
  comment->content = m_blocks->Copy(text);
  link(comment);
}

void NQxXmlParsedDocument::Builder::Instruction(xmlParserCtxt* parser, const xmlChar* target,
                                                const xmlChar* data) {
  flushText();
  m_doc = parser->myDoc;
  const xmlChar* name = m_doc && m_doc->dict ? xmlDictLookup(m_doc->dict, target, -1) : nullptr;
  xmlNode* instruction = newNode(XML_PI_NODE, name ? name : m_blocks->Copy(target), parser);
  instruction->content = m_blocks->Copy(data);
  link(instruction);
}

NQxXmlParsedDocument NQxXmlParsedDocument::Builder::Finish(xmlDoc* doc) {
  flushText();
  if (!doc) return {};
  for (xmlNode* node = m_first; node; node = node->next) {
    node->parent = reinterpret_cast<xmlNode*>(doc);
    node->doc = doc;
  }
  doc->children = m_first;
  doc->last = m_last;
  m_first = m_last = nullptr;
  m_open.clear();
  return NQxXmlParsedDocument(doc, std::move(m_blocks));
}
