/*
 * Answers window geometry by arithmetic on stored rectangles. The conversions rest on
 * ClientOrigin, which climbs the parents to a screen point, so moving a parent shifts its
 * descendants on the screen without touching their own rectangles. MoveWindow and Invalidate
 * change the stored state first and then journal the call.
 */
#include "platform/mfc/CWnd.h"

#include <string>

#include "platform/standin/Controls.h"

CWnd::~CWnd() = default;

CWnd* CWnd::GetDlgItem(int id) const {
  auto it = m_children.find(id);
  return it == m_children.end() ? nullptr : it->second.get();
}

// Recursive: in a parent at the default (200,120), a child whose rectangle starts at (10,30) has
// its origin at (210,150).
POINT CWnd::ClientOrigin() const {
  if (!m_parent) return m_screenOrigin;
  POINT parent = m_parent->ClientOrigin();
  return {parent.x + m_rect.left, parent.y + m_rect.top};
}

void CWnd::GetWindowRect(LPRECT rect) const {
  if (!rect) return;
  POINT origin = ClientOrigin();
  LONG width = m_rect.right - m_rect.left;
  LONG height = m_rect.bottom - m_rect.top;
  *rect = {origin.x, origin.y, origin.x + width, origin.y + height};
}

void CWnd::ScreenToClient(LPRECT rect) const {
  if (!rect) return;
  POINT origin = ClientOrigin();
  *rect = {rect->left - origin.x, rect->top - origin.y, rect->right - origin.x,
           rect->bottom - origin.y};
}

void CWnd::ScreenToClient(LPPOINT point) const {
  if (!point) return;
  POINT origin = ClientOrigin();
  *point = {point->x - origin.x, point->y - origin.y};
}

void CWnd::ClientToScreen(LPRECT rect) const {
  if (!rect) return;
  POINT origin = ClientOrigin();
  *rect = {rect->left + origin.x, rect->top + origin.y, rect->right + origin.x,
           rect->bottom + origin.y};
}

void CWnd::MoveWindow(int x, int y, int width, int height, BOOL repaint) {
  RECT rect{x, y, x + width, y + height};
  MoveWindow(&rect, repaint);
}

void CWnd::MoveWindow(LPCRECT rect, BOOL repaint) {
  if (!rect) return;
  if (m_parent) {
    m_rect = *rect;
  } else {
    // Without a parent the position lives in m_screenOrigin and m_rect keeps only the size:
    // (50,60,250,160) becomes origin (50,60) and rectangle (0,0,200,100).
    m_screenOrigin = {rect->left, rect->top};
    m_rect = {0, 0, rect->right - rect->left, rect->bottom - rect->top};
  }
  standin::detail::Record("MoveWindow " + std::to_string(m_id) + " (" + std::to_string(rect->left) +
                          "," + std::to_string(rect->top) + "," + std::to_string(rect->right) + "," +
                          std::to_string(rect->bottom) + ")" + (repaint ? " repaint" : ""));
}

void CWnd::Invalidate(BOOL /*erase*/) {
  ++m_invalidated;
  standin::detail::Record("Invalidate " + std::to_string(m_id));
}
