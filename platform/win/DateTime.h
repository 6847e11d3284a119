#pragma once
// The local date and time, and their texts as the user's locale writes them.
// The user of this stand-in host is an en-US user: the user and system
// default locales (LOCALE_USER_DEFAULT, LOCALE_SYSTEM_DEFAULT) and en-US
// (0x0409) write "12/26/2026", "Saturday, December 26, 2026", "December 2026",
// "6:18:05 AM"; any other locale fails. A test fixes the local time with
// standin::SetLocalTime (WinControls.h); otherwise it is the machine's.
//
// GetDateFormatW / GetTimeFormatW, as on Windows:
//  1. the date (time) is the given SYSTEMTIME, or the local time when null; the
//     day of the week is worked out from the date (wDayOfWeek is not read);
//  2. a picture string, when given, replaces the locale's form: d dd ddd dddd,
//     M MM MMM MMMM, y yy yyyy for dates; h hh H HH, m mm, s ss, t tt for times;
//     'quoted' text as it is ('' for a quote); any other character as it is;
//  3. the text and its NUL go into the buffer; the result is the number of
//     characters written with the NUL, or, when the buffer length is 0, the
//     number needed; 0 on failure: an invalid date or time, an unknown locale,
//     bad flags (two date forms, or a date form with a picture), a buffer too
//     small (nothing is written then).
// TIME_NOSECONDS drops the seconds and the separator before them,
// TIME_NOMINUTESORSECONDS the minutes as well, TIME_NOTIMEMARKER the AM/PM
// marker and the blank before it; TIME_FORCE24HOURFORMAT writes hours 0 to 23.
// LOCALE_NOUSEROVERRIDE changes nothing here: the user overrides nothing.
#include "platform/com/ComTypes.h"
#include "platform/win/WinTypes.h"

struct SYSTEMTIME {
  WORD wYear;
  WORD wMonth;      // 1 to 12
  WORD wDayOfWeek;  // 0 (Sunday) to 6
  WORD wDay;        // 1 to 31
  WORD wHour;
  WORD wMinute;
  WORD wSecond;
  WORD wMilliseconds;
};

inline constexpr DWORD LOCALE_NOUSEROVERRIDE = 0x80000000u;
inline constexpr DWORD LOCALE_USE_CP_ACP = 0x40000000u;
inline constexpr DWORD DATE_SHORTDATE = 0x1;
inline constexpr DWORD DATE_LONGDATE = 0x2;
inline constexpr DWORD DATE_YEARMONTH = 0x8;
inline constexpr DWORD TIME_NOMINUTESORSECONDS = 0x1;
inline constexpr DWORD TIME_NOSECONDS = 0x2;
inline constexpr DWORD TIME_NOTIMEMARKER = 0x4;
inline constexpr DWORD TIME_FORCE24HOURFORMAT = 0x8;

void GetLocalTime(SYSTEMTIME* time);

int GetDateFormatW(LCID locale, DWORD flags, const SYSTEMTIME* date, LPCWSTR picture, LPWSTR buffer,
                   int bufferLength);
int GetTimeFormatW(LCID locale, DWORD flags, const SYSTEMTIME* time, LPCWSTR picture, LPWSTR buffer,
                   int bufferLength);
