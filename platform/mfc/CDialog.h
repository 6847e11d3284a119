#pragma once
// MFC's dialog: a window whose controls are child windows found by id
// (GetDlgItem). On this platform no dialog is ever run; a test builds the
// controls it needs (standin::AddDialogControl) and reads back where they went.
#include "platform/mfc/CWnd.h"

class CDialog : public CWnd {
 public:
  CDialog() = default;
};
