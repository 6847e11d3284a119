/*
 * Checks the helpers around the user interface: the message about invalid characters, text
 * loading, moving and resizing dialog controls, and rounding of colour channels. The text tests
 * need the module attached, because texts come from its library. The dialog tests place a
 * simulated control, make one change, then compare its rectangle and the journal of calls. The
 * colour test is plain arithmetic and shares no state.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "module/QLxModule.h"
#include "platform/mfc/AfxMessageBox.h"
#include "platform/mfc/CDialog.h"
#include "platform/mfc/CRect.h"
#include "platform/standin/Controls.h"
#include "platform/standin/MfcControls.h"
#include "platform/zox/ZOx.h"
#include "services/QLxCommonUtils.h"
#include "tests/support/AttachedModule.h"

namespace {

class Texts : public AttachedModule {};

TEST_F(Texts, InvalidCharactersAreShownWithTheHostsHeading) {
  EXPECT_FALSE(QLxCommonUtils::HasInvalidCharacters(L"Group 1"));
  EXPECT_FALSE(QLxCommonUtils::HasInvalidCharacters(L""));
  // Valid input, the empty string included, must not open a box; the single box read below
  // therefore belongs to a/b.
  EXPECT_TRUE(standin::ShownMessageBoxes().empty());
  EXPECT_TRUE(QLxCommonUtils::HasInvalidCharacters(L"a/b"));
  ASSERT_EQ(standin::ShownMessageBoxes().size(), 1u);
  const standin::ShownMessageBox& box = standin::ShownMessageBoxes()[0];
  EXPECT_EQ(box.text, ZOx::LoadZOxMessage(0xE04B29BD) + L":\n" + L"\\/:*?\"<>|");
  EXPECT_EQ(box.type, MB_OK);
}

TEST_F(Texts, LoadsByResourceAndFromTheModulesLibrary) {
  const DWORD moduleText = 0x604A01A2;  // a text of the module's own library
  const std::wstring expected = ZOx::LoadZOxMessage(moduleText);
  // Without this, two failed loads would compare equal and the checks below would pass on empty
  // strings.
  ASSERT_FALSE(expected.empty());
  EXPECT_EQ(QLxCommonUtils::LoadZOxString(moduleText), expected);
  EXPECT_EQ(QLxCommonUtils::LoadStringW(moduleText), expected.c_str());
  EXPECT_EQ(QLxCommonUtils::LoadZOxString(ZOxStringResource(moduleText)), expected);
  EXPECT_EQ(QLxCommonUtils::LoadStringW(ZOxStringResource(0x604B2E04)), L"\\/:*?\"<>|");
  // A host text is no text of the module's library, and an unknown id has none.
  EXPECT_EQ(QLxCommonUtils::LoadZOxString(0x604B2E04u), L"");
  EXPECT_EQ(QLxCommonUtils::LoadZOxString(ZOxStringResource(0x604A0000)), L"");
  // Once the module is detached its texts are no longer found. It is attached again right after,
  // so the fixture finds it in the state it set up.
  DllMain(QLxModule::GetModuleHandle(), DLL_PROCESS_DETACH, nullptr);
  EXPECT_EQ(QLxCommonUtils::LoadStringW(moduleText), L"");
  DllMain(QLxModule::GetModuleHandle(), DLL_PROCESS_ATTACH, nullptr);

  struct Case {
    const wchar_t* text;
    const wchar_t* trimmed;
  } cases[] = {{L"  a b \t\n", L"a b"}, {L" ", L""}, {L"", L""}, {L"x", L"x"}};
  for (const Case& c : cases) {
    CString text = c.text;
    QLxCommonUtils::TrimLeadAndTrailWhiteSpace(text);
    EXPECT_EQ(text, c.trimmed);
  }
}

// Control 1001 at (10, 20)-(110, 40) of a dialog whose client area starts at
// (300, 200) on the screen.
class DialogControls : public ::testing::Test {
 protected:
  void SetUp() override {
    standin::Reset();
    // The origin is not zero, so that mixing up screen and client coordinates shows: the control's
    // left edge is 10 in the client area but 310 on the screen.
    standin::PlaceDialog(&dialog, {300, 200});
    standin::AddDialogControl(&dialog, 1001, {10, 20, 110, 40});
  }
  void TearDown() override { standin::Reset(); }
  CDialog dialog;
};

TEST_F(DialogControls, MoveAndResizeInClientCoordinates) {
  using Change = void (*)(CDialog*);
  constexpr LONG kMax = std::numeric_limits<LONG>::max();
  // Moving shifts both edges of one axis; resizing moves right and bottom alone, 110 + 30 = 140
  // and 40 - 10 = 30. The direction value 3 acts as horizontal, 10 + 7 = 17. With kMax the sum is
  // held at the largest LONG instead of overflowing, so top and bottom meet.
  struct Case {
    Change change;
    CRect after;
  } cases[] = {
      {[](CDialog* d) { QLxCommonUtils::MoveControl(d, 1001, 15, QLxCommonUtils::kMoveVertically); },
       {10, 35, 110, 55}},
      {[](CDialog* d) { QLxCommonUtils::MoveControl(d, 1001, -5, QLxCommonUtils::kMoveHorizontally); },
       {5, 20, 105, 40}},
      {[](CDialog* d) { QLxCommonUtils::MoveControl(d, 1001, 7, static_cast<QLxCommonUtils::MoveDirection>(3)); },
       {17, 20, 117, 40}},
      {[](CDialog* d) { QLxCommonUtils::ResizeControl(d, 1001, 30, -10); }, {10, 20, 140, 30}},
      {[](CDialog* d) { QLxCommonUtils::MoveControl(d, 1001, kMax, QLxCommonUtils::kMoveVertically); },
       {10, kMax, 110, kMax}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
    TearDown();
    SetUp();
    c.change(&dialog);
    EXPECT_EQ(CRect(standin::ControlRect(&dialog, 1001)), c.after);
    EXPECT_EQ(standin::InvalidateCount(dialog.GetDlgItem(1001)), 1);
    // Two entries mean one position change followed by one invalidation, which comes last so that
    // the control is repainted at its new place.
    ASSERT_EQ(standin::Journal().size(), 2u);
    EXPECT_EQ(standin::Journal()[1], "Invalidate 1001");
  }
}

TEST_F(DialogControls, NothingHappensWithoutDialogOrControl) {
  QLxCommonUtils::MoveControl(nullptr, 1001, 5, QLxCommonUtils::kMoveVertically);
  QLxCommonUtils::ResizeControl(nullptr, 1001, 5, 5);
  QLxCommonUtils::MoveControl(&dialog, 2002, 5, QLxCommonUtils::kMoveVertically);
  QLxCommonUtils::ResizeControl(&dialog, 2002, 5, 5);
  EXPECT_TRUE(standin::Journal().empty());
  EXPECT_EQ(CRect(standin::ControlRect(&dialog, 1001)), CRect(10, 20, 110, 40));
}

// The result is meant to be multiplied by 255 and truncated. For 0.505 that is 128.775, which
// would truncate to 128; its fraction is above one half, so (129 + 0.4) / 255 is returned and
// gives 129. The 0.4 keeps the product clear of the integer, where a tiny floating-point error
// could drop it to 128.
TEST(ColourChannels, FractionsAboveOneHalfRoundUpOnTruncation) {
  struct Case {
    double value;
    double result;
    int truncated;  // the result × 255, truncated
  } cases[] = {
      {0.5, 0.5, 127},  // 127.5: an exact half stays
      {0.505, (129 + 0.4) / 255, 129},
      {0.2, 0.2, 51},
      {0.0, 0.0, 0},
      {1.0, 1.0, 255},
      {0.0021, (1 + 0.4) / 255, 1},  // 0.5355
      {0.998, 0.998, 254},           // 254.49
  };
  for (const Case& c : cases) {
    double result = QLxCommonUtils::RGBdValueRound2Int(c.value);
    EXPECT_DOUBLE_EQ(result, c.result) << c.value;
    EXPECT_EQ(static_cast<int>(result * 255), c.truncated) << c.value;
  }
  // Negative, NaN and infinite values come back unchanged; NaN needs isnan since it does not equal
  // itself.
  EXPECT_EQ(QLxCommonUtils::RGBdValueRound2Int(-0.1), -0.1);
  EXPECT_TRUE(std::isnan(QLxCommonUtils::RGBdValueRound2Int(std::nan(""))));
  const double infinite = std::numeric_limits<double>::infinity();
  EXPECT_EQ(QLxCommonUtils::RGBdValueRound2Int(infinite), infinite);
}

}  // namespace
