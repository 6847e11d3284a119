#pragma once
// An object of the model that may carry a placement. Transform answers the
// object's matrix, owned by the object, or null for no placement (the
// identity; the base answer).
namespace ZEP {

class Matrix3d;

class ITransformable {
 public:
  virtual ~ITransformable();
  virtual const Matrix3d* Transform() const;
};

}  // namespace ZEP
