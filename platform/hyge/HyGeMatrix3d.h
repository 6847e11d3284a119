#pragma once
// The host geometry library's 3D transform: a 4 x 4 matrix that maps a point p
// (a column vector) to M * (p, 1). Entry (row, column) counts from 0; the
// translation is column 3 and an affine transform has the last row 0 0 0 1.
// A new matrix is the identity.

class HyGeMatrix3d {
 public:
  static const HyGeMatrix3d kIdentity;

  HyGeMatrix3d() {
    for (int row = 0; row < 4; ++row)
      for (int column = 0; column < 4; ++column) m_entry[row][column] = row == column ? 1.0 : 0.0;
  }

  double operator()(int row, int column) const { return m_entry[row][column]; }
  double& operator()(int row, int column) { return m_entry[row][column]; }
  // The product this * other: other's transform first, then this one.
  HyGeMatrix3d operator*(const HyGeMatrix3d& other) const {
    HyGeMatrix3d out;
    for (int row = 0; row < 4; ++row)
      for (int column = 0; column < 4; ++column) {
        double sum = 0.0;
        for (int k = 0; k < 4; ++k) sum += m_entry[row][k] * other.m_entry[k][column];
        out.m_entry[row][column] = sum;
      }
    return out;
  }
  static HyGeMatrix3d translation(double x, double y, double z) {
    HyGeMatrix3d out;
    out(0, 3) = x;
    out(1, 3) = y;
    out(2, 3) = z;
    return out;
  }
  friend bool operator==(const HyGeMatrix3d& a, const HyGeMatrix3d& b) {
    for (int row = 0; row < 4; ++row)
      for (int column = 0; column < 4; ++column)
        if (a.m_entry[row][column] != b.m_entry[row][column]) return false;
    return true;
  }

 private:
  double m_entry[4][4];
};

inline const HyGeMatrix3d HyGeMatrix3d::kIdentity{};
