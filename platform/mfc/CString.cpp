/*
 * Implements the string over a single std::wstring, with lengths and positions handed out as int.
 * Searches answer -1 when nothing is found, and Left, Right and Mid clamp their arguments instead
 * of failing. Edits change the text in place; those returning a reference can be chained. Format
 * and AppendFormat share one helper that grows its own buffer.
 */
#include "platform/mfc/CString.h"

#include <algorithm>
#include <cwchar>
#include <cwctype>
#include <vector>

#include "platform/win/CodePage.h"

namespace {

std::wstring folded(std::wstring_view text) {
  std::wstring out(text);
  for (wchar_t& c : out) c = static_cast<wchar_t>(std::towlower(c));
  return out;
}

// std::wstring::compare promises only the sign of its result; this narrows it to -1, 0 or 1.
int sign(int value) { return (value > 0) - (value < 0); }

std::wstring formatV(const wchar_t* format, va_list args) {
  std::vector<wchar_t> buffer(256);
  for (;;) {
    // vswprintf uses up its argument list, so each try needs a fresh copy.
    va_list copy;
    va_copy(copy, args);
    int n = std::vswprintf(buffer.data(), buffer.size(), format, copy);
    va_end(copy);
    if (n >= 0 && static_cast<std::size_t>(n) < buffer.size()) return std::wstring(buffer.data(), static_cast<std::size_t>(n));
    // vswprintf reports -1 both for a short buffer and for a bad format; stop
    // growing at a size no real message needs.
    if (buffer.size() > (1u << 22)) return {};
    // The sizes run 256, 1024, 4096 and so on. 4194304 (1 << 22) does not yet exceed the limit, so
    // 16777216 is the last one tried before the empty result.
    buffer.resize(buffer.size() * 4);
  }
}

}  // namespace

CString::CString(const char* text) {
  if (!text || !*text) return;
  // The first call only measures. With length -1 the count includes the terminator, which the last
  // resize drops: three ASCII letters give n = 4 and a length of 3.
  int n = MultiByteToWideChar(CP_THREAD_ACP, 0, text, -1, nullptr, 0);
  if (n <= 0) return;
  m_text.resize(static_cast<std::size_t>(n));
  MultiByteToWideChar(CP_THREAD_ACP, 0, text, -1, m_text.data(), n);
  m_text.resize(static_cast<std::size_t>(n - 1));
}

int CString::Compare(const wchar_t* other) const { return sign(m_text.compare(other ? other : L"")); }

int CString::CompareNoCase(const wchar_t* other) const {
  return sign(folded(m_text).compare(folded(other ? other : L"")));
}

int CString::Find(wchar_t ch, int start) const {
  if (start < 0 || static_cast<std::size_t>(start) > m_text.size()) return -1;
  auto pos = m_text.find(ch, static_cast<std::size_t>(start));
  return pos == std::wstring::npos ? -1 : static_cast<int>(pos);
}

int CString::Find(const wchar_t* sub, int start) const {
  // A start equal to the length is allowed; there only an empty `sub` is found, at that position.
  if (!sub || start < 0 || static_cast<std::size_t>(start) > m_text.size()) return -1;
  auto pos = m_text.find(sub, static_cast<std::size_t>(start));
  return pos == std::wstring::npos ? -1 : static_cast<int>(pos);
}

int CString::ReverseFind(wchar_t ch) const {
  auto pos = m_text.rfind(ch);
  return pos == std::wstring::npos ? -1 : static_cast<int>(pos);
}

int CString::FindOneOf(const wchar_t* chars) const {
  if (!chars) return -1;
  auto pos = m_text.find_first_of(chars);
  return pos == std::wstring::npos ? -1 : static_cast<int>(pos);
}

CString CString::Left(int count) const {
  count = std::clamp(count, 0, GetLength());
  return CString(m_text.substr(0, static_cast<std::size_t>(count)));
}

CString CString::Right(int count) const {
  count = std::clamp(count, 0, GetLength());
  return CString(m_text.substr(m_text.size() - static_cast<std::size_t>(count)));
}

CString CString::Mid(int first) const { return Mid(first, GetLength()); }

CString CString::Mid(int first, int count) const {
  first = std::clamp(first, 0, GetLength());
  // `first` must be clamped before this line, or the upper bound could be negative. For "abcdef",
  // Mid(4, 10) cuts the count to 2 and gives "ef"; Mid(first) relies on the same cut.
  count = std::clamp(count, 0, GetLength() - first);
  return CString(m_text.substr(static_cast<std::size_t>(first), static_cast<std::size_t>(count)));
}

CString& CString::MakeUpper() {
  for (wchar_t& c : m_text) c = static_cast<wchar_t>(std::towupper(c));
  return *this;
}

CString& CString::MakeLower() {
  for (wchar_t& c : m_text) c = static_cast<wchar_t>(std::towlower(c));
  return *this;
}

CString& CString::Trim() { return TrimLeft().TrimRight(); }

CString& CString::TrimLeft() {
  auto it = std::find_if(m_text.begin(), m_text.end(), [](wchar_t c) { return !std::iswspace(c); });
  m_text.erase(m_text.begin(), it);
  return *this;
}

CString& CString::TrimRight() {
  while (!m_text.empty() && std::iswspace(m_text.back())) m_text.pop_back();
  return *this;
}

CString& CString::Trim(wchar_t ch) { return TrimLeft(ch).TrimRight(ch); }

CString& CString::TrimLeft(wchar_t ch) {
  // When every character is `ch`, the search gives npos and the erase empties the string.
  m_text.erase(0, m_text.find_first_not_of(ch));
  return *this;
}

CString& CString::TrimRight(wchar_t ch) {
  while (!m_text.empty() && m_text.back() == ch) m_text.pop_back();
  return *this;
}

int CString::Replace(wchar_t from, wchar_t to) {
  int count = 0;
  for (wchar_t& c : m_text)
    if (c == from) {
      c = to;
      ++count;
    }
  return count;
}

int CString::Replace(const wchar_t* from, const wchar_t* to) {
  // An empty `from` would match at every position and the loop would not end.
  if (!from || !*from) return 0;
  std::wstring_view f(from), t(to ? to : L"");
  int count = 0;
  // The search resumes behind the inserted text, so a replacement holding `from` is not replaced
  // again: "a" to "aa" turns "aba" into "aabaa" and returns 2.
  for (std::size_t pos = m_text.find(f); pos != std::wstring::npos; pos = m_text.find(f, pos + t.size())) {
    m_text.replace(pos, f.size(), t);
    ++count;
  }
  return count;
}

int CString::Remove(wchar_t ch) {
  auto before = m_text.size();
  std::erase(m_text, ch);
  return static_cast<int>(before - m_text.size());
}

int CString::Insert(int index, const wchar_t* text) {
  // An index past the end appends and a negative one inserts at the front.
  index = std::clamp(index, 0, GetLength());
  if (text) m_text.insert(static_cast<std::size_t>(index), text);
  return GetLength();
}

int CString::Delete(int index, int count) {
  // Unlike in Insert, an index outside the text changes nothing; a count reaching past the end is
  // cut there by erase.
  if (index >= 0 && index < GetLength() && count > 0) m_text.erase(static_cast<std::size_t>(index), static_cast<std::size_t>(count));
  return GetLength();
}

void CString::Format(const wchar_t* format, ...) {
  va_list args;
  va_start(args, format);
  FormatV(format, args);
  va_end(args);
}

void CString::AppendFormat(const wchar_t* format, ...) {
  va_list args;
  va_start(args, format);
  m_text += formatV(format, args);
  va_end(args);
}

// The result is built aside before it is assigned, so an argument may point at this string's own
// text.
void CString::FormatV(const wchar_t* format, va_list args) { m_text = format ? formatV(format, args) : L""; }

wchar_t* CString::GetBuffer(int minLength) {
  // Growing fills with null characters and counts them in the length until ReleaseBuffer; a
  // smaller minimum never shortens the text.
  if (minLength > GetLength()) m_text.resize(static_cast<std::size_t>(minLength));
  return m_text.data();
}

void CString::ReleaseBuffer(int newLength) {
  // A negative length means up to the first null: after GetBuffer(260) and writing "abc", the
  // length becomes 3.
  if (newLength < 0) newLength = static_cast<int>(std::wcslen(m_text.c_str()));
  m_text.resize(static_cast<std::size_t>(std::min(newLength, GetLength())));
}
