// The new-part set-up step of part documents and their master-view test.
#include <cstdint>
#include <map>
#include <memory>

#include "platform/standin/Controls.h"
#include "platform/standin/YkControls.h"
#include "platform/yk/KYxPartDoc.h"

namespace {

struct SetUpState {
  bool pending = false;
  // Keyed by document serial. The map owns the steps, so the reset below invalidates any pointer
  // handed out by GetNewPartSetUp.
  std::map<std::uint64_t, std::unique_ptr<KYxNewPartSetUp>> steps;
};
SetUpState& state() {
  static auto* s = new SetUpState();  // outlives module unloads
  return *s;
}
const standin::detail::ResetHook g_reset([] {
  state().pending = false;
  state().steps.clear();
});

}  // namespace

void KYxNewPartSetUp::Complete(bool flag) {
  standin::detail::Record("KYxNewPartSetUp::Complete " + standin::detail::Narrow(m_title) + (flag ? " 1" : " 0"));
  m_pending = false;
}

bool KYxPartDoc::IsActiveDVMaster() const {
  const YKxDesignViewManager* views = GetDesignViewManager();
  return !views || views->IsMasterActive();
}

KYxNewPartSetUp* KYxPartDoc::GetNewPartSetUp(bool create) {
  // Looking up adds an empty slot even without create; the answer stays null until a call with
  // create fills it.
  auto& step = state().steps[GetSerial()];
  // The pending value is copied when the step is made, so a later SetNewPartSetUpPending does not
  // alter an existing step.
  if (!step && create) step = std::make_unique<KYxNewPartSetUp>(GetTitle(), state().pending);
  return step.get();
}

namespace standin {
void SetNewPartSetUpPending(bool pending) { state().pending = pending; }
}  // namespace standin
