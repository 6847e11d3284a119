/*
 * Keeps the recorded boxes and the preset answer in one shared state, which the reset hook
 * replaces with an empty list and IDOK.
 */
#include "platform/mfc/AfxMessageBox.h"

#include <vector>

#include "platform/standin/Controls.h"
#include "platform/standin/MfcControls.h"

namespace {

struct MessageBoxes {
  std::vector<standin::ShownMessageBox> shown;
  int answer = IDOK;
};

// A function-local static exists from its first use, whatever the order of static initialization.
MessageBoxes& boxes() {
  static MessageBoxes b;
  return b;
}

standin::detail::ResetHook g_reset([] { boxes() = MessageBoxes(); });

}  // namespace

int AfxMessageBox(LPCTSTR text, UINT type, UINT /*helpId*/) {
  standin::detail::Record("AfxMessageBox");
  boxes().shown.push_back({text ? text : L"", type});
  return boxes().answer;
}

namespace standin {
const std::vector<ShownMessageBox>& ShownMessageBoxes() { return boxes().shown; }
void SetMessageBoxAnswer(int answer) { boxes().answer = answer; }
}  // namespace standin
