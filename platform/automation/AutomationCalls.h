#pragma once
// What every stand-in automation member does first: journal the call as
// "Automation <Interface::member> <values>" and answer E_FAIL when a test made
// it fail (standin::FailNext with the same name; each .cpp declares its names).
// AutomationObject<I> is the base of the stand-in's objects: called through
// the vtable, so Invoke knows no member.
#include <string>
#include <string_view>

#include "platform/com/DispatchObject.h"
#include "platform/hyge/HyGeVector3d.h"

namespace automation_detail {

HRESULT Call(std::string_view call, const std::string& values = {});
std::string Text(double x, double y, double z);
inline std::string Text(const HyGePoint3d& p) { return Text(p.x, p.y, p.z); }
inline std::string Text(const HyGeVector3d& v) { return Text(v.x, v.y, v.z); }

// Hands `object` (holding its creator's one reference) out through `out`.
template <class I, class T>
HRESULT HandOut(T* object, I** out) {
  *out = object;
  return S_OK;
}

}  // namespace automation_detail

template <class I>
class AutomationObject : public DispatchObject<I> {
 public:
  HRESULT Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override {
    return DISP_E_MEMBERNOTFOUND;
  }
};
