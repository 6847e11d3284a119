#include "platform/zep/QBLUtil.h"

namespace ZEP::QBLUtil {

Matrix3d ConvertQBLTransfToZEPTransf(const pyx::transf& transform) {
  // Column vectors here, row vectors in the kernel: transpose the 3 x 3 part.
  Matrix3d matrix;
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) matrix.Set(row, column, transform.affine[column][row]);
    matrix.Set(row, 3, transform.translation[row]);
  }
  return matrix;
}

}  // namespace ZEP::QBLUtil
