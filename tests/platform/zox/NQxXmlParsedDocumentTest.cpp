// The libxml2 document the reader builds in blocks of its own must be the tree
// libxml2's own builder makes of the same bytes, node for node: libxslt reads
// it as it would read libxml2's.
#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/valid.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/zox/NQxXmlParsedDocument.h"
#include "platform/zox/NQxXmlReader.h"

namespace {

std::string text(const xmlChar* chars) {
  return chars ? std::string(reinterpret_cast<const char*>(chars)) : std::string("(null)");
}

std::string describeNs(const xmlNs* ns) { return ns ? "{" + text(ns->prefix) + "=" + text(ns->href) + "}" : "{}"; }

// One line per node, attribute and declaration, with everything libxslt
// reads from it.
void describe(const xmlNode* node, int depth, std::vector<std::string>& out) {
  for (; node; node = node->next) {
    std::string line(static_cast<std::size_t>(depth) * 2, ' ');
    line += std::to_string(node->type) + " " + text(node->name) + " " + describeNs(node->ns);
    if (node->type != XML_ELEMENT_NODE) line += " [" + text(node->content) + "]";
    if (node->type != XML_TEXT_NODE) line += " line " + std::to_string(node->line);
    line += node->parent && node->parent->children && node->parent->last ? "" : " (parent lacks children)";
    out.push_back(line);
    if (node->type == XML_ELEMENT_NODE) {
      for (const xmlNs* ns = node->nsDef; ns; ns = ns->next) out.push_back(line + " declares " + describeNs(ns));
      for (const xmlAttr* a = node->properties; a; a = a->next) {
        std::string attribute = line + " @" + text(a->name) + describeNs(a->ns) + " atype " + std::to_string(a->atype);
        if (a->parent != node) attribute += " (wrong parent)";
        out.push_back(attribute);
        describe(a->children, depth + 2, out);
      }
      describe(node->children, depth + 1, out);
    }
    const xmlNode* back = node->next ? node->next->prev : nullptr;
    if (node->next && back != node) out.push_back(line + " (broken sibling links)");
  }
}

std::vector<std::string> describe(const xmlDoc* doc) {
  std::vector<std::string> out;
  describe(doc->children, 0, out);
  if (doc->last && doc->last->next) out.push_back("(document's last has a next)");
  return out;
}

struct DocFree {
  void operator()(xmlDoc* doc) const { xmlFreeDoc(doc); }
};

const char* const kDocuments[] = {
    // Elements, attributes and text over several lines.
    "<r a='1' b=\"two\">\n  <c>text</c>\n  <d/>\n  <e x=''>more <f>in</f> after</e>\n</r>",
    // Namespaces: default, prefixed, redeclared, undeclared, on attributes.
    "<r xmlns='urn:d' xmlns:p='urn:p'><p:a p:x='1' y='2'><b xmlns=''><c/></b>"
    "<p:d xmlns:p='urn:q'/></p:a><xsl:t xmlns:xsl='urn:x' xsl:v='3'/></r>",
    // Attribute values the parser rewrites, and ones it does not.
    "<r a='x &amp; y' b='&#38;' c='&lt;&gt;&quot;&apos;' d='line\nbreak\ttab' e='&amp;#38;' f='&#x41;' g=''/>",
    // Texts: references, CDATA, blanks, texts joined across them.
    "<r>a &amp; b &#169; <![CDATA[<raw>]]> c\n   <s>   </s>&lt;end&gt;</r>",
    // Comments and instructions, inside and outside the root element.
    "<?xml version='1.0'?>\n<!-- before --><?first data?>\n<r><!-- in --><?pi some data?><?bare?>x</r>\n<!-- after -->",
    // xml: attributes (xml:id is registered), and an unbound prefix.
    "<r xml:lang='en'><a xml:id='one'/><b xml:space='preserve' xml:id='two'/><q:c s:x='1' y='2'/></r>",
};

TEST(NQxXmlParsedDocument, BuildsTheTreeLibxmlBuilds) {
  for (const char* markup : kDocuments) {
    SCOPED_TRACE(markup);
    const std::string bytes(markup);
    std::wstring error;
    NQxXmlParsedDocument built = NQxXmlReader::ParseDocument(bytes, true, error);
    ASSERT_TRUE(built) << std::string(error.begin(), error.end());
    std::unique_ptr<xmlDoc, DocFree> expected(xmlReadMemory(bytes.data(), static_cast<int>(bytes.size()), nullptr,
                                                            nullptr, XML_PARSE_NONET | XML_PARSE_NOCDATA |
                                                                         XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
    ASSERT_TRUE(expected);
    EXPECT_EQ(describe(built.get()), describe(expected.get()));
    for (const char* id : {"one", "two", "three"}) {
      const xmlAttr* want = xmlGetID(expected.get(), reinterpret_cast<const xmlChar*>(id));
      const xmlAttr* got = xmlGetID(built.get(), reinterpret_cast<const xmlChar*>(id));
      EXPECT_EQ(got != nullptr, want != nullptr) << id;
      if (got && want) {
        EXPECT_EQ(text(got->parent->name), text(want->parent->name)) << id;
      }
    }
  }
}

// A copy is what libxslt changes: it must be the copy libxml2's own tree gives,
// and outlive the blocks, which go with the parsed document.
TEST(NQxXmlParsedDocument, CopiesOutliveIt) {
  for (const char* markup : kDocuments) {
    SCOPED_TRACE(markup);
    const std::string bytes(markup);
    std::unique_ptr<xmlDoc, DocFree> expected(xmlReadMemory(bytes.data(), static_cast<int>(bytes.size()), nullptr,
                                                            nullptr, XML_PARSE_NONET | XML_PARSE_NOCDATA |
                                                                         XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
    ASSERT_TRUE(expected);
    std::unique_ptr<xmlDoc, DocFree> expectedCopy(xmlCopyDoc(expected.get(), 1));
    std::unique_ptr<xmlDoc, DocFree> copy;
    {
      std::wstring error;
      NQxXmlParsedDocument built = NQxXmlReader::ParseDocument(bytes, true, error);
      ASSERT_TRUE(built);
      copy.reset(xmlCopyDoc(built.get(), 1));
    }
    ASSERT_TRUE(copy);
    EXPECT_EQ(describe(copy.get()), describe(expectedCopy.get()));
  }
}

// Parses that fail after nodes were built leave nothing behind (the parser
// frees its document; the nodes go with the builder).
TEST(NQxXmlParsedDocument, FailedParsesGiveNothing) {
  for (const char* markup : {"<r><a x='1'>text</r>", "<r xml:id='a'><b/></r><extra/>", "<r>&undeclared;</r>",
                             "<!-- c --><r", "<?pi?>", ""}) {
    SCOPED_TRACE(markup);
    std::wstring error;
    NQxXmlParsedDocument built = NQxXmlReader::ParseDocument(markup, true, error);
    EXPECT_FALSE(built);
    EXPECT_FALSE(error.empty());
  }
}

}  // namespace
