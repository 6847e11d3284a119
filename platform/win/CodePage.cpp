/*
 * Converts text between a narrow code page and wide characters, one source character at a time.
 * Both public calls settle the code page, check arguments and flags, fix the source length, then
 * loop, handing each result to an Output that counts or writes it. A failure leaves through fail,
 * which sets the last error and returns 0. The thread code page is one variable of the whole
 * program, read at the start of each call.
 */
#include "platform/win/CodePage.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <cwchar>

#include "platform/standin/Controls.h"
#include "platform/standin/WinControls.h"
#include "platform/win/Utf8Encoding.h"

namespace {

UINT g_threadCodePage = CP_UTF8;

standin::detail::ResetHook g_reset([] { g_threadCodePage = CP_UTF8; });

// Bytes 0x80 to 0x9F of Windows-1252; the rest are the code point of the same
// value. The five unassigned bytes (0x81, 0x8D, 0x8F, 0x90, 0x9D) keep their
// value, as Windows reads them.
constexpr char16_t k1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

char32_t from1252(unsigned char byte) {
  // The subtraction is unsigned, so one comparison tests both ends of the range: 0x80 gives 0 and
  // reads U+20AC from the table, while 0x41 wraps to a huge number and is returned as it is.
  return byte - 0x80u < 0x20u ? k1252High[byte - 0x80u] : byte;
}

// The byte of the character in Windows-1252, or -1 when it has none.
int to1252(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
  // Searches the table backwards, from character to byte: U+20AC is entry 0 and gives 0x80. U+0081
  // is an entry and gives 0x81, but U+0080 is not and ends as -1.
  for (int i = 0; i < 32; ++i)
    if (k1252High[i] == c) return 0x80 + i;
  return -1;
}

// Replaces the two ANSI aliases in the caller's variable, so the code after it compares against
// real code pages only. The check comes after the replacement and so also refuses an unsupported
// thread setting.
bool resolve(UINT& codePage) {
  if (codePage == CP_ACP || codePage == CP_THREAD_ACP) codePage = g_threadCodePage;
  return codePage == CP_UTF8 || codePage == CP_WINDOWS_1252;
}

int fail(LONG error) {
  SetLastError(static_cast<DWORD>(error));
  return 0;
}

// Collects the output: counts it when there is no room to write to (a size
// query), writes it otherwise, and notes when it would run over.
template <class Unit>
class Output {
 public:
  Output(Unit* target, int capacity) : m_target(target), m_capacity(static_cast<std::size_t>(capacity)) {}
  // False when the unit does not fit.
  bool put(Unit unit) {
    // A capacity of 0 marks a size query, in which m_target is not touched and may be null.
    if (m_capacity != 0) {
      if (m_count == m_capacity) return false;
      m_target[m_count] = unit;
    }
    ++m_count;
    return true;
  }
  // Lets a character of several units be tested as a whole before any of it is written; with
  // capacity 4 and 3 units used, a 3-byte character does not fit.
  bool fits(std::size_t units) const { return m_capacity == 0 || m_count + units <= m_capacity; }
  Unit* at() { return m_target + m_count; }
  void advance(std::size_t units) { m_count += units; }
  bool writing() const { return m_capacity != 0; }
  int count() const { return static_cast<int>(m_count); }

 private:
  Unit* m_target;
  std::size_t m_capacity;
  std::size_t m_count = 0;
};

}  // namespace

int MultiByteToWideChar(UINT codePage, DWORD flags, const char* source, int sourceBytes,
                        wchar_t* target, int targetChars) {
  if (!resolve(codePage) || !source || sourceBytes == 0 || sourceBytes < -1 || targetChars < 0 ||
      (targetChars > 0 && !target))
    return fail(ERROR_INVALID_PARAMETER);
  if ((flags & ~MB_ERR_INVALID_CHARS) != 0) return fail(ERROR_INVALID_FLAGS);
  const bool strict = (flags & MB_ERR_INVALID_CHARS) != 0;
  // With -1 the NUL is part of the source and converts like any other character, so the result is
  // terminated and counted with it; an explicit length adds no NUL.
  const std::size_t bytes =
      sourceBytes < 0 ? std::strlen(source) + 1 : static_cast<std::size_t>(sourceBytes);
  const char* at = source;
  const char* const end = source + bytes;
  Output<wchar_t> out(target, targetChars);
  while (at != end) {
    char32_t c;
    if (codePage == CP_WINDOWS_1252) {
      c = from1252(static_cast<unsigned char>(*at++));
    } else {
      // Decode moves `at` forward itself, which is what ends this loop; one replacement character
      // stands for whatever it consumed as ill-formed.
      c = utf8::Decode(at, end);
      if (c == utf8::kIllFormed) {
        if (strict) return fail(ERROR_NO_UNICODE_TRANSLATION);
        c = utf8::kReplacementCharacter;
      }
    }
    if (!out.put(static_cast<wchar_t>(c))) return fail(ERROR_INSUFFICIENT_BUFFER);
  }
  return out.count();
}

int WideCharToMultiByte(UINT codePage, DWORD flags, const wchar_t* source, int sourceChars,
                        char* target, int targetBytes, const char* defaultChar,
                        BOOL* usedDefaultChar) {
  if (!resolve(codePage) || !source || sourceChars == 0 || sourceChars < -1 || targetBytes < 0 ||
      (targetBytes > 0 && !target))
    return fail(ERROR_INVALID_PARAMETER);
  const bool toUtf8 = codePage == CP_UTF8;
  // Tested before the flags, so a UTF-8 call with both mistakes reports the invalid parameter.
  if (toUtf8 && (defaultChar || usedDefaultChar)) return fail(ERROR_INVALID_PARAMETER);
  const DWORD known = toUtf8 ? WC_ERR_INVALID_CHARS : WC_NO_BEST_FIT_CHARS;
  if ((flags & ~known) != 0) return fail(ERROR_INVALID_FLAGS);
  const bool strict = (flags & WC_ERR_INVALID_CHARS) != 0;
  const std::size_t chars =
      sourceChars < 0 ? std::wcslen(source) + 1 : static_cast<std::size_t>(sourceChars);
  const char substitute = defaultChar ? *defaultChar : '?';
  bool substituted = false;
  Output<char> out(target, targetBytes);
  for (std::size_t i = 0; i < chars; ++i) {
    // Going through uint32_t turns a negative wchar_t into a value above 0x10FFFF, which the UTF-8
    // branch treats as invalid and to1252 does not find.
    const auto c = static_cast<char32_t>(static_cast<std::uint32_t>(source[i]));
    if (toUtf8) {
      char32_t cp = c;
      if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        if (strict) return fail(ERROR_NO_UNICODE_TRANSLATION);
        cp = utf8::kReplacementCharacter;
      }
      char bytes[utf8::kMaxBytes];
      const auto length = static_cast<std::size_t>(utf8::Encode(cp, bytes) - bytes);
      if (!out.fits(length)) return fail(ERROR_INSUFFICIENT_BUFFER);
      if (out.writing()) std::memcpy(out.at(), bytes, length);
      out.advance(length);
    } else {
      int byte = to1252(c);
      if (byte < 0) {
        byte = static_cast<unsigned char>(substitute);
        substituted = true;
      }
      if (!out.put(static_cast<char>(byte))) return fail(ERROR_INSUFFICIENT_BUFFER);
    }
  }
  // Reached only on success; after a failure the caller's variable keeps its old value.
  if (usedDefaultChar) *usedDefaultChar = substituted ? TRUE : FALSE;
  return out.count();
}

namespace standin {
void SetThreadCodePage(UINT codePage) { g_threadCodePage = codePage; }
UINT ThreadCodePage() { return g_threadCodePage; }
}  // namespace standin
