#pragma once
// The modeling library's entry points. GetAssembly gives the modeling assembly
// of an assembly document's database: empty for a database without one (a test
// gives one, standin::ModelingAssembly, and takes it away again).
#include "platform/hj/HjRxAssembly.h"
#include "platform/nhe/NHeDb.h"
#include "platform/nhe/NHeRef.h"

namespace HjRx {
NHeRef<HjRxAssembly> GetAssembly(const NHeDb* database);
}  // namespace HjRx
