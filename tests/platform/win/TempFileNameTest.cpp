// New temporary files made exclusively in a folder.
#include "platform/win/TempFileName.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "platform/standin/Controls.h"
#include "platform/win/DriveMapping.h"
#include "support/ScratchFolder.h"

namespace {

TEST(GetTempFileNameW, NewEmptyFilesNeverTakingOneOver) {
  ScratchFolder scratch;
  const std::wstring folder = winpath::FromLinux(scratch.Path());
  // Duplicates collapse in a set, so a final size of 20 proves that the 20 calls gave 20 different
  // names.
  std::set<std::wstring> names;
  for (int i = 0; i < 20; ++i) {
    wchar_t name[MAX_PATH] = {};
    ASSERT_NE(GetTempFileNameW(folder.c_str(), L"", 0, name), 0u);
    const std::string file = winpath::ToLinux(name).value_or("");
    EXPECT_TRUE(std::filesystem::is_regular_file(file));
    EXPECT_EQ(std::filesystem::file_size(file), 0u);
    EXPECT_EQ(std::wstring(name).substr(std::wstring(name).size() - 4), L".TMP");
    // The file is left in place with five bytes in it. A later call handing out the same name
    // would fail the size check, or the count of names if it emptied the file first.
    scratch.Write(std::filesystem::path(file).filename(), "taken");  // later calls must not reuse it
    names.insert(name);
  }
  EXPECT_EQ(names.size(), 20u);

  struct Case {
    const char* name;
    std::wstring folder;
    bool fail;
  };
  for (const Case& c : {Case{"forced", folder, true}, Case{"no folder", folder + L"\\missing", false},
                        Case{"empty folder name", L"", false}}) {
    SCOPED_TRACE(c.name);
    // The forced case uses the same valid folder as the loop above, so its zero comes from the
    // armed failure; the other two fail because of their folder argument.
    if (c.fail) standin::FailNext("GetTempFileNameW");
    wchar_t name[MAX_PATH] = {};
    EXPECT_EQ(GetTempFileNameW(c.folder.c_str(), L"", 0, name), 0u);
  }
}

}  // namespace
