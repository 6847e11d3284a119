// Temporary files handed to the framework: names, PNG images, MaterialX
// documents and their clean-up.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/standin/Controls.h"
#include "platform/standin/WinControls.h"
#include "platform/win/TempPath.h"
#include "services/QLxModuleStatics.h"
#include "services/QLxZEPUtils.h"
#include "support/AttachedModule.h"
#include "support/ForkedChild.h"
#include "support/PngFile.h"
#include "support/ScratchFolder.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Checks the temporary files QLxZEPUtils prepares for the framework: how they are named, what is
// written into them and when they are deleted. GenerateTempFileName builds a path and adds it to a
// list held by the module without creating the file; GenerateTempImage and GenerateTempMaterialX
// write to such a path, and switching MaterialX support off deletes what is listed. The list and
// the switch outlive a single call, so set-up and tear-down clear them. The temporary folder is
// redirected to a scratch folder, so a test reaches one file both by its Windows path and through
// `temp`.
class TempFiles : public AttachedModule {
 protected:
  void SetUp() override {
    AttachedModule::SetUp();
    ASSERT_FALSE(temp.Path().empty());
    standin::SetTempFolder(temp.Path());
    QLxZEPUtils::DeleteTempImages();
  }
  void TearDown() override {
    QLxZEPUtils::SupportMaterialX(false);
    QLxZEPUtils::DeleteTempImages();
    AttachedModule::TearDown();
  }

  // GetTempPathW ends the path with a backslash, so callers append a file name directly.
  static std::wstring TempFolder() {
    wchar_t folder[MAX_PATH + 1] = {};
    GetTempPathW(MAX_PATH, folder);
    return folder;
  }
  static std::vector<std::wstring> Listed() {
    std::vector<std::wstring> names;
    for (const CString& name : QLxModuleStatics::TempFileList()) names.push_back(name.str());
    return names;
  }

  // Destroyed after TearDown has run, so the folder still exists while the listed files are being
  // deleted.
  ScratchFolder temp;
};

TEST_F(TempFiles, NamesStayInTheTemporaryFolderAndAreListed) {
  // Only what follows the last separator or drive colon is kept, and a part that is just dots
  // becomes empty, so ".." gives ".png". The extension is cut the same way: "png\\..\\..\\x"
  // leaves "x".
  struct Case {
    const wchar_t* base;
    const wchar_t* extension;
    const wchar_t* name;
  } cases[] = {
      {L"shot", L"png", L"shot.png"},
      {L"..\\..\\etc\\passwd", L"png", L"passwd.png"},
      {L"C:\\Windows\\win", L"ini", L"win.ini"},
      {L"a/b/c", L"mtlx", L"c.mtlx"},
      {L"D:evil", L"png", L"evil.png"},
      {L"..", L"png", L".png"},
      {L"sub\\.", L"png", L".png"},
      {L"shot", L"png\\..\\..\\x", L"shot.x"},
  };
  std::vector<std::wstring> expected;
  for (const Case& c : cases) {
    const std::wstring name = TempFolder() + c.name;
    EXPECT_EQ(QLxZEPUtils::GenerateTempFileName(c.base, c.extension), name) << c.base;
    expected.push_back(name);
  }
  // The list keeps the order of the requests and does not merge duplicates: ".png" is expected
  // twice.
  EXPECT_EQ(Listed(), expected);
  // Asking for a name creates no file.
  EXPECT_FALSE(temp.Exists("shot.png"));
}

TEST_F(TempFiles, SwitchingMaterialXOffDeletesOnlyTheListedFiles) {
  const CString first = QLxZEPUtils::GenerateTempFileName(L"first", L"png");
  // Listed but never created, so the deletion has to get past a missing file and still reach
  // "second.mtlx".
  QLxZEPUtils::GenerateTempFileName(L"never-written", L"png");
  const CString second = QLxZEPUtils::GenerateTempFileName(L"second", L"mtlx");
  temp.Write("first.png", "1");
  temp.Write("second.mtlx", "2");
  // Same folder and extension as a listed file, but not listed itself, so it has to survive.
  temp.Write("other.png", "3");

  EXPECT_FALSE(QLxZEPUtils::SupportMaterialX());
  QLxZEPUtils::SupportMaterialX(false);  // off to off deletes nothing
  QLxZEPUtils::SupportMaterialX(true);
  QLxZEPUtils::SupportMaterialX(true);
  EXPECT_TRUE(QLxZEPUtils::SupportMaterialX());
  EXPECT_TRUE(temp.Exists("first.png"));
  // Switching on, even twice, neither deletes files nor shortens the list.
  EXPECT_EQ(Listed().size(), 3u);

  QLxZEPUtils::SupportMaterialX(false);
  EXPECT_FALSE(QLxZEPUtils::SupportMaterialX());
  EXPECT_FALSE(temp.Exists("first.png"));
  EXPECT_FALSE(temp.Exists("second.mtlx"));
  EXPECT_TRUE(temp.Exists("other.png"));
  EXPECT_TRUE(Listed().empty());
}

TEST_F(TempFiles, MaterialXIsWrittenWholeOrNotAtAll) {
  const CString path = QLxZEPUtils::GenerateTempFileName(L"look", L"mtlx");
  // Longer than the new content, so bytes left over from the old file would show in the
  // comparison.
  temp.Write("look.mtlx", std::string(100, 'x'));
  // The explicit length keeps the NUL inside the text; 48 also takes in the literal's own closing
  // NUL. A writer that stopped at the first NUL would leave only 33 bytes.
  const std::string content("<?xml version=\"1.0\"?>\n<materialx>\0</materialx>\n", 48);
  ASSERT_TRUE(QLxZEPUtils::GenerateTempMaterialX(path, content));
  EXPECT_EQ(temp.Read("look.mtlx"), content);  // replaced, not overwritten in place

  standin::FailNext("WriteFile");  // the disk fills up halfway
  // A failed write also removes the file, so the complete document from the call before is gone
  // too.
  EXPECT_FALSE(QLxZEPUtils::GenerateTempMaterialX(path, content));
  EXPECT_FALSE(temp.Exists("look.mtlx"));

  standin::FailNext("CreateFileW");
  EXPECT_FALSE(QLxZEPUtils::GenerateTempMaterialX(path, content));
  EXPECT_FALSE(QLxZEPUtils::GenerateTempMaterialX(TempFolder() + L"missing\\look.mtlx", content));
  // Empty content counts as success and replaces the file with an empty one.
  ASSERT_TRUE(QLxZEPUtils::GenerateTempMaterialX(path, ""));
  EXPECT_EQ(temp.Read("look.mtlx"), "");

  // A FIFO in the file's place fails at once and stays as it was.
  std::filesystem::remove(temp.PathOf("look.mtlx"));
  ASSERT_EQ(mkfifo(temp.PathOf("look.mtlx").c_str(), 0600), 0);
  // Opening a FIFO for writing can block until a reader comes, so the call runs in a child with a
  // time limit. Exit code 0 means the write was refused.
  const ChildOutcome outcome = RunInChild(
      [&] { return QLxZEPUtils::GenerateTempMaterialX(path, content) ? 1 : 0; }, std::chrono::seconds(5));
  EXPECT_TRUE(outcome.Ok()) << outcome.Describe() << " (1: written)";
  struct stat info {};
  // The refusal must not follow the clean-up of a failed write: the FIFO is neither deleted nor
  // replaced.
  ASSERT_EQ(lstat(temp.PathOf("look.mtlx").c_str(), &info), 0);
  EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

// An image whose pixel at column x of buffer row r (row 0 at the bottom) is
// (x, r, x + r, 200 + x).
WLxImage Pattern(int width, int height) {
  WLxImage image(width, height);
  // Rows follow one another without padding, so one pointer stepping four bytes walks the whole
  // buffer.
  std::uint8_t* p = image.GetPixels();
  for (int r = 0; r < height; ++r)
    for (int x = 0; x < width; ++x, p += 4) {
      // The channels differ, so swapped colours or flipped rows show up: x = 2, r = 1 gives (2, 1,
      // 3, 202).
      p[0] = static_cast<std::uint8_t>(x);
      p[1] = static_cast<std::uint8_t>(r);
      p[2] = static_cast<std::uint8_t>(x + r);
      p[3] = static_cast<std::uint8_t>(200 + x);
    }
  return image;
}

// Takes the buffer row, not the PNG row, so the caller does the vertical flip.
Bytes PatternPixel(int x, int bufferRow) {
  return {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(bufferRow), static_cast<std::uint8_t>(x + bufferRow),
          static_cast<std::uint8_t>(200 + x)};
}

TEST_F(TempFiles, ImageIsAPngWithTheTopRowFirstAndRedFirst) {
  WLxImage image = Pattern(3, 2);
  const CString path = QLxZEPUtils::GenerateTempFileName(L"shot", L"png");
  // Zero by zero asks for the image's own size, and both variables stay zero afterwards.
  int width = 0, height = 0;
  standin::ClearJournal();
  ASSERT_TRUE(QLxZEPUtils::GenerateTempImage(&image, path, width, height));
  EXPECT_EQ(width, 0);
  EXPECT_EQ(height, 0);
  // Comparing the whole journal shows that GDI+ is started and shut down within the one call,
  // around the save.
  EXPECT_EQ(standin::Journal(), (std::vector<std::string>{
                                    "GdiplusStartup",
                                    "Gdiplus::Image::Save " + standin::detail::Narrow(path.str()) + " image/png quality 60",
                                    "GdiplusShutdown",
                                }));
  auto png = PngFile::Read(temp.PathOf("shot.png"));
  ASSERT_TRUE(png);
  ASSERT_EQ(png->width, 3u);
  ASSERT_EQ(png->height, 2u);
  for (int x = 0; x < 3; ++x) {
    EXPECT_EQ(png->Pixel(x, 0), PatternPixel(x, 1)) << x;  // the top row is the buffer's last
    EXPECT_EQ(png->Pixel(x, 1), PatternPixel(x, 0)) << x;
  }
}

// The 2 x 2 image grows to 6 x 6, but the requested height of 4 cuts it off, so two of the bottom
// pixel's three rows are lost.
TEST_F(TempFiles, ImageScaledToTheCallersLargerSizeInABufferOfItsOwn) {
  WLxImage image = Pattern(2, 2);
  const CString path = QLxZEPUtils::GenerateTempFileName(L"big", L"png");
  int width = 6, height = 4;  // scaled by 6 / 2 = 3 in both directions
  ASSERT_TRUE(QLxZEPUtils::GenerateTempImage(&image, path, width, height));
  auto png = PngFile::Read(temp.PathOf("big.png"));
  ASSERT_TRUE(png);
  ASSERT_EQ(png->width, 6u);
  ASSERT_EQ(png->height, 4u);
  for (std::uint32_t y = 0; y < 4; ++y)
    for (std::uint32_t x = 0; x < 6; ++x) {
      SCOPED_TRACE(testing::Message() << x << "," << y);
      // Rows 0 to 2 show the top row (buffer row 1); row 3 the first third of the bottom one.
      EXPECT_EQ(png->Pixel(x, y), PatternPixel(static_cast<int>(x / 3), y < 3 ? 1 : 0));
    }
}

TEST_F(TempFiles, ImageSidesAboveTheLimitScaleDownInSinglePrecision) {
  // Above 16383 both sides are multiplied by 16383 / the longer side and truncated: for 16445 x 2
  // the height 1.99 becomes 1. The returned size and the PNG's size are listed apart because they
  // can differ: at the limit, 0 x 0 comes back for a 16383 x 2 file.
  struct Case {
    int w, h;
    int callerWidth, callerHeight;
    int width, height;    // what the caller gets back
    std::uint32_t pngW, pngH;
  } cases[] = {
      {32766, 2, 0, 0, 16383, 1, 16383, 1},        // twice the limit: half of each side
      {2, 32766, 50, 60, 1, 16383, 1, 16383},      // the caller's size gives way
      {16383, 2, 0, 0, 0, 0, 16383, 2},            // at the limit: the caller's size stays
      {16383, 2, 40, 1, 40, 1, 40, 1},
      {16445, 2, 0, 0, 16382, 1, 16382, 1},        // 16383 / 16445 in single precision: one below
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
    WLxImage image(c.w, c.h);
    const CString path = QLxZEPUtils::GenerateTempFileName(L"limit", L"png");
    // Copies, because the call may overwrite both and the table entry is const.
    int width = c.callerWidth, height = c.callerHeight;
    ASSERT_TRUE(QLxZEPUtils::GenerateTempImage(&image, path, width, height));
    EXPECT_EQ(width, c.width);
    EXPECT_EQ(height, c.height);
    auto png = PngFile::Read(temp.PathOf("limit.png"));
    ASSERT_TRUE(png);
    EXPECT_EQ(png->width, c.pngW);
    EXPECT_EQ(png->height, c.pngH);
  }
}

TEST_F(TempFiles, ImageFailuresAnswerFalseAndStillShutGdiplusDown) {
  WLxImage image = Pattern(2, 2);
  const CString path = QLxZEPUtils::GenerateTempFileName(L"fail", L"png");
  int width = 0, height = 0;
  // The save fails after GDI+ has started, so the shutdown must still follow.
  standin::FailNext("Gdiplus::Image::Save");
  EXPECT_FALSE(QLxZEPUtils::GenerateTempImage(&image, path, width, height));
  EXPECT_TRUE(standin::JournalHas("GdiplusShutdown"));
  EXPECT_FALSE(temp.Exists("fail.png"));

  standin::FailNext("GdiplusStartup");
  EXPECT_FALSE(QLxZEPUtils::GenerateTempImage(&image, path, width, height));
  WLxImage empty(0, 0);
  EXPECT_FALSE(QLxZEPUtils::GenerateTempImage(&empty, path, width, height));
  EXPECT_FALSE(QLxZEPUtils::GenerateTempImage(nullptr, path, width, height));
  // The height is still zero from above; a size with only one side given is refused rather than
  // completed.
  width = 4;  // a width without a height
  EXPECT_FALSE(QLxZEPUtils::GenerateTempImage(&image, path, width, height));
  // Covers the calls since the last check: none of the refused ones left a file behind.
  EXPECT_FALSE(temp.Exists("fail.png"));
}

}  // namespace
