#pragma once
// The kernel's entity base and attribute base. Every entity gets a tag from one
// process-wide counter (1, 2, ...; never reused, copies get new tags), knows its
// owner (the entity one level up the topology, null for a body), its partition
// and an ordered list of attributes that it owns.
//
// Attributes are kept in the order they were attached; a copy of an entity gets
// copies of all of them (ATTRIB::Clone). The kinds (data-exchange ids, named
// attributes, colours, ...) live in their own headers.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

class PYxPartition;

class ATTRIB {
 public:
  virtual ~ATTRIB() = default;
  virtual std::unique_ptr<ATTRIB> Clone() const = 0;
  // One line of the saved text form: the kind and its values.
  virtual std::string SaveText() const = 0;
};

class ENTITY {
 public:
  ENTITY();
  // A copy: a new tag and copies of the attributes; owner and partition are
  // the copier's to set.
  ENTITY(const ENTITY& other);
  ENTITY& operator=(const ENTITY&) = delete;
  virtual ~ENTITY();
  // Entities are drawn in creation order from the small-block pool, so a body's
  // entities made one after another lie together.
  static void* operator new(std::size_t bytes);
  static void operator delete(void* memory, std::size_t bytes) noexcept;

  int tag() const { return m_tag; }
  // "body", "lump", "shell", "face", "loop", "coedge", "edge", "vertex".
  virtual const char* kind() const = 0;

  ENTITY* owner() const { return m_owner; }
  void set_owner(ENTITY* owner) { m_owner = owner; }
  PYxPartition* partition() const { return m_partition; }
  void set_partition(PYxPartition* partition) { m_partition = partition; }

  std::vector<std::unique_ptr<ATTRIB>>& attributes() { return m_attributes; }
  const std::vector<std::unique_ptr<ATTRIB>>& attributes() const { return m_attributes; }
  void add_attribute(std::unique_ptr<ATTRIB> attribute) { m_attributes.push_back(std::move(attribute)); }
  // The attributes of kind T, in order.
  template <class T>
  std::vector<T*> attributes_of() const {
    std::vector<T*> found;
    for (const auto& attribute : m_attributes)
      if (auto* typed = dynamic_cast<T*>(attribute.get())) found.push_back(typed);
    return found;
  }
  // Removes every attribute of kind T; the number removed.
  template <class T>
  int remove_attributes() {
    int removed = 0;
    for (auto it = m_attributes.begin(); it != m_attributes.end();) {
      if (dynamic_cast<T*>(it->get())) {
        it = m_attributes.erase(it);
        ++removed;
      } else {
        ++it;
      }
    }
    return removed;
  }

 private:
  int m_tag;
  ENTITY* m_owner = nullptr;
  PYxPartition* m_partition = nullptr;
  std::vector<std::unique_ptr<ATTRIB>> m_attributes;
};
