#include "platform/win/CodePage.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/standin/Controls.h"
#include "platform/standin/WinControls.h"

namespace {

enum class Call { kToWide, kToNarrow };

struct Case {
  const char* what;
  Call call;
  UINT codePage;
  DWORD flags;
  std::string narrow;  // the input to wide, or the narrow text expected
  std::wstring wide;   // the input to narrow, or the wide text expected
  // Zero marks a row that must succeed; anything else makes the test expect a count of 0 and skip
  // the text.
  LONG error = 0;      // the last error of a call that fails
  // When unset, the call gets a null pointer for the flag. UTF-8 refuses a non-null one, so its
  // successful rows leave this empty.
  std::optional<BOOL> usedDefault = std::nullopt;  // asked for and expected when set
  const char* defaultChar = nullptr;
};

const std::wstring kLoneSurrogate{wchar_t(0xD800), L'x'};

// The table relies on a 32-bit wchar_t: the character beyond the BMP is one unit, and 0x110000
// must fit. Some byte strings are split in two because a hex escape would swallow a following A or
// b as another digit. E2 82 begins a valid sequence and so gives one U+FFFD, while ED A0 80 cannot
// begin one and gives three.
const Case kCases[] = {
    // 8-bit to wide: UTF-8, well-formed.
    {"accented", Call::kToWide, CP_UTF8, 0, "caf\xC3\xA9", L"caf\u00E9"},
    {"beyond the BMP", Call::kToWide, CP_UTF8, 0, "\xF0\x9F\x98\x80", L"\U0001F600"},
    {"well-formed, strict", Call::kToWide, CP_UTF8, MB_ERR_INVALID_CHARS, "caf\xC3\xA9", L"caf\u00E9"},
    {"a real U+FFFD is no error", Call::kToWide, CP_UTF8, MB_ERR_INVALID_CHARS, "\xEF\xBF\xBD", L"\uFFFD"},
    // UTF-8, ill-formed: one U+FFFD per maximal ill-formed subsequence, or a failure.
    {"Latin-1 byte", Call::kToWide, CP_UTF8, 0, "caf\xE9", L"caf\uFFFD"},
    {"Latin-1 byte, strict", Call::kToWide, CP_UTF8, MB_ERR_INVALID_CHARS, "caf\xE9", L"",
     ERROR_NO_UNICODE_TRANSLATION},
    {"encoded surrogate", Call::kToWide, CP_UTF8, 0, "\xED\xA0\x80", L"\uFFFD\uFFFD\uFFFD"},
    {"encoded surrogate, strict", Call::kToWide, CP_UTF8, MB_ERR_INVALID_CHARS, "\xED\xA0\x80", L"",
     ERROR_NO_UNICODE_TRANSLATION},
    {"overlong", Call::kToWide, CP_UTF8, 0, "\xC0\xAF", L"\uFFFD\uFFFD"},
    {"truncated, then ASCII", Call::kToWide, CP_UTF8, 0, "\xE2\x82" "A", L"\uFFFDA"},
    {"beyond U+10FFFF", Call::kToWide, CP_UTF8, 0, "\xF4\x90\x80\x80", L"\uFFFD\uFFFD\uFFFD\uFFFD"},
    {"stray continuation, invalid byte", Call::kToWide, CP_UTF8, 0, "a\x80" "b\xFF", L"a\uFFFDb\uFFFD"},
    // Windows-1252: every byte reads, strict or not.
    {"1252 Latin-1 and euro", Call::kToWide, CP_WINDOWS_1252, 0, "caf\xE9 \x80", L"caf\u00E9 \u20AC"},
    {"1252 unassigned bytes, strict", Call::kToWide, CP_WINDOWS_1252, MB_ERR_INVALID_CHARS, "\x81\x9D",
     L"\u0081\u009D"},
    // Wide to 8-bit: UTF-8.
    {"to UTF-8", Call::kToNarrow, CP_UTF8, 0, "caf\xC3\xA9 \xF0\x9F\x98\x80", L"caf\u00E9 \U0001F600"},
    {"to UTF-8, strict", Call::kToNarrow, CP_UTF8, WC_ERR_INVALID_CHARS, "caf\xC3\xA9", L"caf\u00E9"},
    {"lone surrogate", Call::kToNarrow, CP_UTF8, 0, "\xEF\xBF\xBDx", kLoneSurrogate},
    {"lone surrogate, strict", Call::kToNarrow, CP_UTF8, WC_ERR_INVALID_CHARS, "", kLoneSurrogate,
     ERROR_NO_UNICODE_TRANSLATION},
    {"beyond U+10FFFF to UTF-8", Call::kToNarrow, CP_UTF8, 0, "\xEF\xBF\xBD", std::wstring(1, wchar_t(0x110000))},
    // Windows-1252: what it lacks becomes the default character.
    {"to 1252", Call::kToNarrow, CP_WINDOWS_1252, 0, "caf\xE9 \x80\x81", L"caf\u00E9 \u20AC\u0081", 0, FALSE},
    {"not in 1252", Call::kToNarrow, CP_WINDOWS_1252, 0, "?!", L"\u4E2D!", 0, TRUE},
    {"lone surrogate to 1252", Call::kToNarrow, CP_WINDOWS_1252, 0, "?x", kLoneSurrogate, 0, TRUE},
    {"no best fit", Call::kToNarrow, CP_WINDOWS_1252, WC_NO_BEST_FIT_CHARS, "?", L"\u0100", 0, TRUE},
    {"own default character", Call::kToNarrow, CP_WINDOWS_1252, 0, "*", L"\u4E2D", 0, TRUE, "*"},
    {"not asked whether defaulted", Call::kToNarrow, CP_WINDOWS_1252, 0, "?", L"\u4E2D"},
    // What the calls refuse.
    {"strict flag of UTF-8 to 1252", Call::kToNarrow, CP_WINDOWS_1252, WC_ERR_INVALID_CHARS, "", L"a",
     ERROR_INVALID_FLAGS},
    {"default character of UTF-8", Call::kToNarrow, CP_UTF8, 0, "", L"a", ERROR_INVALID_PARAMETER, FALSE},
    {"unknown flag", Call::kToWide, CP_UTF8, 0x1, "a", L"", ERROR_INVALID_FLAGS},
    {"unknown code page", Call::kToWide, 12345, 0, "a", L"", ERROR_INVALID_PARAMETER},
    {"unknown code page to narrow", Call::kToNarrow, 12345, 0, "", L"a", ERROR_INVALID_PARAMETER},
    {"empty input", Call::kToWide, CP_UTF8, 0, "", L"", ERROR_INVALID_PARAMETER},
    {"empty wide input", Call::kToNarrow, CP_UTF8, 0, "", L"", ERROR_INVALID_PARAMETER},
};

// The output of one call with an output of `capacity` units (0: the size).
struct Result {
  // Units written, or the units needed when the capacity is 0; a failed call gives 0.
  int units;
  DWORD error;
  std::wstring wide;
  std::string narrow;
  std::optional<BOOL> usedDefault;
};

Result run(const Case& c, UINT codePage, int inputLength, int capacity) {
  Result r{};
  // Clears an error left by an earlier call, so that what is read at the end comes from this
  // conversion.
  SetLastError(0);
  if (c.call == Call::kToWide) {
    // Filled with a marker so that units the call counts but does not write show up in the
    // comparison.
    r.wide.assign(static_cast<std::size_t>(capacity), L'#');
    r.units = MultiByteToWideChar(codePage, c.flags, c.narrow.c_str(), inputLength,
                                  capacity ? r.wide.data() : nullptr, capacity);
    // A size query returns a positive count without writing, so the text is cut to nothing then,
    // as it is after a failure.
    r.wide.resize(static_cast<std::size_t>(r.units > 0 && capacity ? r.units : 0));
  } else {
    r.narrow.assign(static_cast<std::size_t>(capacity), '#');
    // Neither TRUE nor FALSE, so a call that never sets the flag is caught.
    BOOL used = 7;
    r.units = WideCharToMultiByte(codePage, c.flags, c.wide.c_str(), inputLength,
                                  capacity ? r.narrow.data() : nullptr, capacity, c.defaultChar,
                                  c.usedDefault ? &used : nullptr);
    r.narrow.resize(static_cast<std::size_t>(r.units > 0 && capacity ? r.units : 0));
    if (c.usedDefault) r.usedDefault = used;
  }
  r.error = GetLastError();
  return r;
}

class CodePage : public ::testing::Test {
 protected:
  void SetUp() override { standin::Reset(); }
  void TearDown() override { standin::Reset(); }
};

// Each case runs with its code page named and as the thread's code page; each
// asks the size, converts into exactly that, and into one unit less; and with
// a length of -1 the NUL is converted and counted too.
TEST_F(CodePage, ConvertsAsWindowsDoes) {
  for (const Case& c : kCases) {
    // The second round passes CP_THREAD_ACP, which must resolve to the code page set for the
    // thread just below, so both rounds expect the same results.
    for (UINT codePage : {c.codePage, CP_THREAD_ACP}) {
      SCOPED_TRACE(testing::Message() << c.what << (codePage == CP_THREAD_ACP ? " (thread)" : ""));
      standin::SetThreadCodePage(c.codePage);
      const bool toWide = c.call == Call::kToWide;
      // Leaves out the terminating NUL. For the empty rows this is 0, a length the calls refuse.
      const int length = static_cast<int>(toWide ? c.narrow.size() : c.wide.size());
      const Result size = run(c, codePage, length, 0);
      if (c.error != 0) {
        EXPECT_EQ(size.units, 0);
        EXPECT_EQ(size.error, static_cast<DWORD>(c.error));
        // A row that must fail has to do so with room to write as well as in the size query, and
        // with the same error.
        const Result converted = run(c, codePage, length, 16);
        EXPECT_EQ(converted.units, 0);
        EXPECT_EQ(converted.error, static_cast<DWORD>(c.error));
        continue;
      }
      // For "accented", 5 bytes become 4 wide units: the size query gives 4, a buffer of 4 works,
      // 3 is too small, and with the NUL the count is 5.
      const int expected = static_cast<int>(toWide ? c.wide.size() : c.narrow.size());
      EXPECT_EQ(size.units, expected);
      // The default-character flag must already be right in the size query, before any text is
      // written.
      EXPECT_EQ(size.usedDefault, c.usedDefault);
      const Result converted = run(c, codePage, length, expected);
      EXPECT_EQ(converted.units, expected);
      EXPECT_EQ(converted.wide, toWide ? c.wide : L"");
      EXPECT_EQ(converted.narrow, toWide ? "" : c.narrow);
      EXPECT_EQ(converted.usedDefault, c.usedDefault);
      const Result small = run(c, codePage, length, expected - 1);
      // With one expected unit the smaller capacity is 0, which asks for the size and succeeds, so
      // there is no failure to check.
      if (expected > 1) {
        EXPECT_EQ(small.units, 0);
        EXPECT_EQ(small.error, static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
      }
      // A length of -1 makes the call read up to the NUL that c_str() guarantees, so the buffer
      // needs one more unit.
      const Result terminated = run(c, codePage, -1, expected + 1);
      EXPECT_EQ(terminated.units, expected + 1);
      EXPECT_TRUE(toWide ? terminated.wide.back() == L'\0' : terminated.narrow.back() == '\0');
    }
  }
}

}  // namespace
