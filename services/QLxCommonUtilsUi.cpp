// Texts, dialog controls and colours of QLxCommonUtils.
#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/mfc/AfxMessageBox.h"
#include "platform/mfc/CRect.h"
#include "platform/zox/ZOx.h"
#include "services/QLxCommonUtils.h"
#include "services/QLxModuleStatics.h"
#include "services/QLxStrUtils.h"

namespace {

constexpr DWORD kInvalidNameHeading = 0xE04B29BD;
constexpr DWORD kGroupNameForbiddenCharacters = 0x604B2E04;

LONG saturatedSum(LONG a, LONG b) {
  // The sum is taken in 64 bits because LONG has 32: 2147483647 + 1 would overflow there, but here
  // it is held at 2147483647.
  std::int64_t sum = static_cast<std::int64_t>(a) + b;
  if (sum > std::numeric_limits<LONG>::max()) return std::numeric_limits<LONG>::max();
  if (sum < std::numeric_limits<LONG>::min()) return std::numeric_limits<LONG>::min();
  return static_cast<LONG>(sum);
}

// The control's rectangle in the dialog's client coordinates; null when the
// dialog or the control is missing.
CWnd* controlRect(CDialog* dialog, int controlId, CRect& rect) {
  if (!dialog) return nullptr;
  CWnd* control = dialog->GetDlgItem(controlId);
  if (!control) return nullptr;
  control->GetWindowRect(rect);
  // GetWindowRect reports screen coordinates while MoveWindow places a child control in its
  // parent's client coordinates, so without this step the control would jump by the dialog's
  // position on the screen.
  dialog->ScreenToClient(rect);
  return control;
}

}  // namespace

namespace QLxCommonUtils {

bool HasInvalidCharacters(const CString& name) {
  if (!QLxStrUtils::IsInvalidGroupName(name.str())) return false;
  std::wstring text = ZOx::LoadZOxMessage(kInvalidNameHeading) + L":\n" +
                      ZOx::LoadZOxMessage(kGroupNameForbiddenCharacters);
  // The box is modal, so the caller gets its answer only after the user has closed it.
  AfxMessageBox(text.c_str(), MB_OK);
  return true;
}

void TrimLeadAndTrailWhiteSpace(CString& text) { text.Trim(); }

CString LoadStringW(const ZOxStringResource& resource) { return CString(LoadZOxString(resource)); }

CString LoadStringW(unsigned int id) { return CString(LoadZOxString(id)); }

std::wstring LoadZOxString(const ZOxStringResource& resource) {
  return ZOx::LoadZOxMessage(resource.GetMessageId());
}

std::wstring LoadZOxString(unsigned int id) {
  return ZOx::LoadZOxMessage(QLxModuleStatics::ResourceLibrary(), id);
}

void MoveControl(CDialog* dialog, int controlId, LONG delta, MoveDirection direction) {
  CRect rect;
  CWnd* control = controlRect(dialog, controlId, rect);
  if (!control) return;
  if (direction == kMoveVertically) {
    // Both edges shift by the same delta, which keeps the height unless one of them reaches the
    // LONG limit.
    rect.top = saturatedSum(rect.top, delta);
    rect.bottom = saturatedSum(rect.bottom, delta);
  } else {
    rect.left = saturatedSum(rect.left, delta);
    rect.right = saturatedSum(rect.right, delta);
  }
  control->MoveWindow(rect);
  control->Invalidate();
}

void ResizeControl(CDialog* dialog, int controlId, LONG dx, LONG dy) {
  CRect rect;
  CWnd* control = controlRect(dialog, controlId, rect);
  if (!control) return;
  // The left and top edges stay where they are; a negative dx or dy shrinks the control.
  rect.right = saturatedSum(rect.right, dx);
  rect.bottom = saturatedSum(rect.bottom, dy);
  control->MoveWindow(rect);
  control->Invalidate();
}

double RGBdValueRound2Int(const double& value) {
  double scaled = value * 255.0;
  double whole = std::trunc(scaled);
  // For 0.25 the scaled value is 63.75, its fraction is above one half, and the result is 64.4 /
  // 255, which later truncates to 64 instead of 63. The added 0.4 keeps floating-point error from
  // dropping the product below 64, and being under one half it leaves the value unchanged on a
  // second call.
  if (scaled - whole - 0.5 > 1e-16) return (std::trunc(scaled + 1.0) + 0.4) / 255.0;
  return value;
}

}  // namespace QLxCommonUtils
