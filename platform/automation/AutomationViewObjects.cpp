// The stand-in's views and camera: every call is journaled with its values
// and can be made to fail; nothing is drawn.
#include "platform/automation/AutomationCalls.h"
#include "platform/automation/AutomationObjects.h"
#include "platform/standin/FailurePoint.h"

using automation_detail::Call;
using automation_detail::HandOut;
using automation_detail::Text;

namespace {

const standin::detail::FailurePoint g_viewFails{
    "Views::get_Count",      "Views::get_Item",       "View::Activate",
    "View::get_Camera",      "View::Update",          "View::SetCurrentAsHome",
    "Camera::put_Eye",       "Camera::put_Target",    "Camera::put_UpVector",
    "Camera::put_ViewOrientationType", "Camera::ApplyWithoutTransition", "Camera::Apply"};

// Accepts null, so a setter given no object still leaves a journal entry, reading "null".
// Otherwise the coordinates are read through the interface, and since the text is built before the
// setter's Call, the entries of those reads come ahead of the setter's own.
std::string CoordinatesText(YKxAutomationCoordinates* value) {
  if (!value) return "null";
  HyGeVector3d v;
  value->get_X(&v.x);
  value->get_Y(&v.y);
  value->get_Z(&v.z);
  return Text(v);
}

// Keeps no state: the values exist only in the journal, and Apply succeeds or fails without regard
// to earlier setters.
class CameraObject : public AutomationObject<YKxAutomationCamera> {
 public:
  HRESULT put_Eye(YKxAutomationPoint* eye) override { return Call("Camera::put_Eye", CoordinatesText(eye)); }
  HRESULT put_Target(YKxAutomationPoint* target) override {
    return Call("Camera::put_Target", CoordinatesText(target));
  }
  HRESULT put_UpVector(YKxAutomationUnitVector* up) override {
    return Call("Camera::put_UpVector", CoordinatesText(up));
  }
  HRESULT put_ViewOrientationType(LONG orientation) override {
    return Call("Camera::put_ViewOrientationType", std::to_string(orientation));
  }
  HRESULT ApplyWithoutTransition() override { return Call("Camera::ApplyWithoutTransition"); }
  HRESULT Apply() override { return Call("Camera::Apply"); }
};

class ViewObject : public AutomationObject<YKxAutomationView> {
 public:
  HRESULT Activate() override { return Call("View::Activate"); }
  HRESULT get_Camera(YKxAutomationCamera** camera) override {
    if (!camera) return E_POINTER;
    *camera = nullptr;
    if (HRESULT hr = Call("View::get_Camera"); FAILED(hr)) return hr;
    // Each call makes a new camera, so two get_Camera calls on one view return different objects
    // and pointer comparison tells nothing about the view.
    return HandOut(new CameraObject, camera);
  }
  HRESULT Update() override { return Call("View::Update"); }
  HRESULT SetCurrentAsHome(VARIANT_BOOL fitToView) override {
    // VARIANT_BOOL is a short integer, so the journal shows -1 for VARIANT_TRUE and 0 for
    // VARIANT_FALSE, not words.
    return Call("View::SetCurrentAsHome", std::to_string(fitToView));
  }
};

// Presents exactly one view; get_Count and the index test in get_Item both state that number and
// have to change together.
class ViewsObject : public AutomationObject<YKxAutomationViews> {
 public:
  HRESULT get_Count(LONG* count) override {
    if (!count) return E_POINTER;
    if (HRESULT hr = Call("Views::get_Count"); FAILED(hr)) return hr;
    *count = 1;
    return S_OK;
  }
  HRESULT get_Item(LONG index, YKxAutomationView** view) override {
    if (!view) return E_POINTER;
    *view = nullptr;
    // The index is journaled before it is checked, so get_Item(2) leaves an entry with 2 and then
    // returns DISP_E_BADINDEX with a null view.
    if (HRESULT hr = Call("Views::get_Item", std::to_string(index)); FAILED(hr)) return hr;
    if (index != 1) return DISP_E_BADINDEX;
    return HandOut(new ViewObject, view);
  }
};

}  // namespace

YKxAutomationViews* NewAutomationViews() { return new ViewsObject; }
