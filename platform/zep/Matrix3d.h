#pragma once
// The framework's 3D transform: a 4 x 4 matrix that maps a point p (a column
// vector) to M * (p, 1); entry (row, column) counts from 0 and the translation
// is column 3. A new matrix is the identity. SetHomogeneousTransf copies the
// sixteen entries of a host matrix, which has the same layout.
#include "platform/hyge/HyGeMatrix3d.h"

namespace ZEP {

class Matrix3d {
 public:
  Matrix3d() {
    for (int row = 0; row < 4; ++row)
      for (int column = 0; column < 4; ++column) m_entry[row][column] = row == column ? 1.0 : 0.0;
  }

  double Get(int row, int column) const { return m_entry[row][column]; }
  void Set(int row, int column, double value) { m_entry[row][column] = value; }
  void SetHomogeneousTransf(const HyGeMatrix3d& matrix) {
    for (int row = 0; row < 4; ++row)
      for (int column = 0; column < 4; ++column) m_entry[row][column] = matrix(row, column);
  }

 private:
  double m_entry[4][4];
};

}  // namespace ZEP
