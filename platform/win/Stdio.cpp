/*
 * Opens C streams by Windows path in a fixed order: check the arguments, parse the mode, take a
 * forced failure, map the path, open the descriptor, wrap it in a stream. The first step to fail
 * decides the error code, and the caller's pointer stays null until the last one succeeds.
 */
#include "platform/win/Stdio.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <string>

#include "platform/standin/Controls.h"
#include "platform/standin/FailurePoint.h"
#include "platform/win/DriveMapping.h"
#include "platform/win/FileSystem.h"

namespace {

struct OpenMode {
  int flags;
  std::string streamMode;
};

std::optional<OpenMode> parseMode(const wchar_t* mode) {
  OpenMode parsed{};
  switch (mode[0]) {
    case L'r': parsed = {O_RDONLY, "r"}; break;
    case L'w': parsed = {O_WRONLY | O_CREAT | O_TRUNC, "w"}; break;
    case L'a': parsed = {O_WRONLY | O_CREAT | O_APPEND, "a"}; break;
    default: return std::nullopt;
  }
  bool update = false, translation = false;
  for (const wchar_t* rest = mode + 1; *rest != L'\0'; ++rest) {
    // The letters b and t share one flag, so "rb+" passes while "rbt" and "r++" are refused.
    bool& seen = *rest == L'+' ? update : translation;
    if ((*rest != L'+' && *rest != L'b' && *rest != L't') || seen) return std::nullopt;
    seen = true;
  }
  if (update) {
    // The old access bits must go first: with Linux's values, O_WRONLY | O_RDWR is 1 | 2 = 3,
    // which is not read-write.
    parsed.flags = (parsed.flags & ~(O_RDONLY | O_WRONLY)) | O_RDWR;
    parsed.streamMode += '+';
  }
  return parsed;
}

}  // namespace

const standin::detail::FailurePoint g_failsWfopen("_wfopen_s");

errno_t _wfopen_s(FILE** file, const wchar_t* path, const wchar_t* mode) {
  if (!file) return EINVAL;
  *file = nullptr;
  if (!path || !mode) return EINVAL;
  std::optional<OpenMode> parsed = parseMode(mode);
  if (!parsed) return EINVAL;
  if (standin::detail::ShouldFail("_wfopen_s")) return EACCES;
  std::optional<std::string> linuxPath = winpath::ToLinux(path);
  if (!linuxPath) return ENOENT;
  int fd = winfs::OpenRegularFile(*linuxPath, parsed->flags | O_NOFOLLOW, 0600);
  if (fd < 0) return errno;
  FILE* stream = fdopen(fd, parsed->streamMode.c_str());
  if (!stream) {
    // Saved before close, which may overwrite errno.
    int error = errno;
    close(fd);
    return error;
  }
  *file = stream;
  return 0;
}
