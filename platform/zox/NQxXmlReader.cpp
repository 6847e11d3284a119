#include "platform/zox/NQxXmlReader.h"

#include <fcntl.h>
#include <libxml/globals.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlerror.h>
#include <libxml/xmlversion.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "platform/win/DriveMapping.h"
#include "platform/zox/NQxXmlAttributeLimit.h"
#include "platform/zox/NQxXmlNode.h"
#include "platform/zox/NQxXmlParsedDocument.h"
#include "platform/zox/NQxXmlText.h"

namespace {

constexpr int kParseOptions = XML_PARSE_NONET | XML_PARSE_NOCDATA;

struct ParseState {
  bool sawDoctype = false;
  bool sawReference = false;
  std::wstring firstError;
};

std::wstring fromLibxml(const xmlChar* text) {
  return text ? NQxXmlText::FromUtf8(reinterpret_cast<const char*>(text)) : std::wstring();
}

#if LIBXML_VERSION >= 21200
void onStructuredError(void* data, const xmlError* error) {
#else
void onStructuredError(void* data, xmlErrorPtr error) {
#endif
  auto* state = static_cast<ParseState*>(data);
  if (!state || !error || error->level < XML_ERR_ERROR || !state->firstError.empty()) return;
  std::wstring message = error->message ? NQxXmlText::FromUtf8(error->message) : L"unknown error";
  while (!message.empty() && (message.back() == L'\n' || message.back() == L' '))
    message.pop_back();
  state->firstError = L"line " + std::to_wstring(error->line) + L": " + message;
}

void onGenericError(void*, const char*, ...) {}

// Puts this call's handlers in place of the thread's libxml2 error handlers and
// restores those when it ends.
class ErrorRouting {
 public:
  explicit ErrorRouting(ParseState* state)
      : m_structured(xmlStructuredError),
        m_structuredData(xmlStructuredErrorContext),
        m_generic(xmlGenericError),
        m_genericData(xmlGenericErrorContext) {
    xmlSetStructuredErrorFunc(state, onStructuredError);
    xmlSetGenericErrorFunc(state, onGenericError);
  }
  ~ErrorRouting() {
    xmlSetStructuredErrorFunc(m_structuredData, m_structured);
    xmlSetGenericErrorFunc(m_genericData, m_generic);
  }
  ErrorRouting(const ErrorRouting&) = delete;
  ErrorRouting& operator=(const ErrorRouting&) = delete;

 private:
  xmlStructuredErrorFunc m_structured;
  void* m_structuredData;
  xmlGenericErrorFunc m_generic;
  void* m_genericData;
};

// Called where "<!DOCTYPE" begins, before the internal subset is read: the
// document is refused and the parser halted there.
void refuseDoctype(void* context, const xmlChar*, const xmlChar*, const xmlChar*) {
  auto* parser = static_cast<xmlParserCtxtPtr>(context);
  static_cast<ParseState*>(parser->_private)->sawDoctype = true;
  xmlStopParser(parser);
}

struct ContextFree {
  void operator()(xmlParserCtxt* context) const { xmlFreeParserCtxt(context); }
};
struct DocFree {
  void operator()(xmlDoc* doc) const { xmlFreeDoc(doc); }
};

void appendLibxml(const xmlChar* text, std::wstring& out) {
  if (text) NQxXmlText::AppendUtf8(reinterpret_cast<const char*>(text), out);
}

// libxml2 keeps a namespace declaration's value as it keeps an attribute value
// before its references are resolved: each "&" (written "&amp;" or "&#38;")
// stands there as "&#38;", and nothing else is left encoded. Gives the value as
// written.
void restoreAmpersands(std::wstring& value) {
  static constexpr std::wstring_view kEncoded = L"&#38;";
  std::size_t to = 0;
  for (std::size_t from = 0; from < value.size(); ++to) {
    value[to] = value[from];
    from += std::wstring_view(value).substr(from, kEncoded.size()) == kEncoded ? kEncoded.size() : 1;
  }
  value.resize(to);
}

void initialiseOnce() {
  static const bool initialised = [] {
    xmlInitParser();
    return true;
  }();
  (void)initialised;
}

// What every parse checks before libxml2 sees the bytes: the size cap (libxml2
// takes the length as an int) and the attribute limit.
bool acceptBytes(std::string_view bytes, bool ignoreDeclaredEncoding, std::size_t maxBytes,
                 std::wstring& error) {
  maxBytes = std::min<std::size_t>(maxBytes, std::numeric_limits<int>::max());
  if (bytes.size() > maxBytes) {
    error = L"the document is larger than " + std::to_wstring(maxBytes) + L" bytes";
    return false;
  }
  if (!NQxXmlAttributeLimit::Check(bytes, ignoreDeclaredEncoding, error)) return false;
  initialiseOnce();
  return true;
}

// A parser whose events reach `state` and which refuses any DTD; the caller
// puts its own event handlers in place.
std::unique_ptr<xmlParserCtxt, ContextFree> newParser(ParseState& state, std::wstring& error) {
  std::unique_ptr<xmlParserCtxt, ContextFree> parser(xmlNewParserCtxt());
  if (!parser || !parser->sax) {
    error = L"out of memory";
    return nullptr;
  }
  parser->_private = &state;
  parser->sax->internalSubset = refuseDoctype;
  return parser;
}

// Runs the parser over the bytes, without the network. False for a document
// that declares a DTD; otherwise `doc` is what the parser made (null when it
// made nothing).
bool readBytes(xmlParserCtxt* parser, std::string_view bytes, bool ignoreDeclaredEncoding,
               std::unique_ptr<xmlDoc, DocFree>& doc, std::wstring& error) {
  const int options = kParseOptions | (ignoreDeclaredEncoding ? XML_PARSE_IGNORE_ENC : 0);
  doc.reset(xmlCtxtReadMemory(parser, bytes.data(), static_cast<int>(bytes.size()), nullptr, nullptr,
                              options));
  if (static_cast<ParseState*>(parser->_private)->sawDoctype) {
    error = L"a document with a DTD is refused";
    return false;
  }
  return true;
}

}  // namespace

bool NQxXmlReader::ReadFile(const std::wstring& windowsPath, std::string& bytes,
                            std::wstring& error) {
  std::optional<std::string> path = winpath::ToLinux(windowsPath);
  if (!path) {
    error = L"the path has no mapped drive";
    return false;
  }
  int fd = open(path->c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) {
    error = L"cannot open the file: " + NQxXmlText::FromUtf8(std::strerror(errno));
    return false;
  }
  struct FdClose {
    int fd;
    ~FdClose() { close(fd); }
  } closer{fd};
  struct stat info {};
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    error = L"not a regular file";
    return false;
  }
  const std::size_t cap = NQxXmlElement::kMaxDocumentBytes;
  if (static_cast<unsigned long long>(info.st_size) > cap) {
    error = L"the file is larger than " + std::to_wstring(cap) + L" bytes";
    return false;
  }
  // One byte more than the cap, so that a file that grew meanwhile is seen.
  bytes.assign(static_cast<std::size_t>(info.st_size) + 1, '\0');
  std::size_t got = 0;
  while (got < bytes.size()) {
    ssize_t n = read(fd, bytes.data() + got, bytes.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      error = L"cannot read the file: " + NQxXmlText::FromUtf8(std::strerror(errno));
      return false;
    }
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
    if (got == bytes.size() && got <= cap) bytes.resize(std::min(cap + 1, got * 2));
  }
  if (got > cap) {
    error = L"the file is larger than " + std::to_wstring(cap) + L" bytes";
    return false;
  }
  bytes.resize(got);
  return true;
}

namespace {

// An entity reference left unsubstituted: only a DTD could declare one (an
// undeclared one is an error of well-formedness), so none is ever expected.
void noteReference(void* context, const xmlChar*) {
  auto* parser = static_cast<xmlParserCtxtPtr>(context);
  static_cast<ParseState*>(parser->_private)->sawReference = true;
}

}  // namespace

namespace {

// The libxml2 tree built from the parser's events into blocks of its own.
struct DocumentState : ParseState {
  NQxXmlParsedDocument::Builder builder;
};

DocumentState& documentOf(void* context) {
  auto* parser = static_cast<xmlParserCtxtPtr>(context);
  return static_cast<DocumentState&>(*static_cast<ParseState*>(parser->_private));
}

void buildStartElement(void* context, const xmlChar* local, const xmlChar* prefix, const xmlChar* uri,
                       int namespaceCount, const xmlChar** namespaces, int attributeCount, int,
                       const xmlChar** attributes) {
  documentOf(context).builder.StartElement(static_cast<xmlParserCtxtPtr>(context), local, prefix, uri,
                                           namespaceCount, namespaces, attributeCount, attributes);
}

void buildEndElement(void* context, const xmlChar*, const xmlChar*, const xmlChar*) {
  documentOf(context).builder.EndElement();
}

void buildCharacters(void* context, const xmlChar* text, int length) {
  documentOf(context).builder.Characters(text, length);
}

void buildComment(void* context, const xmlChar* text) {
  documentOf(context).builder.Comment(static_cast<xmlParserCtxtPtr>(context), text);
}

void buildInstruction(void* context, const xmlChar* target, const xmlChar* data) {
  documentOf(context).builder.Instruction(static_cast<xmlParserCtxtPtr>(context), target, data);
}

}  // namespace

NQxXmlParsedDocument NQxXmlReader::ParseDocument(std::string_view bytes, bool ignoreDeclaredEncoding,
                                                 std::wstring& error, std::size_t maxBytes) {
  if (!acceptBytes(bytes, ignoreDeclaredEncoding, maxBytes, error)) return {};
  DocumentState state;
  ErrorRouting routing(&state);
  std::unique_ptr<xmlParserCtxt, ContextFree> parser = newParser(state, error);
  if (!parser) return {};
  xmlSAXHandler& sax = *parser->sax;
  sax.reference = noteReference;
  sax.startElementNs = buildStartElement;
  sax.endElementNs = buildEndElement;
  sax.characters = buildCharacters;
  sax.ignorableWhitespace = buildCharacters;
  sax.comment = buildComment;
  sax.processingInstruction = buildInstruction;
  std::unique_ptr<xmlDoc, DocFree> doc;
  if (!readBytes(parser.get(), bytes, ignoreDeclaredEncoding, doc, error)) return {};
  NQxXmlParsedDocument parsed = state.builder.Finish(doc.release());
  const xmlDoc* tree = parsed.get();
  const xmlNode* top = tree && !tree->intSubset && !tree->extSubset ? xmlDocGetRootElement(tree) : nullptr;
  if (!top) {
    error = state.firstError.empty() ? L"not a well-formed document" : state.firstError;
    return {};
  }
  if (state.sawReference) {
    error = L"the document holds entity references";
    return {};
  }
  return parsed;
}

namespace {

// The element tree built straight from the parser's events, without libxml2's
// own tree: the open elements, innermost last.
struct TreeState : ParseState {
  NQxXmlNode root;
  std::vector<NQxXmlNode*> open;
  bool sawRoot = false;
};

TreeState& treeOf(void* context) {
  auto* parser = static_cast<xmlParserCtxtPtr>(context);
  return static_cast<TreeState&>(*static_cast<ParseState*>(parser->_private));
}

void appendRange(const xmlChar* begin, const xmlChar* end, std::wstring& out) {
  NQxXmlText::AppendUtf8(std::string_view(reinterpret_cast<const char*>(begin),
                                          static_cast<std::size_t>(end - begin)),
                         out);
}

void onStartElement(void* context, const xmlChar* local, const xmlChar* prefix, const xmlChar*,
                    int namespaceCount, const xmlChar** namespaces, int attributeCount, int,
                    const xmlChar** attributes) {
  TreeState& tree = treeOf(context);
  NQxXmlNode* node = nullptr;
  if (tree.open.empty()) {
    if (tree.sawRoot) return;
    tree.sawRoot = true;
    node = &tree.root;
  } else {
    auto child = NQxXmlNewHandle();
    node = &NQxXmlNodeOf(*child);
    tree.open.back()->content.emplace_back(std::move(child));
  }
  tree.open.push_back(node);
  if (prefix) {
    appendLibxml(prefix, node->name);
    node->name += L':';
  }
  appendLibxml(local, node->name);
  std::wstring name, value;
  for (int i = 0; i < namespaceCount; ++i) {
    name.assign(L"xmlns");
    if (namespaces[2 * i]) {
      name += L':';
      appendLibxml(namespaces[2 * i], name);
    }
    value.clear();
    appendLibxml(namespaces[2 * i + 1], value);
    restoreAmpersands(value);
    node->attributes.append(name, value);
  }
  // Each attribute is its local name, prefix, URI, value and the value's end.
  for (int i = 0; i < attributeCount; ++i) {
    const xmlChar** attribute = attributes + 5 * i;
    name.clear();
    if (attribute[1]) {
      appendLibxml(attribute[1], name);
      name += L':';
    }
    appendLibxml(attribute[0], name);
    value.clear();
    appendRange(attribute[3], attribute[4], value);
    restoreAmpersands(value);
    node->attributes.append(name, value);
  }
}

void onEndElement(void* context, const xmlChar*, const xmlChar*, const xmlChar*) {
  TreeState& tree = treeOf(context);
  if (!tree.open.empty()) tree.open.pop_back();
}

void onCharacters(void* context, const xmlChar* text, int length) {
  TreeState& tree = treeOf(context);
  if (tree.open.empty() || length <= 0) return;
  NQxXmlNode& node = *tree.open.back();
  if (node.content.empty() || node.content.back().kind != NQxXmlNode::Kind::Text)
    node.content.emplace_back(NQxXmlNode::Kind::Text, std::wstring());
  appendRange(text, text + length, node.content.back().text);
}

void onComment(void* context, const xmlChar* text) {
  TreeState& tree = treeOf(context);
  if (!tree.open.empty()) tree.open.back()->content.emplace_back(NQxXmlNode::Kind::Comment, fromLibxml(text));
}

void onInstruction(void* context, const xmlChar* target, const xmlChar* data) {
  TreeState& tree = treeOf(context);
  if (!tree.open.empty())
    tree.open.back()->content.push_back(NQxXmlNode::Item::Instruction(fromLibxml(target), fromLibxml(data)));
}

// An entity reference left unsubstituted: only a DTD could declare one.
void onReference(void* context, const xmlChar*) { treeOf(context).sawReference = true; }

}  // namespace

bool NQxXmlReader::Parse(std::string_view bytes, bool ignoreDeclaredEncoding, NQxXmlNode& root,
                         std::wstring& error) {
  if (!acceptBytes(bytes, ignoreDeclaredEncoding, NQxXmlElement::kMaxDocumentBytes, error)) return false;
  TreeState tree;
  ErrorRouting routing(&tree);
  std::unique_ptr<xmlParserCtxt, ContextFree> parser = newParser(tree, error);
  if (!parser) return false;
  xmlSAXHandler& sax = *parser->sax;
  sax.startElementNs = onStartElement;
  sax.endElementNs = onEndElement;
  sax.characters = onCharacters;
  sax.ignorableWhitespace = onCharacters;
  sax.cdataBlock = onCharacters;
  sax.comment = onComment;
  sax.processingInstruction = onInstruction;
  sax.reference = onReference;
  std::unique_ptr<xmlDoc, DocFree> doc;
  if (!readBytes(parser.get(), bytes, ignoreDeclaredEncoding, doc, error)) return false;
  if (!doc || doc->intSubset || doc->extSubset || !parser->wellFormed || !tree.sawRoot) {
    error = tree.firstError.empty() ? L"not a well-formed document" : tree.firstError;
    return false;
  }
  if (tree.sawReference) {
    error = L"the document holds entity references";
    return false;
  }
  root = std::move(tree.root);
  return true;
}
