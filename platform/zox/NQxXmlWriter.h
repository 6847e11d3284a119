#pragma once
// Writes an element's node as markup (wide text), exactly enough that the
// reader gives back the same node: text and attribute values escape & < > "
// (attribute values also tab, LF and CR, text CR, as character references), so
// no parser normalisation changes them. An element without content is written
// "<name/>"; an element without a name writes only its content.
//
// Write throws std::invalid_argument, naming the culprit, when an element or
// attribute name is not an XML name or text holds a character XML cannot carry.
#include <string>

struct NQxXmlNode;

class NQxXmlWriter {
 public:
  static void Write(const NQxXmlNode& node, std::wstring& out);
};
