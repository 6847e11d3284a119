#pragma once
// QLxSTLUtil::ProducingSTLFlag: a scope guard that marks, process-wide, that
// an STL file is being produced; IsOn() answers whether any guard is alive.
// Guards may nest: the flag stays on until the last live guard ends. One
// translation at a time uses it (the count is not synchronised).
namespace QLxSTLUtil {

class ProducingSTLFlag {
 public:
  ProducingSTLFlag();
  ProducingSTLFlag(const ProducingSTLFlag&) = delete;
  ProducingSTLFlag& operator=(const ProducingSTLFlag&) = delete;
  ~ProducingSTLFlag();

  static bool IsOn();
};

}  // namespace QLxSTLUtil
