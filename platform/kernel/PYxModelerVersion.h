#pragma once
// The solid-modeling kernel's version: Current() is the running kernel's,
// GetQBLMajorVersion its major release number.
#include <cstdint>

namespace pyx {

class PYxModelerVersion {
 public:
  static PYxModelerVersion Current() { return PYxModelerVersion(33); }
  std::int32_t GetQBLMajorVersion() const { return m_major; }

 private:
  explicit PYxModelerVersion(std::int32_t major) : m_major(major) {}
  std::int32_t m_major;
};

}  // namespace pyx
