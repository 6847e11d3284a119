#pragma once
// Switches the calling thread to the English ("C") locale of the C library
// for as long as the object lives, so that numbers and texts formatted in
// that scope take no regional form; the thread's locale before it comes back
// when the object ends. Switches nest (each restores what it found). C++
// streams keep the locale they were imbued with; this changes the C library's
// formatting only (printf and friends, strtod).
//
//   { ZOxLocaleEnglishSwitch english; text = format(number); }
//
// standin::LocaleEnglishSwitchDepth() tells how many are alive on the thread.
#include <locale.h>

class ZOxLocaleEnglishSwitch {
 public:
  ZOxLocaleEnglishSwitch();
  ~ZOxLocaleEnglishSwitch();
  ZOxLocaleEnglishSwitch(const ZOxLocaleEnglishSwitch&) = delete;
  ZOxLocaleEnglishSwitch& operator=(const ZOxLocaleEnglishSwitch&) = delete;

 private:
  locale_t m_english;
  locale_t m_previous;
};
