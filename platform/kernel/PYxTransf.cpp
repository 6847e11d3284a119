#include "platform/kernel/PYxTransf.h"

namespace pyx {

transf make_transf(const HyGeMatrix3d& matrix) {
  // Row vectors: the kernel's matrix is the transpose of the host's 3 x 3 part.
  transf result;
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) result.affine[row][column] = matrix(column, row);
    result.translation[row] = matrix(row, 3);
  }
  return result;
}

}  // namespace pyx
