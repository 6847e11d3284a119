#pragma once
// MFC's window, without a real window behind it: nothing is ever shown. A window
// has a rectangle and may own child windows (a dialog's controls) by id.
//  - A child's rectangle is kept in its parent's client coordinates; a window
//    without a parent is placed on the screen, its client area starting at a
//    screen point (standin::PlaceDialog; a fixed default otherwise).
//  - GetWindowRect answers screen coordinates; ScreenToClient and ClientToScreen
//    convert with this window's client origin; MoveWindow takes a child's new
//    rectangle in its parent's client coordinates.
//  - MoveWindow and Invalidate are journalled ("MoveWindow 1001 (10,30,110,50)
//    repaint", "Invalidate 1001") and counted (standin::InvalidateCount).
// Controls are added by the test controls (standin::AddDialogControl).
#include <map>
#include <memory>

#include "platform/win/WinGeometry.h"
#include "platform/win/WinTypes.h"

namespace standin::detail {
struct WindowAccess;
}

class CWnd {
 public:
  CWnd() = default;
  virtual ~CWnd();
  CWnd(const CWnd&) = delete;
  CWnd& operator=(const CWnd&) = delete;

  // The child control of that id; null when there is none.
  CWnd* GetDlgItem(int id) const;
  int GetDlgCtrlID() const { return m_id; }
  CWnd* GetParent() const { return m_parent; }

  void GetWindowRect(LPRECT rect) const;
  void ScreenToClient(LPRECT rect) const;
  void ScreenToClient(LPPOINT point) const;
  void ClientToScreen(LPRECT rect) const;
  void MoveWindow(int x, int y, int width, int height, BOOL repaint = TRUE);
  void MoveWindow(LPCRECT rect, BOOL repaint = TRUE);
  void Invalidate(BOOL erase = TRUE);

 private:
  friend struct standin::detail::WindowAccess;

  // The screen position of the client area's top left corner.
  POINT ClientOrigin() const;

  CWnd* m_parent = nullptr;
  int m_id = 0;
  RECT m_rect{0, 0, 0, 0};         // a child's, in the parent's client coordinates
  POINT m_screenOrigin{200, 120};  // a top-level window's client origin
  int m_invalidated = 0;
  std::map<int, std::unique_ptr<CWnd>> m_children;
};
