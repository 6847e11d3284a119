#include "platform/zox/NQxXmlText.h"

namespace {

bool inRange(char32_t c, char32_t first, char32_t last) { return c >= first && c <= last; }

bool isNameStart(char32_t c) {
  return c == U':' || c == U'_' || inRange(c, U'A', U'Z') || inRange(c, U'a', U'z') ||
         inRange(c, 0xC0, 0xD6) || inRange(c, 0xD8, 0xF6) || inRange(c, 0xF8, 0x2FF) ||
         inRange(c, 0x370, 0x37D) || inRange(c, 0x37F, 0x1FFF) || inRange(c, 0x200C, 0x200D) ||
         inRange(c, 0x2070, 0x218F) || inRange(c, 0x2C00, 0x2FEF) || inRange(c, 0x3001, 0xD7FF) ||
         inRange(c, 0xF900, 0xFDCF) || inRange(c, 0xFDF0, 0xFFFD) || inRange(c, 0x10000, 0xEFFFF);
}

bool isNameChar(char32_t c) {
  return isNameStart(c) || c == U'-' || c == U'.' || inRange(c, U'0', U'9') || c == 0xB7 ||
         inRange(c, 0x300, 0x36F) || inRange(c, 0x203F, 0x2040);
}

char32_t codePoint(wchar_t c) { return static_cast<char32_t>(c); }

}  // namespace

bool NQxXmlText::IsChar(wchar_t wide) {
  char32_t c = codePoint(wide);
  return c == 0x9 || c == 0xA || c == 0xD || inRange(c, 0x20, 0xD7FF) ||
         inRange(c, 0xE000, 0xFFFD) || inRange(c, 0x10000, 0x10FFFF);
}

bool NQxXmlText::IsName(std::wstring_view name) {
  if (name.empty() || !isNameStart(codePoint(name.front()))) return false;
  for (wchar_t c : name.substr(1))
    if (!isNameChar(codePoint(c))) return false;
  return true;
}

std::size_t NQxXmlText::FindNonChar(std::wstring_view text) {
  for (std::size_t i = 0; i < text.size(); ++i)
    if (!IsChar(text[i])) return i;
  return std::wstring_view::npos;
}

std::string NQxXmlText::ToUtf8(std::wstring_view text) {
  std::string out;
  out.reserve(text.size());
  for (wchar_t wide : text) {
    char32_t c = IsChar(wide) ? codePoint(wide) : char32_t{0xFFFD};
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (c >> 18));
      out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

std::wstring NQxXmlText::FromUtf8(std::string_view text) {
  std::wstring out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    unsigned char lead = byte(i);
    std::size_t length = lead < 0x80                    ? 1
                         : lead >= 0xC2 && lead <= 0xDF ? 2
                         : lead >= 0xE0 && lead <= 0xEF ? 3
                         : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                        : 0;
    char32_t c = length == 1   ? lead
                 : length == 2 ? (lead & 0x1F)
                 : length == 3 ? (lead & 0x0F)
                               : (lead & 0x07);
    std::size_t taken = 1;
    bool ok = length != 0;
    for (; ok && taken < length; ++taken) {
      if (i + taken >= text.size() || (byte(i + taken) & 0xC0) != 0x80) {
        ok = false;
        break;
      }
      c = (c << 6) | (byte(i + taken) & 0x3F);
    }
    bool shortest = length < 3 || (length == 3 ? c >= 0x800 : c >= 0x10000);
    if (!ok || !shortest || c > 0x10FFFF || inRange(c, 0xD800, 0xDFFF)) {
      out += wchar_t{0xFFFD};
      i += ok ? length : taken;
      continue;
    }
    out += static_cast<wchar_t>(c);
    i += length;
  }
  return out;
}
