#pragma once
// A libxml2 document as NQxXmlReader::ParseDocument reads it, for the XSLT
// stand-in. libxml2's own tree builder gives every element, attribute, text
// and namespace a heap block of its own, and a report's tree holds hundreds of
// thousands of them; here they sit in a few large blocks this object owns, and
// go with it in one step. The document node itself (with its dictionary, its
// table of xml:id values and its "xml" namespace) is libxml2's own.
//
// The tree has the shape libxml2's builder gives: names from the document's
// dictionary, namespace declarations and the namespace of each element and
// attribute, one text child per attribute, adjacent texts joined, comments and
// instructions (those outside the root element among the document's
// children), element line numbers, xml:id values registered. Any libxml2 or
// libxslt function that only reads may take it; nothing may change or free a
// node of it (take a copy with xmlCopyDoc first).
//
// Building: a Builder takes the parser's events for one parse, then Finish
// links the nodes into the document the parser made. When the parse fails the
// parser frees its document alone: the nodes are linked only by Finish.
#include <memory>
#include <string>
#include <vector>

struct _xmlDoc;
struct _xmlNode;
struct _xmlParserCtxt;

class NQxXmlParsedDocument {
 public:
  class Builder;

  NQxXmlParsedDocument();
  NQxXmlParsedDocument(NQxXmlParsedDocument&& other) noexcept;
  NQxXmlParsedDocument& operator=(NQxXmlParsedDocument&& other) noexcept;
  ~NQxXmlParsedDocument();

  _xmlDoc* get() const { return m_doc; }
  explicit operator bool() const { return m_doc != nullptr; }

 private:
  class Blocks;
  NQxXmlParsedDocument(_xmlDoc* doc, std::unique_ptr<Blocks> blocks);
  void reset() noexcept;

  _xmlDoc* m_doc = nullptr;
  std::unique_ptr<Blocks> m_blocks;
};

class NQxXmlParsedDocument::Builder {
 public:
  Builder();
  ~Builder();
  Builder(const Builder&) = delete;
  Builder& operator=(const Builder&) = delete;

  // The parser's SAX2 events, as libxml2 hands them over (attributes five
  // pointers each: local name, prefix, URI, value, value end).
  void StartElement(_xmlParserCtxt* parser, const unsigned char* localName, const unsigned char* prefix,
                    const unsigned char* uri, int namespaceCount, const unsigned char** namespaces,
                    int attributeCount, const unsigned char** attributes);
  void EndElement();
  void Characters(const unsigned char* text, int length);
  void Comment(_xmlParserCtxt* parser, const unsigned char* text);
  void Instruction(_xmlParserCtxt* parser, const unsigned char* target, const unsigned char* data);

  // Links what was built into doc (the parser's document, which the result
  // then owns) and gives both.
  NQxXmlParsedDocument Finish(_xmlDoc* doc);

 private:
  void flushText();
  // An attribute value as the parser hands it over, copied.
  unsigned char* copyValue(const unsigned char* value, const unsigned char* end);
  void link(_xmlNode* node);
  _xmlNode* newNode(int type, const unsigned char* name, _xmlParserCtxt* parser);

  std::unique_ptr<Blocks> m_blocks;
  std::vector<_xmlNode*> m_open;
  // The document's children, linked into it by Finish.
  _xmlNode* m_first = nullptr;
  _xmlNode* m_last = nullptr;
  _xmlDoc* m_doc = nullptr;
  // Text of the innermost open element not yet made a node.
  std::string m_text;
};
