/*
 * Sets up dialogs and reads back their controls by reaching into CWnd's fields through
 * WindowAccess. The public functions check for null first, since WindowAccess does not.
 */
#include "platform/standin/MfcControls.h"

#include <memory>

namespace standin::detail {

struct WindowAccess {
  static void Place(CWnd* window, POINT origin) { window->m_screenOrigin = origin; }
  static CWnd* Add(CWnd* parent, int id, RECT rect) {
    auto child = std::make_unique<CWnd>();
    child->m_parent = parent;
    child->m_id = id;
    child->m_rect = rect;
    CWnd* raw = child.get();
    // The raw pointer is taken beforehand because the move empties child. Storing under an id
    // already in use destroys the earlier control, so pointers to it must not be used afterwards.
    parent->m_children[id] = std::move(child);
    return raw;
  }
  static RECT Rect(const CWnd* window) { return window->m_rect; }
  static int Invalidated(const CWnd* window) { return window->m_invalidated; }
};

}  // namespace standin::detail

namespace standin {

using detail::WindowAccess;

void PlaceDialog(CWnd* dialog, POINT clientOriginOnScreen) {
  if (dialog) WindowAccess::Place(dialog, clientOriginOnScreen);
}

CWnd* AddDialogControl(CWnd* dialog, int id, RECT rectInClient) {
  return dialog ? WindowAccess::Add(dialog, id, rectInClient) : nullptr;
}

// A missing control and one whose rectangle is all zeros give the same answer.
RECT ControlRect(const CWnd* dialog, int id) {
  const CWnd* control = dialog ? dialog->GetDlgItem(id) : nullptr;
  return control ? WindowAccess::Rect(control) : RECT{0, 0, 0, 0};
}

int InvalidateCount(const CWnd* window) { return window ? WindowAccess::Invalidated(window) : 0; }

}  // namespace standin
