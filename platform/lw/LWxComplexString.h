#pragma once
// An annotation's formatted text. A text of several lines holds one complex
// string per line (read through the dimension-text utility, WNxDimTextUtil); a
// line holds fragments (GetLineFrags). A fragment is either plain text in a font
// or a text collection standing in the line.
#include <string>
#include <utility>
#include <vector>

#include "platform/kn/KNxBaseString.h"
#include "platform/lw/LWxTextCollection.h"
#include "platform/nhe/NHeRef.h"
#include "platform/win/WinTypes.h"

class LWxLineFrag {
 public:
  LWxLineFrag(std::wstring text, LONG font) : m_text(std::move(text)), m_font(font) {}
  explicit LWxLineFrag(NHeRef<LWxTextCollection> collection) : m_font(0), m_collection(std::move(collection)) {}

  const std::wstring& GetText() const { return m_text; }
  LONG GetFont() const { return m_font; }
  // Empty for a plain fragment.
  NHeRef<LWxTextCollection> GetTextCollection() const { return m_collection; }

 private:
  std::wstring m_text;
  LONG m_font;
  NHeRef<LWxTextCollection> m_collection;
};

class LWxComplexString : public KNxBaseString {
 public:
  explicit LWxComplexString(int id) : KNxBaseString(id) {}

  // The fragments of a line string, in order (the out list is replaced).
  void GetLineFrags(std::vector<LWxLineFrag>& frags) const { frags = m_frags; }

  // What the dimension-text utility reads: the line strings of a text.
  const std::vector<NHeRef<LWxComplexString>>& GetLineStrings() const { return m_lines; }

  void AddLine(NHeRef<LWxComplexString> line) { m_lines.push_back(std::move(line)); }
  void AddFrag(LWxLineFrag frag) { m_frags.push_back(std::move(frag)); }

 private:
  std::vector<NHeRef<LWxComplexString>> m_lines;
  std::vector<LWxLineFrag> m_frags;
};
