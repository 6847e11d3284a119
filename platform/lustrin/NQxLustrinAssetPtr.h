#pragma once
// A handle to an instance of the asset library's appearance assets. A small
// value: it names the instance by a process-wide id (0 for none), and copies
// name the same instance. What an instance holds is read and changed through
// NQxLustrinUtil; test controls make instances (platform/standin/LustrinControls.h).
// A handle whose instance is gone (standin::Reset) behaves as none.
#include <cstdint>

class NQxLustrinAssetPtr {
 public:
  NQxLustrinAssetPtr() = default;
  explicit NQxLustrinAssetPtr(std::uint64_t id) : m_id(id) {}

  std::uint64_t GetId() const { return m_id; }
  bool IsNull() const { return m_id == 0; }
  explicit operator bool() const { return m_id != 0; }

  friend bool operator==(const NQxLustrinAssetPtr&, const NQxLustrinAssetPtr&) = default;

 private:
  std::uint64_t m_id = 0;
};
