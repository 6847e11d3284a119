#pragma once
// Base of the library's intrusively counted objects (exporters that translators
// derive from). The count starts at 0 and nobody owns a new object until a
// SmartPtr takes it; the SmartPtr that drops the last reference deletes it.
// DecRef never deletes. The count is a plain integer: one thread at a time.
#include <cstdint>

class QLxCountedObj {
 public:
  QLxCountedObj() = default;
  QLxCountedObj(const QLxCountedObj&) = delete;
  QLxCountedObj& operator=(const QLxCountedObj&) = delete;
  virtual ~QLxCountedObj() = default;

  void IncRef() { ++m_refCount; }
  void DecRef() { --m_refCount; }
  bool UnReferenced() const { return m_refCount == 0; }

 private:
  std::int32_t m_refCount = 0;
};
