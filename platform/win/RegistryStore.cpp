/*
 * Keeps a key tree in step with a file that several processes share, and tells from the file's
 * stat fields whether it must be read again. Open, Refresh, Write and rollBack go through sync,
 * which compares, rereads and passes the result to install, where the kept changes are replayed on
 * the new tree. Files are moved, replaced or removed only under FileLock. The flag "locked" says
 * that the caller already holds it: flock belongs to the open file, so a second FileLock in the
 * same process would wait for the first.
 */
#include "platform/win/RegistryStore.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <thread>
#include <utility>

#include "platform/win/FileSystem.h"
#include "platform/win/RegistryFormat.h"
#include "platform/win/TempPath.h"

namespace registry {

namespace {

constexpr char kFileName[] = "/registry.json";
constexpr char kLineTextName[] = "/registry.txt";
constexpr char kLockName[] = "/registry.lock";
// A writer holds the lock for one read and one write of the file; a lock held
// much longer belongs to a process that is stuck, and the write fails.
constexpr auto kLockWait = std::chrono::seconds(5);

// A full disk, a used-up quota and a file over the size limit all answer as a full disk; every
// other errno answers as denied access.
LONG errorOf(int error) {
  return error == ENOSPC || error == EDQUOT || error == EFBIG ? ERROR_DISK_FULL : ERROR_ACCESS_DENIED;
}

// An exclusive lock on the store's lock file while it lives.
class FileLock {
 public:
  explicit FileLock(const std::string& path) {
    m_fd = winfs::OpenRegularFile(path, O_RDWR | O_CREAT | O_NOFOLLOW, 0600);
    if (m_fd < 0) {
      m_error = errorOf(errno);
      return;
    }
    const auto deadline = std::chrono::steady_clock::now() + kLockWait;
    auto pause = std::chrono::microseconds(200);
    // The lock is tried without blocking so that the deadline can be checked between tries. The
    // pause doubles from 200 microseconds while it is under 5 ms: 200, 400, 800, 1600, 3200, then
    // 6400 for the rest.
    while (flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
      if (errno != EWOULDBLOCK && errno != EINTR) {
        m_error = ERROR_ACCESS_DENIED;
        return;
      }
      if (std::chrono::steady_clock::now() >= deadline) {
        m_error = ERROR_LOCK_VIOLATION;
        return;
      }
      std::this_thread::sleep_for(pause);
      if (pause < std::chrono::milliseconds(5)) pause *= 2;
    }
    m_error = ERROR_SUCCESS;
  }
  ~FileLock() {
    if (m_fd >= 0) close(m_fd);  // closing releases the lock
  }
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  LONG Error() const { return m_error; }

 private:
  int m_fd = -1;
  LONG m_error = ERROR_ACCESS_DENIED;
};

// Makes every missing folder of the path (mode 0700).
void makeFolders(const std::string& folder) {
  // The search starts at 1 to skip the leading slash: "/a/b" makes "/a", then "/a/b" when no slash
  // is left. Results of mkdir are ignored because most folders exist already; a folder that could
  // not be made shows up when the lock file is opened in it.
  for (std::size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
    mkdir(folder.substr(0, slash).c_str(), 0700);
    if (slash == std::string::npos) return;
  }
}

bool writeAll(int fd, const std::string& text) {
  for (std::size_t done = 0; done < text.size();) {
    ssize_t n = write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    // A write may take only part of the text, so the loop goes on from "done"; zero bytes written
    // counts as failure, or the loop might not end.
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

bool readAll(int fd, std::string& text) {
  char buffer[65536];
  for (;;) {
    ssize_t n = read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) return true;
    text.append(buffer, static_cast<std::size_t>(n));
  }
}

}  // namespace

bool Store::FileId::operator==(const FileId& other) const {
  // Two absent files are equal, so a store that found no file does not reread until one appears.
  if (!exists || !other.exists) return exists == other.exists;
  return device == other.device && inode == other.inode && size == other.size &&
         modified.tv_sec == other.modified.tv_sec && modified.tv_nsec == other.modified.tv_nsec &&
         changed.tv_sec == other.changed.tv_sec && changed.tv_nsec == other.changed.tv_nsec;
}

namespace {
Store::FileId idOf(const struct stat& info) {
  Store::FileId id;
  id.exists = true;
  id.device = info.st_dev;
  id.inode = info.st_ino;
  id.size = info.st_size;
  id.modified = info.st_mtim;
  id.changed = info.st_ctim;
  return id;
}
}  // namespace

Store::Store() : m_root(std::make_unique<Key>()) {}

Store::~Store() {
  // Pending() is also true while a move to JSON is unwritten, so that is tried once more here.
  if (Pending()) Write();
  if (m_heldFd >= 0) close(m_heldFd);
}

std::string Store::folder() const {
  if (m_folder) return *m_folder;
  // A relative or empty variable is passed over: XDG_CONFIG_HOME=conf falls through to HOME.
  if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && *config == '/')
    return std::string(config) + "/qlx";
  if (const char* home = std::getenv("HOME"); home && *home == '/') return std::string(home) + "/.config/qlx";
  return "/tmp/qlx-" + std::to_string(getuid()) + "-config";
}

// Must make the same tests as folder(); if they differ, the folder in /tmp could be used without
// the check for a private one.
bool Store::isFallback() const {
  if (m_folder) return false;
  const char* config = std::getenv("XDG_CONFIG_HOME");
  const char* home = std::getenv("HOME");
  return !(config && *config == '/') && !(home && *home == '/');
}

std::string Store::FilePath() const { return folder() + kFileName; }

// The fallback folder lies in a place every user may write, so it is used only
// when it is this user's private folder; nothing is read from it otherwise.
LONG Store::checkFolder(bool create) const {
  std::string path = folder();
  if (isFallback()) {
    struct stat info {};
    // Reading does not create the folder; an absent one simply holds no file.
    if (!create && lstat(path.c_str(), &info) != 0 && errno == ENOENT) return ERROR_SUCCESS;
    return winpath::EnsurePrivateFolder(path) ? ERROR_SUCCESS : ERROR_ACCESS_DENIED;
  }
  if (create) makeFolders(path);
  return ERROR_SUCCESS;
}

Store::Read Store::readFile(const std::string& path, bool json, std::unique_ptr<Key>& tree, int& fd,
                            FileId& id) const {
  fd = winfs::OpenRegularFile(path, O_RDONLY);
  if (fd < 0) return errno == ENOENT || errno == ENOTDIR ? Read::Missing : Read::Damaged;
  struct stat info {};
  std::string text;
  // The descriptor stays open on every return after the open, Damaged included, and the caller
  // closes it or hands it to install. The id comes from before the read, so a write during the
  // read can still show as a change later.
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || !readAll(fd, text)) return Read::Damaged;
  id = idOf(info);
  tree = json ? FromJson(text) : FromLineText(text);
  return tree ? Read::Good : Read::Damaged;
}

void Store::install(std::unique_ptr<Key> tree, int fd, const FileId& id) {
  // Takes over fd, which may be -1. The old descriptor is closed only after the new file was
  // opened, so the new file cannot have got the old one's inode number.
  m_root = tree ? std::move(tree) : std::make_unique<Key>();
  for (const Change& change : m_pending) Apply(*m_root, change);
  ++m_generation;
  if (m_heldFd >= 0) close(m_heldFd);
  m_heldFd = fd;
  m_held = id;
}

// Brings the tree to what the file holds (and the kept changes on it) when
// the file is not the one last read or written. Moving a damaged file aside
// and moving the line-based file to JSON happen under the lock only.
LONG Store::sync(bool locked) {
  const std::string path = FilePath();
  if (m_loaded) {
    struct stat info {};
    // A failed stat gives the id of an absent file, which matches m_held if there was none before.
    FileId now = stat(path.c_str(), &info) == 0 ? idOf(info) : FileId{};
    if (now == m_held) return ERROR_SUCCESS;
  }
  std::unique_ptr<Key> tree;
  int fd = -1;
  FileId id;
  Read read = readFile(path, true, tree, fd, id);
  const std::string lineText = folder() + kLineTextName;
  if (read == Read::Missing && access(lineText.c_str(), F_OK) != 0) read = Read::Good;  // no file yet: empty
  if (read == Read::Good) {
    install(std::move(tree), fd, id);
    return ERROR_SUCCESS;
  }
  if (fd >= 0) close(fd);
  if (!locked) {
    FileLock lock(folder() + kLockName);
    if (lock.Error() != ERROR_SUCCESS) return lock.Error();
    // Everything is read again under the lock, because another process may have repaired or moved
    // the files in the meantime.
    return sync(true);
  }
  if (read == Read::Damaged)
    if (LONG error = moveAside(path); error != ERROR_SUCCESS) return error;
  read = readFile(lineText, false, tree, fd, id);
  if (read == Read::Damaged) {
    if (fd >= 0) close(fd);
    if (LONG error = moveAside(lineText); error != ERROR_SUCCESS) return error;
  } else if (read == Read::Good) {
    // Only registry.json is held open. At this point it does not exist, so the tree is installed
    // with an absent id.
    close(fd);
    m_migrate = true;
  }
  install(std::move(tree), -1, FileId{});
  if (m_migrate) writeLocked();  // when it fails, the next write tries again
  return ERROR_SUCCESS;
}

LONG Store::moveAside(const std::string& path) const {
  std::string aside = path + ".damaged";
  struct stat info {};
  // rename would silently replace an existing file, so a free name is looked for first. lstat also
  // counts a dangling link as taken.
  for (int n = 1; lstat(aside.c_str(), &info) == 0; ++n) aside = path + ".damaged." + std::to_string(n);
  return std::rename(path.c_str(), aside.c_str()) == 0 ? ERROR_SUCCESS : errorOf(errno);
}

LONG Store::writeLocked() {
  std::string text = ToJson(*m_root);
  if (text.empty()) return ERROR_NOT_ENOUGH_MEMORY;
  const std::string path = FilePath();
  // The temporary file lies in the same folder because rename cannot cross file systems.
  std::string temp = path + ".XXXXXX";
  int fd = mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) return errorOf(errno);
  struct stat info {};
  // The data is synced before the rename, or a crash could leave the final name on an incomplete
  // file.
  bool ok = writeAll(fd, text) && fsync(fd) == 0;
  int error = errno;
  if (ok && std::rename(temp.c_str(), path.c_str()) != 0) {
    ok = false;
    error = errno;
  }
  // The id is taken after the rename, which may change the file's change time; an earlier one
  // would make the next sync reread our own file.
  if (!ok || fstat(fd, &info) != 0) {
    close(fd);
    unlink(temp.c_str());
    return errorOf(error);
  }
  if (int dir = open(folder().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
    fsync(dir);  // the rename itself reaches the disk
    close(dir);
  }
  if (m_heldFd >= 0) close(m_heldFd);
  m_heldFd = fd;
  m_held = idOf(info);
  if (m_migrate) {
    // Removed only once the JSON is in place. A crash in between leaves both files, and sync reads
    // the JSON first.
    unlink((folder() + kLineTextName).c_str());
    m_migrate = false;
  }
  return ERROR_SUCCESS;
}

void Store::rollBack(bool locked) {
  m_pending.clear();
  // Forces a reread even when the file is unchanged, since the tree in memory still shows the
  // dropped changes.
  m_loaded = false;
  // If that fails too, the tree is empty with an absent id, so a later sync reads the file again
  // if it exists.
  if (sync(locked) != ERROR_SUCCESS) install(nullptr, -1, FileId{});
  m_loaded = true;
}

LONG Store::Open() {
  if (m_loaded) return ERROR_SUCCESS;
  LONG error = checkFolder(false);
  if (error == ERROR_SUCCESS) error = sync(false);
  // A failed open leaves the store unloaded, and the next call tries again.
  m_loaded = error == ERROR_SUCCESS;
  return error;
}

void Store::Make(Change change) {
  // Applied before the move, which may empty the change.
  Apply(*m_root, change);
  m_pending.push_back(std::move(change));
}

LONG Store::Write() {
  if (!Pending()) return ERROR_SUCCESS;
  LONG error = checkFolder(true);
  if (error != ERROR_SUCCESS) {  // nothing from that folder can be trusted
    Forget();
    return error;
  }
  FileLock lock(folder() + kLockName);
  error = lock.Error();
  // If we keep X=1 and another process has written Y=2, this loads Y=2 and sets X=1 on it, so the
  // write below holds both.
  if (error == ERROR_SUCCESS) error = sync(true);
  if (error == ERROR_SUCCESS) error = writeLocked();
  if (error != ERROR_SUCCESS) {
    rollBack(lock.Error() == ERROR_SUCCESS);
    return error;
  }
  m_pending.clear();
  return ERROR_SUCCESS;
}

void Store::Refresh() {
  // A failed sync returns before install, so the old tree stays in use.
  if (m_loaded && !Pending() && checkFolder(false) == ERROR_SUCCESS) sync(false);
}

void Store::Forget() {
  m_pending.clear();
  // registry.txt is still on disk in this case, so the next Open finds it again.
  m_migrate = false;
  m_loaded = false;
  install(nullptr, -1, FileId{});
}

void Store::SetFolder(std::optional<std::string> linuxFolder) {
  // Comes first so that changes meant for the old folder are not written to the new one.
  Forget();
  m_folder = std::move(linuxFolder);
}

Store& TheStore() {
  static Store store;
  return store;
}

}  // namespace registry
