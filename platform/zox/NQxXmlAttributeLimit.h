#pragma once
// Refuses markup that holds an element with more than
// NQxXmlElement::kMaxAttributes attributes, before libxml2 sees it: libxml2
// compares every attribute of an element with all before it, so the count must
// be known first. One pass over the bytes, linear in their length.
//
// The count is the number of "=" outside quoted values between a "<" and the
// next ">" outside quotes, or the next "<". Every attribute libxml2 reads has
// its own "=" there, and no attribute runs past a "<", so the count is never
// lower than libxml2's, even in markup that is not well-formed; it is higher
// only for markup with thousands of "=" in a comment or instruction.
//
// The bytes are read in the encoding libxml2 will read them in: UTF-8 when the
// caller says so (text given as wide text); otherwise by the byte order mark or
// first bytes (UTF-16, UCS-4, EBCDIC) or the encoding the XML declaration
// names, converted to UTF-8 first when that encoding is not ASCII in its bytes
// below 0x80.
#include <string>
#include <string_view>

class NQxXmlAttributeLimit {
 public:
  // False, with error, when some element has too many attributes.
  static bool Check(std::string_view bytes, bool utf8, std::wstring& error);
};
