/*
 * Carries the file calls out on Linux descriptors: a path goes through the drive mapping, then the
 * held-file test, and only then to open or unlink. CreateFileW hands out a heap object holding the
 * descriptor; WriteFile reads it and CloseHandle frees it, so a handle is dead after CloseHandle,
 * whatever that call answers. Forced failures in opening and deleting strike before the file
 * system is touched.
 */
#include "platform/win/FileApi.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <string>

#include "platform/standin/Controls.h"
#include "platform/standin/FailurePoint.h"
#include "platform/win/FileSystem.h"

namespace {

struct FileHandle {
  int fd;
};

// Nothing means the call must fail: an unknown disposition, or truncation without a write right.
// GENERIC_WRITE with CREATE_ALWAYS gives O_WRONLY | O_CREAT | O_TRUNC; an access of 0 still opens
// for reading.
std::optional<int> openFlags(DWORD access, DWORD disposition) {
  bool read = (access & (GENERIC_READ | GENERIC_ALL | FILE_READ_DATA)) != 0;
  bool write = (access & (GENERIC_WRITE | GENERIC_ALL | FILE_WRITE_DATA | FILE_APPEND_DATA)) != 0;
  const int flags = read && write ? O_RDWR : write ? O_WRONLY : O_RDONLY;
  switch (disposition) {
    case CREATE_NEW: return flags | O_CREAT | O_EXCL;
    case CREATE_ALWAYS: return flags | O_CREAT | O_TRUNC;
    case OPEN_EXISTING: return flags;
    case OPEN_ALWAYS: return flags | O_CREAT;
    case TRUNCATE_EXISTING: return write ? std::optional<int>(flags | O_TRUNC) : std::nullopt;
    default: return std::nullopt;
  }
}

// A file that is not there yet counts as not held, so creating one can go on.
bool heldOpen(const std::string& file) {
  struct stat info {};
  return stat(file.c_str(), &info) == 0 && winfs::IsHeldOpen(info);
}

}  // namespace

const standin::detail::FailurePoint g_failsCreateFileW("CreateFileW");

HANDLE CreateFileW(LPCWSTR path, DWORD access, DWORD, void*, DWORD disposition, DWORD, HANDLE) {
  if (!path || standin::detail::ShouldFail("CreateFileW")) return INVALID_HANDLE_VALUE;
  std::optional<int> flags = openFlags(access, disposition);
  std::optional<std::string> file = winfs::LinuxFileOf(path);
  if (!flags || !file || heldOpen(*file)) return INVALID_HANDLE_VALUE;
  int fd = winfs::OpenRegularFile(*file, *flags | O_NOFOLLOW, 0666);
  if (fd < 0) return INVALID_HANDLE_VALUE;
  return new FileHandle{fd};
}

const standin::detail::FailurePoint g_failsWriteFile("WriteFile");

BOOL WriteFile(HANDLE file, const void* bytes, DWORD count, DWORD* written, void*) {
  if (written) *written = 0;
  if (!file || file == INVALID_HANDLE_VALUE || (!bytes && count > 0)) return FALSE;
  int fd = static_cast<FileHandle*>(file)->fd;
  bool full = standin::detail::ShouldFail("WriteFile");
  // A forced failure with count 5 writes 2 bytes and reports 2.
  DWORD wanted = full ? count / 2 : count;
  const char* next = static_cast<const char*>(bytes);
  DWORD done = 0;
  // write may take fewer bytes than asked, so the rest is offered again. An interrupted call is
  // repeated; another error ends the loop with `done` at what was written.
  while (done < wanted) {
    ssize_t n = write(fd, next + done, wanted - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<DWORD>(n);
  }
  if (written) *written = done;
  return !full && done == count ? TRUE : FALSE;
}

BOOL CloseHandle(HANDLE handle) {
  if (!handle || handle == INVALID_HANDLE_VALUE) return FALSE;
  auto* file = static_cast<FileHandle*>(handle);
  // The handle is freed even when close fails, so the caller must not close it again.
  bool closed = close(file->fd) == 0;
  delete file;
  return closed ? TRUE : FALSE;
}

const standin::detail::FailurePoint g_failsDeleteFileW("DeleteFileW");

BOOL DeleteFileW(LPCWSTR path) {
  if (!path || standin::detail::ShouldFail("DeleteFileW")) return FALSE;
  std::optional<std::string> file = winfs::LinuxFileOf(path);
  if (!file) return FALSE;
  struct stat info {};
  if (lstat(file->c_str(), &info) != 0 || S_ISDIR(info.st_mode) || winfs::IsHeldOpen(info)) return FALSE;
  return unlink(file->c_str()) == 0 ? TRUE : FALSE;
}
