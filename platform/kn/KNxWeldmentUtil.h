#pragma once
// The design-data library's weldment helpers. GetWeldbeadComponent gives the
// weldbead of a weldment assembly (empty for an empty reference or an
// assembly that is no weldment; a test gives one, standin::SetWeldbead).
#include "platform/kn/KNxAssembly.h"
#include "platform/kn/KNxWeldbead.h"
#include "platform/nhe/NHeRef.h"

namespace KNxWeldmentUtil {
NHeRef<KNxWeldbead> GetWeldbeadComponent(const NHeRef<KNxAssembly>& assembly);
}  // namespace KNxWeldmentUtil
