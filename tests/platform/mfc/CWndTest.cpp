/*
 * Checks control lookup, coordinate conversion and recorded window calls on a dialog placed at a
 * known screen position with one control inside it, and checks message boxes that answer from a
 * scripted reply. The placement, journal and reply live in shared state behind the standin
 * functions. The dialog tests clear that state before the dialog is placed and again afterwards,
 * while the message box test has no fixture and resets it itself.
 */
#include "platform/mfc/CWnd.h"

#include <gtest/gtest.h>

#include "platform/mfc/AfxMessageBox.h"
#include "platform/mfc/CDialog.h"
#include "platform/mfc/CRect.h"
#include "platform/standin/Controls.h"
#include "platform/standin/MfcControls.h"

namespace {

class DialogWindows : public ::testing::Test {
 protected:
  void SetUp() override {
    standin::Reset();
    standin::PlaceDialog(&dialog, {300, 200});
    // The rectangle is in the dialog's client coordinates: with the dialog at (300,200), the
    // control's screen rectangle becomes (310,220,410,240).
    control = standin::AddDialogControl(&dialog, 1001, {10, 20, 110, 40});
  }
  void TearDown() override { standin::Reset(); }

  CDialog dialog;
  CWnd* control = nullptr;
};

TEST_F(DialogWindows, ControlsAreFoundByIdAndConvertBetweenScreenAndClient) {
  ASSERT_EQ(dialog.GetDlgItem(1001), control);
  EXPECT_EQ(dialog.GetDlgItem(1002), nullptr);
  EXPECT_EQ(control->GetParent(), &dialog);
  EXPECT_EQ(control->GetDlgCtrlID(), 1001);

  CRect rect;
  control->GetWindowRect(rect);
  EXPECT_EQ(rect, CRect(310, 220, 410, 240));
  dialog.ScreenToClient(rect);
  EXPECT_EQ(rect, CRect(10, 20, 110, 40));
  dialog.ClientToScreen(rect);
  EXPECT_EQ(rect, CRect(310, 220, 410, 240));
  POINT point{305, 201};
  dialog.ScreenToClient(&point);
  EXPECT_EQ(point.x, 5);
  EXPECT_EQ(point.y, 1);
}

TEST_F(DialogWindows, MovingAndRepaintingAreRecorded) {
  control->MoveWindow(CRect(10, 30, 110, 50));
  // This overload takes x, y, width and height, so 1, 2, 3, 4 is journalled as the rectangle
  // (1,2,4,6), and FALSE leaves the word "repaint" off the line.
  control->MoveWindow(1, 2, 3, 4, FALSE);
  control->Invalidate();
  EXPECT_EQ(standin::Journal(),
            (std::vector<std::string>{"MoveWindow 1001 (10,30,110,50) repaint",
                                      "MoveWindow 1001 (1,2,4,6)", "Invalidate 1001"}));
  EXPECT_EQ(CRect(standin::ControlRect(&dialog, 1001)), CRect(1, 2, 4, 6));
  EXPECT_EQ(standin::InvalidateCount(control), 1);
  // No control has id 7, and asking for its rectangle gives an empty one rather than a failure.
  EXPECT_EQ(CRect(standin::ControlRect(&dialog, 7)), CRect());
}

TEST(MessageBox, RecordsWhatItShowsAndAnswersAsTold) {
  standin::Reset();
  EXPECT_EQ(AfxMessageBox(L"Saved.", MB_OK), IDOK);
  standin::SetMessageBoxAnswer(IDNO);
  EXPECT_EQ(AfxMessageBox(L"Replace?", MB_YESNO | MB_ICONQUESTION), IDNO);
  // The answer set once keeps serving later boxes, and a null text is recorded as an empty string.
  EXPECT_EQ(AfxMessageBox(nullptr), IDNO);
  const auto& shown = standin::ShownMessageBoxes();
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[0].text, L"Saved.");
  EXPECT_EQ(shown[0].type, MB_OK);
  EXPECT_EQ(shown[1].type, MB_YESNO | MB_ICONQUESTION);
  EXPECT_EQ(shown[2].text, L"");
  EXPECT_TRUE(standin::JournalHas("AfxMessageBox"));
  standin::Reset();
  EXPECT_TRUE(standin::ShownMessageBoxes().empty());
  // Reset also drops the scripted IDNO, so the answer is IDOK again.
  EXPECT_EQ(AfxMessageBox(L"x"), IDOK);
  standin::Reset();
}

}  // namespace
