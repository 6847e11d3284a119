#include "platform/zox/NQxXmlWriter.h"

#include <stdexcept>
#include <string_view>

#include "platform/zox/NQxXmlNode.h"
#include "platform/zox/NQxXmlText.h"

namespace {

[[noreturn]] void refuse(std::wstring_view what, std::wstring_view where) {
  std::wstring message = std::wstring(what) + L" in \"" + std::wstring(where) + L"\"";
  throw std::invalid_argument(NQxXmlText::ToUtf8(message));
}

void checkName(std::wstring_view name) {
  if (!NQxXmlText::IsName(name)) refuse(L"not an XML name", name);
}

void checkChars(std::wstring_view text, std::wstring_view owner) {
  if (NQxXmlText::FindNonChar(text) != std::wstring_view::npos)
    refuse(L"a character XML cannot carry", owner);
}

void escape(std::wstring_view text, bool inAttribute, std::wstring& out) {
  for (wchar_t c : text) {
    switch (c) {
      case L'&':
        out += L"&amp;";
        break;
      case L'<':
        out += L"&lt;";
        break;
      case L'>':
        out += L"&gt;";
        break;
      case L'"':
        out += L"&quot;";
        break;
      case L'\r':
        out += L"&#13;";
        break;
      case L'\n':
        out += inAttribute ? L"&#10;" : L"\n";
        break;
      case L'\t':
        out += inAttribute ? L"&#9;" : L"\t";
        break;
      default:
        out += c;
    }
  }
}

void writeNode(const NQxXmlNode& node, std::wstring& out);

void writeContent(const NQxXmlNode& node, std::wstring& out) {
  using Kind = NQxXmlNode::Kind;
  for (const NQxXmlNode::Item& item : node.content) {
    switch (item.kind) {
      case Kind::Text:
        checkChars(item.text, node.name);
        escape(item.text, false, out);
        break;
      case Kind::Comment:
        out += L"<!--";
        out += item.text;
        out += L"-->";
        break;
      case Kind::ProcessingInstruction:
        out += L"<?";
        out += item.target;
        if (!item.text.empty()) out += L' ';
        out += item.text;
        out += L"?>";
        break;
      case Kind::Element:
        writeNode(NQxXmlNodeOf(*item.element), out);
        break;
    }
  }
}

void writeNode(const NQxXmlNode& node, std::wstring& out) {
  if (node.name.empty()) {
    writeContent(node, out);
    return;
  }
  checkName(node.name);
  out += L'<';
  out += node.name;
  for (const auto& [name, value] : node.attributes) {
    checkName(name);
    checkChars(value, name);
    out += L' ';
    out += name;
    out += L"=\"";
    escape(value, true, out);
    out += L'"';
  }
  if (node.content.empty()) {
    out += L"/>";
    return;
  }
  out += L'>';
  writeContent(node, out);
  out += L"</";
  out += node.name;
  out += L'>';
}

}  // namespace

void NQxXmlWriter::Write(const NQxXmlNode& node, std::wstring& out) { writeNode(node, out); }
