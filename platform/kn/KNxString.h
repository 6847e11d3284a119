#pragma once
// A design-data string: its parsable value (the text as the host stores it, font
// tokens included) and the font it is written in (a font id, see LWxStringUtil).
#include <string>
#include <utility>

#include "platform/kn/KNxBaseString.h"
#include "platform/win/WinTypes.h"

class KNxString : public KNxBaseString {
 public:
  KNxString(int id, std::wstring paraValue, LONG font = 0)
      : KNxBaseString(id), m_paraValue(std::move(paraValue)), m_font(font) {}

  const std::wstring& GetParaValue() const { return m_paraValue; }
  LONG GetFont() const { return m_font; }

 private:
  std::wstring m_paraValue;
  LONG m_font;
};
