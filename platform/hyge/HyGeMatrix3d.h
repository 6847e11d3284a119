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
  // Entry by entry, exactly.
  friend bool operator==(const HyGeMatrix3d&, const HyGeMatrix3d&) = default;

 private:
  double m_entry[4][4];
};

inline const HyGeMatrix3d HyGeMatrix3d::kIdentity{};
