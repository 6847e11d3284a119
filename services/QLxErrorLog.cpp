#include "services/QLxErrorLog.h"

#include <cstdio>
#include <cwchar>
#include <string>

#include "platform/win/CodePage.h"
#include "platform/win/Stdio.h"
#include "platform/zox/ZOxUtil.h"

namespace {

// 8-bit text in the thread's ANSI code page; empty when it does not convert.
std::string toAnsi(const wchar_t* text) {
  int bytes = WideCharToMultiByte(CP_THREAD_ACP, 0, text, -1, nullptr, 0, nullptr, nullptr);
  if (bytes <= 0) return {};
  std::string narrow(static_cast<std::size_t>(bytes), '\0');
  int written =
      WideCharToMultiByte(CP_THREAD_ACP, 0, text, -1, narrow.data(), bytes, nullptr, nullptr);
  if (written != bytes) return {};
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
