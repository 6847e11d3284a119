#pragma once
// The entries of the host's browser tree.
//   PLxEntry        the polymorphic base of every entry; callers find the kind
//                   with dynamic_cast
//   PLxFixedEntry   an entry with a fixed name (an embedded item, ...)
//   PLxFolderEntry  a folder: it owns its child entries, in order
// The stand-in host fills folders with AddChild and empties them with
// RemoveChild; callers only read them (ChildCount, Child).
#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/pl/PLxContext.h"

class PLxEntry {
 public:
  virtual ~PLxEntry() = default;
  PLxEntry(const PLxEntry&) = delete;
  PLxEntry& operator=(const PLxEntry&) = delete;

 protected:
  PLxEntry() = default;
};

class PLxFixedEntry : public PLxEntry {
 public:
  explicit PLxFixedEntry(std::wstring name) : m_name(std::move(name)) {}
  std::wstring Name(const PLxContext& context) const;

 private:
  std::wstring m_name;
};

class PLxFolderEntry : public PLxEntry {
 public:
  PLxFolderEntry() = default;

  std::size_t ChildCount() const { return m_children.size(); }
  // Null outside 0..ChildCount()-1.
  PLxEntry* Child(std::size_t index) const;

  void AddChild(std::unique_ptr<PLxEntry> child);
  // Deletes the child at index; nothing outside the range.
  void RemoveChild(std::size_t index);

 private:
  std::vector<std::unique_ptr<PLxEntry>> m_children;
};
