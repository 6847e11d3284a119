#include "services/QLxErrorLog.h"

#include <cstdio>
#include <cwchar>
#include <string>

#include "platform/win/CodePage.h"
#include "platform/win/Stdio.h"
#include "platform/zox/ZOxUtil.h"

namespace {

// Wide text in the thread's ANSI code page with nothing replaced: UTF-8 refuses
// an unpaired surrogate (WC_ERR_INVALID_CHARS, which only UTF-8 takes), any
// other code page a character it would write as its default character.
int narrowStrictly(const wchar_t* text, char* out, int outBytes) {
  int bytes = WideCharToMultiByte(CP_THREAD_ACP, WC_ERR_INVALID_CHARS, text, -1, out, outBytes, nullptr, nullptr);
  if (bytes > 0 || GetLastError() != static_cast<DWORD>(ERROR_INVALID_FLAGS)) return bytes;
  BOOL substituted = FALSE;
  bytes = WideCharToMultiByte(CP_THREAD_ACP, 0, text, -1, out, outBytes, nullptr, &substituted);
  return substituted ? 0 : bytes;
}

// 8-bit text in the thread's ANSI code page; empty when it does not convert.
std::string toAnsi(const wchar_t* text) {
  int bytes = narrowStrictly(text, nullptr, 0);
  if (bytes <= 0) return {};
  std::string narrow(static_cast<std::size_t>(bytes), '\0');
  if (narrowStrictly(text, narrow.data(), bytes) != bytes) return {};
  narrow.pop_back();  // the NUL
  return narrow;
}

}  // namespace

QLxErrorLog::QLxErrorLog()
    : m_enabled(ZOxUtil::EnvVarExistsAndEquals(L"TransErrorLogging", L"1")) {}

QLxErrorLog& QLxErrorLog::get() {
  static QLxErrorLog log;
  return log;
}

void QLxErrorLog::SetPartName(const wchar_t* name) {
  wchar_t* pending = get().m_partName;
  pending[0] = L'\0';
  if (!name) return;
  std::size_t length = std::wcslen(name);
  if (length >= kPartNameCapacity) return;
  std::wmemcpy(pending, name, length + 1);
}

void QLxErrorLog::AppendMsg(const wchar_t* message) {
  QLxErrorLog& log = get();
  if (!log.m_enabled) return;
  if (std::wcslen(log.m_partName) >= 2) {
    log.append(toAnsi(log.m_partName).c_str());
    log.m_partName[0] = L'\0';
  }
  if (message) log.append(toAnsi(message).c_str());
}

void QLxErrorLog::append(const char* text) {
  if (!m_enabled || !text) return;
  std::wstring folder = ZOxUtil::GetTempDirectory();
  if (folder.empty()) return;
  FILE* file = nullptr;
  if (_wfopen_s(&file, (folder + L"TranslatorErrorLog.txt").c_str(), L"a") != 0) return;
  std::fprintf(file, "\n%s", text);
  std::fclose(file);
}
