#pragma once
// MFC's wide string: a value type over std::wstring with the MFC operations the
// library calls. Format takes wide printf formats, so a wide string argument is
// "%ls" (a plain "%s" reads a narrow char*).
#include <cstdarg>
#include <string>
#include <string_view>

#include "platform/win/WinTypes.h"

class CString {
 public:
  CString() = default;
  CString(const wchar_t* text) : m_text(text ? text : L"") {}
  CString(const wchar_t* text, int length) : m_text(text ? std::wstring(text, static_cast<std::size_t>(length)) : L"") {}
  CString(std::wstring text) : m_text(std::move(text)) {}
  CString(wchar_t ch, int repeat = 1) : m_text(static_cast<std::size_t>(repeat), ch) {}
  // 8-bit text is converted with the thread's ANSI code page.
  explicit CString(const char* text);

  int GetLength() const { return static_cast<int>(m_text.size()); }
  bool IsEmpty() const { return m_text.empty(); }
  void Empty() { m_text.clear(); }
  const wchar_t* GetString() const { return m_text.c_str(); }
  operator const wchar_t*() const { return m_text.c_str(); }
  const std::wstring& str() const { return m_text; }

  wchar_t GetAt(int index) const { return m_text.at(static_cast<std::size_t>(index)); }
  void SetAt(int index, wchar_t ch) { m_text.at(static_cast<std::size_t>(index)) = ch; }
  wchar_t operator[](int index) const { return GetAt(index); }

  CString& operator=(const wchar_t* text) { m_text = text ? text : L""; return *this; }
  CString& operator+=(const CString& other) { m_text += other.m_text; return *this; }
  CString& operator+=(const wchar_t* text) { if (text) m_text += text; return *this; }
  CString& operator+=(wchar_t ch) { m_text += ch; return *this; }
  friend CString operator+(const CString& a, const CString& b) { return CString(a.m_text + b.m_text); }
  friend CString operator+(const CString& a, const wchar_t* b) { return CString(a.m_text + (b ? b : L"")); }
  friend CString operator+(const wchar_t* a, const CString& b) { return CString((a ? a : L"") + b.m_text); }
  friend CString operator+(const CString& a, wchar_t b) { return CString(a.m_text + b); }
  friend bool operator==(const CString& a, const CString& b) { return a.m_text == b.m_text; }
  friend bool operator==(const CString& a, const wchar_t* b) { return a.m_text == (b ? b : L""); }
  friend auto operator<=>(const CString& a, const CString& b) { return a.m_text <=> b.m_text; }

  // Ordinal comparison (<0, 0, >0); CompareNoCase folds case first.
  int Compare(const wchar_t* other) const;
  int CompareNoCase(const wchar_t* other) const;

  // -1 when not found.
  int Find(wchar_t ch, int start = 0) const;
  int Find(const wchar_t* sub, int start = 0) const;
  int ReverseFind(wchar_t ch) const;
  int FindOneOf(const wchar_t* chars) const;

  // Out-of-range counts are clamped, as MFC does.
  CString Left(int count) const;
  CString Right(int count) const;
  CString Mid(int first) const;
  CString Mid(int first, int count) const;

  CString& MakeUpper();
  CString& MakeLower();
  CString& Trim();
  CString& TrimLeft();
  CString& TrimRight();
  CString& Trim(wchar_t ch);
  CString& TrimLeft(wchar_t ch);
  CString& TrimRight(wchar_t ch);

  // Each returns how many replacements or removals were made.
  int Replace(wchar_t from, wchar_t to);
  int Replace(const wchar_t* from, const wchar_t* to);
  int Remove(wchar_t ch);
  int Insert(int index, const wchar_t* text);
  int Delete(int index, int count = 1);

  void Format(const wchar_t* format, ...);
  void AppendFormat(const wchar_t* format, ...);
  void FormatV(const wchar_t* format, va_list args);

  // A writable buffer of at least minLength characters; ReleaseBuffer(-1) takes
  // the length up to the first NUL.
  wchar_t* GetBuffer(int minLength = 0);
  void ReleaseBuffer(int newLength = -1);

 private:
  std::wstring m_text;
};
