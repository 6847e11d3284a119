// The journal folder a caller names stays one folder inside the dump folder,
// whatever separators or ".." its name holds.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "OptionsManagerFixture.h"
#include "platform/standin/ZoxControls.h"
#include "platform/win/DriveMapping.h"
#include "platform/zep/ProcessorOptions.h"
#include "services/QLxZEPUtils.h"
#include "support/ScratchFolder.h"

namespace {

class ZEPJournalFolder : public OptionsManagerFixture {};

TEST_F(ZEPJournalFolder, TheNameIsOneFolderInsideTheDumpFolder) {
  struct Case {
    std::u16string name;
    std::wstring folder;  // below the dump folder
    const char* made;     // below the scratch folder
  } cases[] = {
      {u"run1", L"\\run1\\", "dumps/run1"},
      {u"..\\..\\x", L"\\x\\", "dumps/x"},
      {u"../../y", L"\\y\\", "dumps/y"},
      {u"sub\\..\\..\\z", L"\\z\\", "dumps/z"},
      {u"C:run2", L"\\run2\\", "dumps/run2"},
      {u"a/b\\c", L"\\c\\", "dumps/c"},
      {u"..", L"\\\\", "dumps"},
      {u"x\\.", L"\\\\", "dumps"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
    ScratchFolder scratch;
    scratch.MakeFolder("top/middle");
    const std::wstring dump = winpath::FromLinux(scratch.PathOf("top/middle/dumps"));
    standin::SetDumpZEPJournal(dump);
    ZEP::ProcessorOptions options;
    QLxZEPUtils::SetWantZEPJournalOption(&options, ZEP::UTF16String(c.name));
    EXPECT_TRUE(options.WantJournal());
    EXPECT_EQ(options.JournalFolder(), ZEP::UTF16String(dump + c.folder));
    EXPECT_TRUE(scratch.IsFolder(std::string("top/middle/") + c.made));
    // Nothing was made beside the dump folder or above it.
    std::size_t entries = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(scratch.Path())) {
      const std::string relative = std::filesystem::relative(entry.path(), scratch.Path()).string();
      EXPECT_TRUE(relative == "top" || relative == "top/middle" || relative.rfind("top/middle/dumps", 0) == 0)
          << relative;
      ++entries;
    }
    EXPECT_LE(entries, 4u);
  }
}

}  // namespace
