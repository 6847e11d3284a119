#pragma once
// Turns outside markup into an element's node with libxml2, safely: the parser
// never reads anything but the bytes it is given.
//  1. ReadFile(path, bytes, error) reads a regular file of at most
//     NQxXmlElement::kMaxDocumentBytes;
//  2. Parse(bytes, ignoreDeclaredEncoding, root, error) fills root with the
//     document's root element.
// A document with a DTD (internal subset included) is refused where the
// DOCTYPE starts, before any declaration in it is read; entities are never
// substituted beyond the predefined ones and character references; no network,
// no XInclude. libxml2's messages go to a handler for the call (the first error
// becomes the reason given back), never to stderr; the handlers in place before
// are restored. An element with more than NQxXmlElement::kMaxAttributes
// attributes is refused before libxml2 reads it (NQxXmlAttributeLimit).
// libxml2's own limits stay in force (no XML_PARSE_HUGE): 256 levels of
// nesting, no attribute value or comment over 10,000,000 bytes. UTF-8 is read
// as it is, from a file or from wide text alike, so a text of any size under
// the document cap reads the same both ways; a document in another encoding
// passes libxml2's converter, which also takes no single text over
// 10,000,000 bytes. Namespace values read
// back as written. Comments and instructions outside the root element are
// dropped, CDATA sections become text.
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/zox/NQxXmlElement.h"
#include "platform/zox/NQxXmlParsedDocument.h"

struct NQxXmlNode;

class NQxXmlReader {
 public:
  static bool ReadFile(const std::wstring& windowsPath, std::string& bytes, std::wstring& error);
  static bool Parse(std::string_view bytes, bool ignoreDeclaredEncoding, NQxXmlNode& root,
                    std::wstring& error);
  // The same parse, giving a libxml2 document (for the XSLT stand-in; see
  // NQxXmlParsedDocument for what may be done with it). Empty, with error, on
  // failure. Bytes over maxBytes are refused unread; a caller raises it only
  // for markup it serialised itself.
  static NQxXmlParsedDocument ParseDocument(std::string_view bytes, bool ignoreDeclaredEncoding,
                                            std::wstring& error,
                                            std::size_t maxBytes = NQxXmlElement::kMaxDocumentBytes);
};
