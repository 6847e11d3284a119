/*
 * Checks the text GetDateFormatW and GetTimeFormatW write and the count wincrt::clock returns.
 * DateText and TimeText wrap the two format calls, turning a zero return into "<failed>", so
 * tables can compare plain strings for success and failure alike. The standin controls supply the
 * local time and can pin or advance the clock. That state outlives a single call, so the fixture
 * resets it before each test; the last test relies on this to read a clock that runs by itself.
 */
#include "platform/win/DateTime.h"

#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <string>
#include <thread>

#include "platform/standin/Controls.h"
#include "platform/standin/WinControls.h"
#include "platform/win/WinClock.h"

namespace {

// LOCALE_NOUSEROVERRIDE keeps a user's own format settings out, so the expected text depends on
// the locale alone.
constexpr DWORD kReportDateFlags = LOCALE_NOUSEROVERRIDE | DATE_LONGDATE;
constexpr DWORD kReportTimeFlags = LOCALE_NOUSEROVERRIDE | TIME_NOSECONDS;

// wDayOfWeek sits between month and day in SYSTEMTIME and is left at 0 here, which means Sunday.
// Expected weekday names therefore can't come from this field. Milliseconds are 0 too.
SYSTEMTIME At(WORD year, WORD month, WORD day, WORD hour = 0, WORD minute = 0, WORD second = 0) {
  return SYSTEMTIME{year, month, 0, day, hour, minute, second, 0};
}

std::wstring DateText(DWORD flags, const SYSTEMTIME* date, const wchar_t* picture = nullptr,
                      LCID locale = LOCALE_USER_DEFAULT) {
  // The starting text makes the buffer differ from any real result. It is never returned on
  // failure, because a count of 0 selects "<failed>".
  wchar_t buffer[256] = L"untouched";
  const int n = GetDateFormatW(locale, flags, date, picture, buffer, 256);
  // The returned count includes the terminating null, so n - 1 characters are the text: "3/1/2026"
  // returns 9 and gives 8 characters.
  return n > 0 ? std::wstring(buffer, static_cast<std::size_t>(n - 1)) : L"<failed>";
}

std::wstring TimeText(DWORD flags, const SYSTEMTIME* time, const wchar_t* picture = nullptr,
                      LCID locale = LOCALE_USER_DEFAULT) {
  wchar_t buffer[256] = L"untouched";
  const int n = GetTimeFormatW(locale, flags, time, picture, buffer, 256);
  return n > 0 ? std::wstring(buffer, static_cast<std::size_t>(n - 1)) : L"<failed>";
}

class DateTimeTest : public ::testing::Test {
 protected:
  void SetUp() override { standin::Reset(); }
};

TEST_F(DateTimeTest, TheReportsDateAndTimeOfTheLocalTime) {
  struct Case {
    SYSTEMTIME local;
    const wchar_t* date;
    const wchar_t* time;
  } cases[] = {
      {At(2026, 12, 26, 6, 18, 5), L"Saturday, December 26, 2026", L"6:18 AM"},
      {At(2000, 2, 29, 0, 0, 59), L"Tuesday, February 29, 2000", L"12:00 AM"},
      {At(1999, 12, 31, 23, 59, 59), L"Friday, December 31, 1999", L"11:59 PM"},
      {At(2024, 7, 4, 12, 5, 0), L"Thursday, July 4, 2024", L"12:05 PM"},
      {At(1601, 1, 1, 13, 0, 0), L"Monday, January 1, 1601", L"1:00 PM"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::wstring(c.date)));
    SYSTEMTIME wrongDay = c.local;
    // 3 means Wednesday, and no date in the table falls on one. A formatter that trusted the field
    // would print the wrong name in each row.
    wrongDay.wDayOfWeek = 3;
    standin::SetLocalTime(wrongDay);
    SYSTEMTIME now{};
    GetLocalTime(&now);
    EXPECT_EQ(now.wYear, c.local.wYear);
    EXPECT_EQ(now.wMinute, c.local.wMinute);
    EXPECT_EQ(DateText(kReportDateFlags, &now), c.date) << "the day of the week is worked out";
    EXPECT_EQ(TimeText(kReportTimeFlags, &now), c.time);
    // A null pointer must pick up the time given to SetLocalTime above, wrong weekday included,
    // and still print the right day.
    EXPECT_EQ(DateText(kReportDateFlags, nullptr), c.date) << "no date: the local one";
    EXPECT_EQ(TimeText(kReportTimeFlags, nullptr), c.time);
  }
}

// The texts are computed while the table is built, so the loop only compares. In a picture, quoted
// parts are copied as they stand and a doubled quote gives one quote: ''yy becomes '26 for 2026.
// TIME_NOSECONDS also works on a picture, dropping the seconds together with the separator before
// them, so hh:mm:ss tt gives 06:18 AM.
TEST_F(DateTimeTest, OtherFormsAndPictures) {
  const SYSTEMTIME morning = At(2026, 12, 26, 6, 18, 5);
  const SYSTEMTIME evening = At(2026, 3, 1, 18, 7, 0);
  struct Case {
    const char* name;
    std::wstring text;
    const wchar_t* expected;
  } cases[] = {
      {"short date", DateText(DATE_SHORTDATE, &morning), L"12/26/2026"},
      {"no flags: short date", DateText(0, &evening), L"3/1/2026"},
      {"year and month", DateText(DATE_YEARMONTH, &morning), L"December 2026"},
      {"en-US by its id", DateText(DATE_LONGDATE, &evening, nullptr, 0x0409), L"Sunday, March 1, 2026"},
      {"date picture", DateText(0, &evening, L"yyyy'-'MM'-'dd ddd MMM ''yy"), L"2026-03-01 Sun Mar '26"},
      {"time", TimeText(0, &morning), L"6:18:05 AM"},
      {"no marker", TimeText(TIME_NOTIMEMARKER, &evening), L"6:07:00"},
      {"hours only", TimeText(TIME_NOMINUTESORSECONDS, &evening), L"6 PM"},
      {"24 hours", TimeText(TIME_FORCE24HOURFORMAT | TIME_NOTIMEMARKER, &evening), L"18:07:00"},
      {"time picture", TimeText(0, &evening, L"HH'h'mm t"), L"18h07 P"},
      {"picture without seconds", TimeText(TIME_NOSECONDS, &morning, L"hh:mm:ss tt"), L"06:18 AM"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.text, c.expected) << c.name;
}

// Covers impossible dates and times, a locale other than the en-US accepted above, and flags that
// contradict each other or a picture. 2023 is no leap year, so its February ends at 28, and hours
// end at 23. The casts to a const reference let the address of a temporary be taken; it lives
// until its table is built, by which time the text has been copied into a string.
TEST_F(DateTimeTest, RefusesWhatItCannotWrite) {
  const SYSTEMTIME good = At(2026, 12, 26, 6, 18, 5);
  struct Case {
    const char* name;
    std::wstring text;
  } cases[] = {
      {"month 13", DateText(DATE_LONGDATE, &static_cast<const SYSTEMTIME&>(At(2026, 13, 1)))},
      {"February 29 of 2023", DateText(DATE_LONGDATE, &static_cast<const SYSTEMTIME&>(At(2023, 2, 29)))},
      {"before 1601", DateText(DATE_LONGDATE, &static_cast<const SYSTEMTIME&>(At(1600, 12, 31)))},
      {"hour 24", TimeText(0, &static_cast<const SYSTEMTIME&>(At(2026, 1, 1, 24)))},
      {"another locale", DateText(DATE_LONGDATE, &good, nullptr, 0x0407)},
      {"two date forms", DateText(DATE_LONGDATE | DATE_SHORTDATE, &good)},
      {"a form and a picture", DateText(DATE_LONGDATE, &good, L"yyyy")},
      {"unknown flag", TimeText(0x100, &good)},
  };
  for (const Case& c : cases) EXPECT_EQ(c.text, L"<failed>") << c.name;

  // The size asked for with a length of 0, and a buffer too small left alone.
  EXPECT_EQ(GetTimeFormatW(LOCALE_USER_DEFAULT, kReportTimeFlags, &good, nullptr, nullptr, 0), 8);
  // "6:18 AM" is 7 characters and needs 8 with its null, so 7 places are one too few. The call
  // returns 0 and must not leave a partial text behind.
  wchar_t small[7] = L"abcdef";
  EXPECT_EQ(GetTimeFormatW(LOCALE_USER_DEFAULT, kReportTimeFlags, &good, nullptr, small, 7), 0);
  EXPECT_EQ(std::wstring(small), L"abcdef");
  // Exactly 8 places are enough, which fixes the limit from the other side.
  wchar_t exact[8];
  EXPECT_EQ(GetTimeFormatW(LOCALE_USER_DEFAULT, kReportTimeFlags, &good, nullptr, exact, 8), 8);
  EXPECT_EQ(std::wstring(exact), L"6:18 AM");
}

TEST_F(DateTimeTest, TheClockCountsMillisecondsAsTestsSetIt) {
  EXPECT_EQ(wincrt::clocks_per_sec, 1000);
  struct Case {
    long long set;
    long long advance;
    wincrt::clock_t reads;
  } cases[] = {
      {1000, 1499, 2499},
      {0, 15000, 15000},
      {2147483647LL, 1, std::numeric_limits<wincrt::clock_t>::min()},  // a Windows long wraps
  };
  for (const Case& c : cases) {
    standin::SetClock(c.set);
    // The start is read after SetClock, so the later difference measures the advance alone.
    const wincrt::clock_t start = wincrt::clock();
    EXPECT_EQ(wincrt::clock(), start) << "a set clock stands still";
    standin::AdvanceClock(c.advance);
    EXPECT_EQ(wincrt::clock(), c.reads);
    // Subtracting as unsigned gives the right elapsed time across the wrap: 0x80000000 -
    // 0x7FFFFFFF = 1. The same subtraction on signed values would overflow, which is undefined.
    EXPECT_EQ(static_cast<wincrt::clock_t>(static_cast<std::uint32_t>(wincrt::clock()) -
                                           static_cast<std::uint32_t>(start)),
              c.advance);
  }
}

TEST_F(DateTimeTest, TheRunningClockCountsWallTimeNotProcessorTime) {
  const wincrt::clock_t before = wincrt::clock();
  EXPECT_GE(before, 0);
  std::this_thread::sleep_for(std::chrono::milliseconds(60));
  const wincrt::clock_t after = wincrt::clock();
  // Sleeping uses almost no processor time, so a clock built on that would stay far below 60 here.
  EXPECT_GE(after - before, 60) << "a sleeping process still sees the time pass";
  // The bound leaves ample room for a slow machine, yet still catches a wrong unit: 60 ms counted
  // in microseconds would already be 60000.
  EXPECT_LT(after - before, 60000);
}

}  // namespace
