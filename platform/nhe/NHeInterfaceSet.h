#pragma once
// The interface set of a stored object: that of the open document whose
// database holds it (KJxDocUtil::DocumentOf); null for null or an object of
// no open document.
class NHeIDed;
namespace YKx {
class InterfaceSet;
}

namespace NHe {
YKx::InterfaceSet* InterfaceSet(const NHeIDed* object);
}  // namespace NHe
