/*
 * Supplies the local time and writes dates and times as text. Each format call takes the given
 * time or localTime, validates the part it needs, chooses a picture, expands it run by run into a
 * string and passes that to deliver, which handles the size query and the buffer. Validation has
 * to come first, because the name and month tables are indexed without further checks. The one
 * piece of shared state is the optional fixed time, which replaces the machine's clock while it is
 * set.
 */
#include "platform/win/DateTime.h"

#include <time.h>

#include <cwchar>
#include <optional>
#include <string>

#include "platform/standin/Controls.h"
#include "platform/standin/WinControls.h"

namespace {

std::optional<SYSTEMTIME>& fixedTime() {
  static std::optional<SYSTEMTIME> time;
  return time;
}

const standin::detail::ResetHook g_reset([] { fixedTime().reset(); });

const wchar_t* const kDays[] = {L"Sunday",   L"Monday", L"Tuesday", L"Wednesday",
                                L"Thursday", L"Friday", L"Saturday"};
const wchar_t* const kMonths[] = {L"January", L"February", L"March",     L"April",
                                  L"May",     L"June",     L"July",      L"August",
                                  L"September", L"October", L"November", L"December"};

bool isLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int daysInMonth(int year, int month) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && isLeap(year) ? 29 : days[month - 1];
}

// 0 for Sunday (Sakamoto's method, proleptic Gregorian calendar).
int dayOfWeek(int year, int month, int day) {
  static const int offsets[] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
  // January and February count as months of the year before, so a leap day affects only the dates
  // after it. For 26 December 2026 the sum is 2026 + 506 - 20 + 5 + 4 + 26 = 2547, and 2547 % 7 =
  // 6, Saturday.
  if (month < 3) year -= 1;
  return (year + year / 4 - year / 100 + year / 400 + offsets[month - 1] + day) % 7;
}

bool validDate(const SYSTEMTIME& t) {
  // The month is tested before daysInMonth runs, since that function uses month - 1 as an index.
  return t.wYear >= 1601 && t.wYear <= 30827 && t.wMonth >= 1 && t.wMonth <= 12 && t.wDay >= 1 &&
         t.wDay <= daysInMonth(t.wYear, t.wMonth);
}

bool validTime(const SYSTEMTIME& t) {
  return t.wHour < 24 && t.wMinute < 60 && t.wSecond < 60 && t.wMilliseconds < 1000;
}

bool knownLocale(LCID locale) {
  return locale == LOCALE_USER_DEFAULT || locale == LOCALE_SYSTEM_DEFAULT || locale == 0x0409;
}

SYSTEMTIME machineTime() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  tm local{};
  localtime_r(&now.tv_sec, &local);
  SYSTEMTIME t{};
  // The C library counts years from 1900 and months from 0. The day of the week stays 0 here, and
  // localTime fills it in.
  t.wYear = static_cast<WORD>(local.tm_year + 1900);
  t.wMonth = static_cast<WORD>(local.tm_mon + 1);
  t.wDay = static_cast<WORD>(local.tm_mday);
  t.wHour = static_cast<WORD>(local.tm_hour);
  t.wMinute = static_cast<WORD>(local.tm_min);
  t.wSecond = static_cast<WORD>(local.tm_sec);
  t.wMilliseconds = static_cast<WORD>(now.tv_nsec / 1000000);
  return t;
}

SYSTEMTIME localTime() {
  SYSTEMTIME t = fixedTime() ? *fixedTime() : machineTime();
  // A fixed time is stored unchecked, so its weekday is worked out here, and only for a valid
  // date: dayOfWeek would index outside its table for month 0 or 13.
  if (validDate(t)) t.wDayOfWeek = static_cast<WORD>(dayOfWeek(t.wYear, t.wMonth, t.wDay));
  return t;
}

std::wstring number(int value, std::size_t digits) {
  std::wstring text = std::to_wstring(value);
  // Pads but never cuts: 5 with two digits gives "05", and 26 with one digit stays "26".
  if (text.size() < digits) text.insert(0, digits - text.size(), L'0');
  return text;
}

// A quoted run ('...', '' for a quote inside it or outside) starting at `at`;
// moves past it.
void quoted(const std::wstring& picture, std::size_t& at, std::wstring& out) {
  // Two quotes at the start are a literal quote, not an empty run. Otherwise the run goes to its
  // closing quote or, if there is none, to the end of the picture; 'o''clock' gives o'clock.
  if (at + 1 < picture.size() && picture[at + 1] == L'\'') {
    out += L'\'';
    at += 2;
    return;
  }
  ++at;
  while (at < picture.size()) {
    if (picture[at] == L'\'') {
      if (at + 1 < picture.size() && picture[at + 1] == L'\'') {
        out += L'\'';
        at += 2;
        continue;
      }
      ++at;
      return;
    }
    out += picture[at++];
  }
}

std::size_t runLength(const std::wstring& picture, std::size_t at) {
  // The result is at least 1 for a valid `at`, so the formatting loops move on at each step.
  std::size_t end = at;
  while (end < picture.size() && picture[end] == picture[at]) ++end;
  return end - at;
}

std::wstring formatDate(const std::wstring& picture, const SYSTEMTIME& t) {
  std::wstring out;
  for (std::size_t at = 0; at < picture.size();) {
    const wchar_t c = picture[at];
    if (c == L'\'') {
      quoted(picture, at, out);
      continue;
    }
    const std::size_t n = runLength(picture, at);
    if (c == L'd') {
      if (n >= 4)
        out += kDays[dayOfWeek(t.wYear, t.wMonth, t.wDay)];
      else if (n == 3)
        out += std::wstring(kDays[dayOfWeek(t.wYear, t.wMonth, t.wDay)]).substr(0, 3);
      else
        out += number(t.wDay, n);
    } else if (c == L'M') {
      if (n >= 4)
        out += kMonths[t.wMonth - 1];
      else if (n == 3)
        out += std::wstring(kMonths[t.wMonth - 1]).substr(0, 3);
      else
        out += number(t.wMonth, n);
    } else if (c == L'y') {
      // For 2005, "y" gives "5", "yy" gives "05", and three or more give "2005".
      out += n >= 3 ? number(t.wYear, 4) : number(t.wYear % 100, n);
    } else {
      out.append(n, c);
    }
    at += n;
  }
  return out;
}

// Time pictures: a field the flags drop goes with the separator before it
// (for the time marker, the blank before it).
std::wstring formatTime(const std::wstring& picture, DWORD flags, const SYSTEMTIME& t) {
  std::wstring out;
  std::size_t keptUpTo = 0;  // out's length after the last field written
  for (std::size_t at = 0; at < picture.size();) {
    const wchar_t c = picture[at];
    if (c == L'\'') {
      quoted(picture, at, out);
      continue;
    }
    const std::size_t n = runLength(picture, at);
    const bool dropped = ((c == L'm') && (flags & TIME_NOMINUTESORSECONDS)) ||
                         ((c == L's') && (flags & (TIME_NOSECONDS | TIME_NOMINUTESORSECONDS))) ||
                         ((c == L't') && (flags & TIME_NOTIMEMARKER));
    if (dropped) {
      // Cuts back to the end of the last field written, taking the separators and quoted text
      // since then. For "h:mm:ss tt" at 6:18:05 with TIME_NOSECONDS, "6:18:" shrinks to "6:18" and
      // the marker then makes "6:18 AM". If no field has been written yet, everything so far goes.
      out.resize(keptUpTo);
    } else if (c == L'h' || c == L'H') {
      const bool twentyFour = c == L'H' || (flags & TIME_FORCE24HOURFORMAT);
      // On the 12-hour clock, hours 0 and 12 both read 12, and 13 reads 1.
      const int hour = twentyFour ? t.wHour : (t.wHour % 12 == 0 ? 12 : t.wHour % 12);
      out += number(hour, n >= 2 ? 2 : 1);
      keptUpTo = out.size();
    } else if (c == L'm') {
      out += number(t.wMinute, n >= 2 ? 2 : 1);
      keptUpTo = out.size();
    } else if (c == L's') {
      out += number(t.wSecond, n >= 2 ? 2 : 1);
      keptUpTo = out.size();
    } else if (c == L't') {
      const wchar_t* marker = t.wHour < 12 ? L"AM" : L"PM";
      out += n >= 2 ? std::wstring(marker) : std::wstring(1, marker[0]);
      keptUpTo = out.size();
    } else {
      out.append(n, c);
    }
    at += n;
  }
  return out;
}

int deliver(const std::wstring& text, LPWSTR buffer, int bufferLength) {
  // Counts the NUL, which the copy below takes along from c_str(). The size test comes before the
  // copy, so text is delivered whole or not at all.
  const int needed = static_cast<int>(text.size()) + 1;
  if (bufferLength == 0) return needed;
  if (!buffer || bufferLength < needed) return 0;
  std::wmemcpy(buffer, text.c_str(), static_cast<std::size_t>(needed));
  return needed;
}

}  // namespace

void GetLocalTime(SYSTEMTIME* time) {
  if (time) *time = localTime();
}

int GetDateFormatW(LCID locale, DWORD flags, const SYSTEMTIME* date, LPCWSTR picture, LPWSTR buffer,
                   int bufferLength) {
  const SYSTEMTIME t = date ? *date : localTime();
  const DWORD form = flags & (DATE_SHORTDATE | DATE_LONGDATE | DATE_YEARMONTH);
  // Includes the form bits found, so what remains outside `known` is an unsupported flag.
  const DWORD known = LOCALE_NOUSEROVERRIDE | LOCALE_USE_CP_ACP | form;
  // form & (form - 1) clears the lowest set bit and is nonzero when two forms are combined: 1 | 2
  // = 3 gives 3 & 2 = 2, while 8 alone gives 8 & 7 = 0.
  if (!knownLocale(locale) || bufferLength < 0 || !validDate(t) || (flags & ~known) ||
      (form & (form - 1)) || (picture && form))
    return 0;
  // An empty picture still counts as given: it yields empty text and a result of 1, for the NUL.
  // With neither picture nor form, the short date is used.
  const std::wstring layout = picture                  ? std::wstring(picture)
                              : form == DATE_LONGDATE  ? L"dddd, MMMM d, yyyy"
                              : form == DATE_YEARMONTH ? L"MMMM yyyy"
                                                       : L"M/d/yyyy";
  return deliver(formatDate(layout, t), buffer, bufferLength);
}

int GetTimeFormatW(LCID locale, DWORD flags, const SYSTEMTIME* time, LPCWSTR picture, LPWSTR buffer,
                   int bufferLength) {
  const SYSTEMTIME t = time ? *time : localTime();
  const DWORD known = LOCALE_NOUSEROVERRIDE | LOCALE_USE_CP_ACP | TIME_NOMINUTESORSECONDS |
                      TIME_NOSECONDS | TIME_NOTIMEMARKER | TIME_FORCE24HOURFORMAT;
  // Only the time fields are checked, so a SYSTEMTIME with an unset date formats here.
  if (!knownLocale(locale) || bufferLength < 0 || !validTime(t) || (flags & ~known)) return 0;
  return deliver(formatTime(picture ? std::wstring(picture) : L"h:mm:ss tt", flags, t), buffer,
                 bufferLength);
}

namespace standin {
void SetLocalTime(const SYSTEMTIME& time) { fixedTime() = time; }
}  // namespace standin
