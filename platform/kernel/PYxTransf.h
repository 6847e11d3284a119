#pragma once
// The modeling kernel's transform, in the kernel's own convention: points are
// row vectors, p' = p * affine + translation. Only affine transforms exist in
// the kernel; a matrix's last row is not carried.
#include "platform/hyge/HyGeMatrix3d.h"

namespace pyx {

struct transf {
  double affine[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  double translation[3] = {0, 0, 0};
};

// The kernel transform that moves points as the host matrix does.
transf make_transf(const HyGeMatrix3d& matrix);

}  // namespace pyx
