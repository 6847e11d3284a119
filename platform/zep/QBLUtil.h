#pragma once
// The framework's bridge to the modeling kernel (QBL): conversions between the
// kernel's values and the framework's.
#include "platform/kernel/PYxTransf.h"
#include "platform/zep/Matrix3d.h"

namespace ZEP::QBLUtil {

// The framework matrix that moves points as the kernel transform does (an
// affine matrix: last row 0 0 0 1).
Matrix3d ConvertQBLTransfToZEPTransf(const pyx::transf& transform);

}  // namespace ZEP::QBLUtil
