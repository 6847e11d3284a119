#pragma once
// MFC's message box. Nothing is shown on this platform: each call is recorded
// (standin::ShownMessageBoxes(), and the journal line "AfxMessageBox") and
// answered at once with the button a test chose (standin::SetMessageBoxAnswer;
// IDOK until then).
#include "platform/win/WinTypes.h"

// Buttons and icons (combined into `type`) and the answers, with Windows values.
inline constexpr UINT MB_OK = 0x0;
inline constexpr UINT MB_OKCANCEL = 0x1;
inline constexpr UINT MB_YESNO = 0x4;
inline constexpr UINT MB_ICONERROR = 0x10;
inline constexpr UINT MB_ICONQUESTION = 0x20;
inline constexpr UINT MB_ICONWARNING = 0x30;
inline constexpr UINT MB_ICONINFORMATION = 0x40;
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

int AfxMessageBox(LPCTSTR text, UINT type = MB_OK, UINT helpId = 0);
