#include "platform/zox/NQxXmlWriter.h"

#include <cstddef>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "platform/zox/NQxXmlNode.h"
#include "platform/zox/NQxXmlText.h"

namespace {

using namespace std::string_view_literals;

[[noreturn]] void refuse(std::wstring_view what, std::wstring_view where) {
  std::wstring message = std::wstring(what) + L" in \"" + std::wstring(where) + L"\"";
  throw std::invalid_argument(NQxXmlText::ToUtf8(message));
}

void checkName(std::wstring_view name) {
  if (!NQxXmlText::IsName(name)) refuse(L"not an XML name", name);
}

// Whether a character goes out as it is: & < > " and CR never do, nor (in
// attributes) tab and LF; characters from U+D800 up are looked at one by one.
template <bool InAttribute>
bool plain(wchar_t wide) {
  const auto c = static_cast<char32_t>(wide);
  const bool ordinary =
      (c - 0x20u <= 0xD7FFu - 0x20u) & (c != L'&') & (c != L'<') & (c != L'>') & (c != L'"');
  if constexpr (InAttribute)
    return ordinary;
  else
    return ordinary | (c == L'\n') | (c == L'\t');
}

// Appends text with & < > " (and CR, in attributes also tab and LF) as
// references, copying the runs between them whole; refuses text that holds a
// character XML cannot carry, naming owner.
template <bool InAttribute>
void escape(std::wstring_view text, std::wstring_view owner, std::wstring& out) {
  std::size_t run = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const wchar_t c = text[i];
    if (plain<InAttribute>(c)) continue;
    std::wstring_view reference;
    switch (c) {
      case L'&':
        reference = L"&amp;"sv;
        break;
      case L'<':
        reference = L"&lt;"sv;
        break;
      case L'>':
        reference = L"&gt;"sv;
        break;
      case L'"':
        reference = L"&quot;"sv;
        break;
      case L'\r':
        reference = L"&#13;"sv;
        break;
      case L'\n':
        reference = L"&#10;"sv;
        break;
      case L'\t':
        reference = L"&#9;"sv;
        break;
      default:
        if (!NQxXmlText::IsChar(c)) refuse(L"a character XML cannot carry", owner);
        continue;
    }
    out.append(text.substr(run, i - run));
    out.append(reference);
    run = i + 1;
  }
  out.append(text.substr(run));
}

// Writes the start of an element ("<name attributes>", or "<name .../>" when it
// has no content); true when its content and end tag are still to come. An
// element without a name has neither tags nor attributes.
bool writeStart(const NQxXmlNode& node, std::wstring& out) {
  if (node.name.empty()) return true;
  checkName(node.name);
  out += L'<';
  out += node.name;
  for (const NQxXmlAttributeList::Entry attribute : node.attributes) {
    checkName(attribute.name);
    out += L' ';
    out += attribute.name;
    out += L"=\""sv;
    escape<true>(attribute.value, attribute.name, out);
    out += L'"';
  }
  if (node.content.empty()) {
    out += L"/>"sv;
    return false;
  }
  out += L'>';
  return true;
}

void writeEnd(const NQxXmlNode& node, std::wstring& out) {
  if (node.name.empty()) return;
  out += L"</"sv;
  out += node.name;
  out += L'>';
}

// Walks the tree with a list of open elements instead of recursion, so a
// chain of any depth is written.
void writeTree(const NQxXmlNode& top, std::wstring& out) {
  using Kind = NQxXmlNode::Kind;
  struct Open {
    const NQxXmlNode* node;
    std::size_t next;  // the content item to write next
  };
  std::vector<Open> open;
  if (writeStart(top, out)) open.push_back({&top, 0});
  while (!open.empty()) {
    const NQxXmlNode& node = *open.back().node;
    if (open.back().next == node.content.size()) {
      writeEnd(node, out);
      open.pop_back();
      continue;
    }
    const NQxXmlNode::Item& item = node.content[open.back().next++];
    switch (item.kind) {
      case Kind::Text:
        escape<false>(item.text, node.name, out);
        break;
      case Kind::Comment:
        out.append(L"<!--"sv).append(item.text).append(L"-->"sv);
        break;
      case Kind::ProcessingInstruction:
        out.append(L"<?"sv).append(item.target());
        if (!item.data().empty()) out += L' ';
        out.append(item.data()).append(L"?>"sv);
        break;
      case Kind::Element: {
        const NQxXmlNode& child = NQxXmlNodeOf(*item.element);
        if (writeStart(child, out)) open.push_back({&child, 0});
        break;
      }
    }
  }
}

}  // namespace

void NQxXmlWriter::Write(const NQxXmlNode& node, std::wstring& out) { writeTree(node, out); }
