// The stand-in's process-wide automation application and the error manager
// it hands out.
#include "platform/automation/AutomationCalls.h"
#include "platform/automation/AutomationObjects.h"
#include "platform/com/Variant.h"
#include "platform/standin/Controls.h"
#include "platform/standin/FailurePoint.h"

using automation_detail::Call;
using automation_detail::HandOut;

namespace {

// Each string here repeats one passed to Call below, so a renamed member has to change in both
// places.
const standin::detail::FailurePoint g_applicationFails{
    "Application::QueryInterface",       "Application::get_TransientGeometry",
    "Application::get_ErrorManager",     "ErrorManager::StartMessageSection",
    "ErrorManager::AddMessage",          "ErrorManager::Show"};

// Only an empty or boolean variant is shown by content. Any other gives just its type number, so a
// VT_I4 of any value is journalled as "vt 3".
std::string VariantText(const VARIANT& value) {
  if (value.vt == VT_EMPTY) return "empty";
  if (value.vt == VT_BOOL) return value.boolVal ? "true" : "false";
  return "vt " + std::to_string(value.vt);
}

class ErrorManagerObject : public AutomationObject<YKxAutomationErrorManager> {
 public:
  HRESULT StartMessageSection() override { return Call("ErrorManager::StartMessageSection"); }
  // A null BSTR counts as an empty string and is journalled as "". The text "Bad" with a true
  // isError and an empty context ends the line with: "Bad" true empty.
  HRESULT AddMessage(BSTR text, VARIANT isError, VARIANT context) override {
    return Call("ErrorManager::AddMessage", "\"" + standin::detail::Narrow(text ? text : L"") + "\" " +
                                                VariantText(isError) + " " + VariantText(context));
  }
  // The flags are journalled as numbers, so VARIANT_TRUE appears as -1. A null shown is refused
  // before anything is journalled.
  HRESULT Show(BSTR source, VARIANT_BOOL modal, VARIANT_BOOL append, VARIANT_BOOL* shown) override {
    if (!shown) return E_POINTER;
    HRESULT hr = Call("ErrorManager::Show", "\"" + standin::detail::Narrow(source ? source : L"") + "\" " +
                                                std::to_string(modal) + " " + std::to_string(append));
    *shown = SUCCEEDED(hr) ? VARIANT_TRUE : VARIANT_FALSE;
    // By now the out value is set on failure too: VARIANT_FALSE goes with the failing result.
    return hr;
  }
};

class ApplicationObject : public AutomationObject<YKxAutomationApplication> {
 public:
  HRESULT QueryInterface(REFIID riid, void** object) override {
    // The order of the tests matters: only a query for the application interface with a non-null
    // out pointer reaches Call. Queries for other interfaces leave no journal line and cannot be
    // made to fail here.
    if (object && riid == uuidof<YKxAutomationApplication>() &&
        FAILED(Call("Application::QueryInterface"))) {
      *object = nullptr;
      return E_NOINTERFACE;
    }
    return AutomationObject::QueryInterface(riid, object);
  }
  HRESULT get_TransientGeometry(YKxAutomationTransientGeometry** geometry) override {
    if (!geometry) return E_POINTER;
    *geometry = nullptr;
    if (HRESULT hr = Call("Application::get_TransientGeometry"); FAILED(hr)) return hr;
    return HandOut(NewAutomationTransientGeometry(), geometry);
  }
  HRESULT get_ErrorManager(YKxAutomationErrorManager** manager) override {
    // The out pointer is cleared before Call, so a caller sees null when the member is made to
    // fail. Each success gives a new manager whose single reference belongs to the caller.
    if (!manager) return E_POINTER;
    *manager = nullptr;
    if (HRESULT hr = Call("Application::get_ErrorManager"); FAILED(hr)) return hr;
    return HandOut(new ErrorManagerObject, manager);
  }
};

}  // namespace

YKxAutomationApplication* AutomationApplicationObject() {
  // Made on the first call and not deleted here. The static keeps the creator's reference and the
  // pointer goes out without a new one, so a caller that will release it must AddRef first.
  static ApplicationObject* const application = new ApplicationObject;
  return application;
}

YKxAutomationErrorManager* NewAutomationErrorManager() { return new ErrorManagerObject; }
