#pragma once
// Base of the model's geometric objects: an object with a placement, units
// and visibility.
#include "platform/zep/IObject.h"
#include "platform/zep/ITransformable.h"
#include "platform/zep/IUnit.h"
#include "platform/zep/IVisible.h"

namespace ZEP {

class IGeometry : public IObject, public ITransformable, public IUnit, public IVisible {};

}  // namespace ZEP
