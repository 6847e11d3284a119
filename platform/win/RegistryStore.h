#pragma once
// The current user's registry store: the key tree in memory and the per-user
// file it comes from (registry.json in $XDG_CONFIG_HOME/qlx, ~/.config/qlx, or,
// without either variable, the private folder /tmp/qlx-<uid>-config, refused
// unless it is a folder of this user that nobody else may use).
//
// Open() reads the file on first use. Make() changes the tree at once and
// keeps the change until Write() puts it in the file: under an exclusive lock
// on registry.lock, the file is read again when another process replaced it
// and the kept changes are made again on what it holds, then the whole tree
// goes to a temporary file of a unique name, is synced and renamed over the
// file. So every process's changes survive, and readers never see half a
// file. When writing fails the kept changes are dropped and the tree is again
// what the file holds; Write answers the error. Changes still kept when the
// store ends (the process exits) are written then.
// A damaged file, or one deeper than a tree may be, reads as empty after it is
// moved aside under a name of its own (registry.json.damaged, then .damaged.1,
// ...). A file of the first line-based form (registry.txt) is read once and
// written again as JSON. One thread uses the store.
#include <sys/types.h>

#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/win/Registry.h"
#include "platform/win/RegistryTree.h"

namespace registry {

class Store {
 public:
  Store();
  ~Store();
  Store(const Store&) = delete;
  Store& operator=(const Store&) = delete;

  // ERROR_SUCCESS once the tree is read; an error while the store may not be used.
  LONG Open();
  Key& Root() { return *m_root; }
  // Changes whenever the tree is replaced; pointers into the tree hold until then.
  unsigned long Generation() const { return m_generation; }

  void Make(Change change);
  bool Pending() const { return !m_pending.empty() || m_migrate; }
  LONG Write();
  // Reads the file again when another process replaced it and nothing is kept.
  void Refresh();
  // Drops the tree and every kept change without writing.
  void Forget();

  void SetFolder(std::optional<std::string> linuxFolder);
  std::string FilePath() const;

  // Which file sits at a path: two reads of the same id saw the same text.
  struct FileId {
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{}, changed{};
    bool operator==(const FileId& other) const;
  };

 private:
  enum class Read { Missing, Good, Damaged };

  std::string folder() const;
  bool isFallback() const;
  LONG checkFolder(bool create) const;
  Read readFile(const std::string& path, bool json, std::unique_ptr<Key>& tree, int& fd, FileId& id) const;
  LONG sync(bool locked);
  void install(std::unique_ptr<Key> tree, int fd, const FileId& id);
  LONG moveAside(const std::string& path) const;
  LONG writeLocked();
  void rollBack(bool locked);

  std::unique_ptr<Key> m_root;
  unsigned long m_generation = 0;
  std::vector<Change> m_pending;
  bool m_loaded = false;
  bool m_migrate = false;  // the tree came from registry.txt and is not yet in registry.json
  std::optional<std::string> m_folder;
  int m_heldFd = -1;  // the file last read or written, held so its inode is not reused
  FileId m_held;
};

Store& TheStore();

}  // namespace registry
