#pragma once
// Test controls of the MFC stand-in (platform/mfc): dialogs, their controls
// and message boxes. Files held open by another process: WinControls.h.
//  1. CDialog dialog; standin::PlaceDialog(&dialog, {300, 200}) puts its client
//     area on the screen (it starts at (200, 120));
//  2. standin::AddDialogControl(&dialog, 1001, {10, 20, 110, 40}) adds a control
//     with its rectangle in the dialog's client coordinates;
//  3. after the library ran: ControlRect(&dialog, 1001), InvalidateCount(control),
//     the journal ("MoveWindow ...", "Invalidate ...") and ShownMessageBoxes().
#include <string>
#include <vector>

#include "platform/mfc/CDialog.h"
#include "platform/win/WinGeometry.h"

namespace standin {

void PlaceDialog(CWnd* dialog, POINT clientOriginOnScreen);
// The new control, owned by the dialog; an earlier control of that id is replaced.
CWnd* AddDialogControl(CWnd* dialog, int id, RECT rectInClient);
// The control's rectangle in the dialog's client coordinates ({0,0,0,0} when the
// dialog has no such control).
RECT ControlRect(const CWnd* dialog, int id);
int InvalidateCount(const CWnd* window);

struct ShownMessageBox {
  std::wstring text;
  unsigned int type;
};
const std::vector<ShownMessageBox>& ShownMessageBoxes();
// The button every later AfxMessageBox answers with (IDOK until reset).
void SetMessageBoxAnswer(int answer);

}  // namespace standin
