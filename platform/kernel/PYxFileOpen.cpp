/*
 * Turns a code-page path and a C mode string into a stdio stream by way of a file descriptor.
 * parseMode supplies the open flags and the fdopen mode, and widen prepares the path for the drive
 * mapping. From open onwards the checks work on the descriptor, not the path, so they concern the
 * very file that was opened.
 */
#include "platform/kernel/PYxFileOpen.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>
#include <string>

#include "platform/standin/Controls.h"
#include "platform/standin/FailurePoint.h"
#include "platform/win/CodePage.h"
#include "platform/win/DriveMapping.h"

const standin::detail::FailurePoint g_failurePoint("pyx::file_open");

namespace pyx {
namespace {

struct OpenMode {
  int flags;
  std::string streamMode;
};

std::optional<OpenMode> parseMode(const char* mode) {
  OpenMode parsed{};
  switch (mode[0]) {
    case 'r': parsed = {O_RDONLY, "r"}; break;
    case 'w': parsed = {O_WRONLY | O_CREAT, "w"}; break;
    case 'a': parsed = {O_WRONLY | O_CREAT | O_APPEND, "a"}; break;
    default: return std::nullopt;
  }
  bool update = false, translation = false;
  for (const char* rest = mode + 1; *rest != '\0'; ++rest) {
    // b and t share one flag, so "rb+" passes while "rbt" and "r++" are refused.
    bool& seen = *rest == '+' ? update : translation;
    if ((*rest != '+' && *rest != 'b' && *rest != 't') || seen) return std::nullopt;
    seen = true;
  }
  if (update) {
    // The access bits are replaced while O_CREAT and O_APPEND stay: "a+" becomes O_RDWR | O_CREAT
    // | O_APPEND.
    parsed.flags = (parsed.flags & ~(O_RDONLY | O_WRONLY)) | O_RDWR;
    parsed.streamMode += '+';
  }
  return parsed;
}

std::optional<std::wstring> widen(const char* path) {
  int needed = MultiByteToWideChar(CP_THREAD_ACP, MB_ERR_INVALID_CHARS, path, -1, nullptr, 0);
  if (needed <= 0) return std::nullopt;
  std::wstring wide(static_cast<std::size_t>(needed), L'\0');
  if (MultiByteToWideChar(CP_THREAD_ACP, MB_ERR_INVALID_CHARS, path, -1, wide.data(), needed) != needed)
    return std::nullopt;
  // With length -1 the count includes the terminator: "a.x" needs 4, and the string is cut back to
  // 3.
  wide.resize(static_cast<std::size_t>(needed - 1));
  return wide;
}

}  // namespace

FILE* file_open(const char* path, const char* mode) {
  if (!path || !mode || path[0] == '\0') return nullptr;
  std::optional<OpenMode> parsed = parseMode(mode);
  if (!parsed) return nullptr;
  if (standin::detail::ShouldFail("pyx::file_open")) return nullptr;
  std::optional<std::wstring> wide = widen(path);
  if (!wide) return nullptr;
  std::optional<std::string> linuxPath = winpath::ToLinux(*wide);
  if (!linuxPath) return nullptr;
  // Opened without truncation and without blocking, so that nothing but a
  // regular file is touched; truncation follows the check.
  int fd = open(linuxPath->c_str(), parsed->flags | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0600);
  if (fd < 0) return nullptr;
  struct stat status {};
  bool usable = fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
  if (usable && mode[0] == 'w') usable = ftruncate(fd, 0) == 0;
  // O_NONBLOCK is needed only for the opening; it is cleared so that reads and writes on the
  // stream behave as usual.
  if (usable) usable = fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK) == 0;
  FILE* stream = usable ? fdopen(fd, parsed->streamMode.c_str()) : nullptr;
  // fdopen hands the descriptor to the stream, so it is closed here only when no stream was made.
  if (!stream) close(fd);
  return stream;
}

}  // namespace pyx
