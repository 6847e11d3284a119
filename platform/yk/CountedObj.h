#pragma once
// The host's base of intrusively counted objects (proxies the host holds while
// it needs them). The count starts at 0; AddRef and Release count, Release
// answers the count left and never deletes: the holder deletes the object
// through this base when it lets go of the last reference.
#include <cstdint>

class CountedObj {
 public:
  CountedObj() = default;
  CountedObj(const CountedObj&) = delete;
  CountedObj& operator=(const CountedObj&) = delete;
  virtual ~CountedObj() = default;

  void AddRef() { ++m_count; }
  std::int32_t Release() { return --m_count; }
  std::int32_t Count() const { return m_count; }

 private:
  std::int32_t m_count = 0;
};
