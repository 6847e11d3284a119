/*
 * Embeds a file in a document as an OLE item. The constructor only copies its arguments; the disk
 * is first touched when _Execute runs on the target document. The file is loaded completely before
 * the document's folder is asked for, so a failed read leaves the document as it was.
 */
#include "platform/yk/YKxCreateCntrItemRequest.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <vector>

#include "platform/hv/HVxOleEntries.h"
#include "platform/standin/Controls.h"
#include "platform/standin/FailurePoint.h"
#include "platform/win/FileSystem.h"
#include "platform/yk/YKxResultCodes.h"

// Execute and ValidateInputs fail by the request's class name (see YKxChangeRequest.h).
const standin::detail::FailurePoint g_failsYKxCreateCntrItemRequest{
    "YKxCreateCntrItemRequest", "YKxCreateCntrItemRequest::ValidateInputs"};

namespace {

// The whole regular file behind a Windows path, opened without following a
// link in the last place; nothing when it cannot be read.
std::optional<std::vector<unsigned char>> readWholeFile(const std::wstring& windowsPath) {
  std::optional<std::string> file = winfs::LinuxFileOf(windowsPath);
  if (!file) return std::nullopt;
  int fd = winfs::OpenRegularFile(*file, O_RDONLY | O_NOFOLLOW);
  if (fd < 0) return std::nullopt;
  std::optional<std::vector<unsigned char>> bytes;
  struct stat info {};
  // These checks use the open descriptor, not the path, so they concern the very file that is
  // read. A file that fails them leaves bytes unset, while an empty file gives an empty vector,
  // which _Execute accepts.
  if (fstat(fd, &info) == 0 && !winfs::IsHeldOpen(info)) {
    bytes.emplace();
    unsigned char buffer[65536];
    for (;;) {
      ssize_t n = read(fd, buffer, sizeof buffer);
      // A signal can interrupt the read before any byte arrives; nothing is lost, so it is
      // repeated.
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        // Drops the part already read, so a truncated file is never returned as a whole one.
        bytes.reset();
        break;
      }
      if (n == 0) break;
      bytes->insert(bytes->end(), buffer, buffer + n);
    }
  }
  close(fd);
  return bytes;
}

}  // namespace

YKxCreateCntrItemRequest::YKxCreateCntrItemRequest(const std::wstring& path, int oleObjectType, bool a,
                                                   const ZOxGUID* guid, bool b, bool c,
                                                   const std::wstring& name)
    : m_path(path), m_oleObjectType(oleObjectType), m_a(a), m_b(b), m_c(c), m_name(name) {
  // Copied, so the caller's GUID need not outlive the constructor.
  if (guid) m_guid = *guid;
}

std::string YKxCreateCntrItemRequest::GetJournalText() const {
  return std::string(GetRequestName()) + "(path=" + standin::detail::Narrow(m_path) +
         ", type=" + std::to_string(m_oleObjectType) + ", name=" + standin::detail::Narrow(m_name) + ")";
}

ZOxResult YKxCreateCntrItemRequest::_Execute(YKxSceneDoc* document) {
  std::optional<std::vector<unsigned char>> bytes = readWholeFile(m_path);
  if (!bytes) return ZOX_ERROR_RESULT_ARG(YKX_E_FILE_UNREADABLE, m_path);
  standin::detail::DocOleAccess::Folder(*document).AddChild(
      std::make_unique<HVxOleItemEntry>(m_name, m_oleObjectType, std::move(*bytes), m_path));
  return ZOxResult();
}
