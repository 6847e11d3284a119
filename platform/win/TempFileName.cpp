/*
 * Forms temporary file names and, when no number is given, claims one by creating the file.
 * Candidate numbers come from a counter that starts at the process id and is kept between calls;
 * the exclusive open itself decides whether a name is free, so nothing can slip in between testing
 * and taking it.
 */
#include "platform/win/TempFileName.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cwchar>
#include <string>

#include "platform/standin/Controls.h"
#include "platform/standin/FailurePoint.h"
#include "platform/win/FileSystem.h"

namespace {
const standin::detail::FailurePoint g_fails("GetTempFileNameW");

std::wstring NameFor(const std::wstring& folder, const std::wstring& prefix, UINT number) {
  wchar_t hex[8];
  // Only the low 16 bits count, so at most four digits and the NUL are written: 0x12345 gives
  // "2345".
  std::swprintf(hex, 8, L"%X", number & 0xFFFFu);
  std::wstring name = folder;
  if (!name.empty() && name.back() != L'\\' && name.back() != L'/') name += L'\\';
  return name + prefix.substr(0, 3) + hex + L".TMP";
}
}  // namespace

UINT GetTempFileNameW(LPCWSTR folder, LPCWSTR prefix, UINT unique, LPWSTR out) {
  const std::wstring dir = folder ? folder : L"";
  standin::detail::Record("GetTempFileNameW(" + standin::detail::Narrow(dir) + ")");
  if (standin::detail::ShouldFail("GetTempFileNameW") || dir.empty() || !out) return 0;
  const std::wstring pre = prefix ? prefix : L"";
  auto give = [&](const std::wstring& name) {
    if (name.size() + 1 > MAX_PATH) return false;
    std::wmemcpy(out, name.c_str(), name.size() + 1);
    return true;
  };
  if (unique != 0) return give(NameFor(dir, pre, unique)) ? (unique & 0xFFFFu) : 0;

  static UINT next = static_cast<UINT>(getpid());
  for (UINT tries = 0; tries < 0xFFFFu; ++tries) {
    // Runs from 1 to 65535 and skips 0, which would read as failure.
    const UINT number = (next++ % 0xFFFFu) + 1;
    const std::wstring name = NameFor(dir, pre, number);
    const auto linux = winfs::LinuxFileOf(name);
    // The length is tested before the file exists, so give cannot fail later and leave a file
    // whose name the caller never got.
    if (!linux || name.size() + 1 > MAX_PATH) return 0;
    const int fd = ::open(linux->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd >= 0) {
      ::close(fd);
      give(name);
      return number;
    }
    // Only a taken name is worth another number; other errors end the search.
    if (errno != EEXIST) return 0;
  }
  return 0;
}
