// Truncated file names under folders that leave little or no room for the
// name: the name is always the file's own, so two files imported under one
// long folder never get the same name.
#include <gtest/gtest.h>

#include <string>

#include "platform/standin/Controls.h"
#include "services/QLxCommonUtils.h"

namespace {

std::wstring repeat(wchar_t c, std::size_t n) { return std::wstring(n, c); }

// "D:\" and then folder names of 50 characters, to exactly length characters.
std::wstring folderOf(std::size_t length) {
  std::wstring folder = L"D:";
  while (folder.size() < length) {
    folder += L'\\';
    folder += repeat(L'f', std::min<std::size_t>(50, length - folder.size()));
  }
  return folder;
}

class TruncatedFileNameLongFolder : public ::testing::Test {
 protected:
  void SetUp() override { standin::Reset(); }
  void TearDown() override { standin::Reset(); }
};

TEST_F(TruncatedFileNameLongFolder, TheNameStaysTheFilesOwn) {
  struct Case {
    std::size_t folderLength;  // without its trailing backslash
    std::wstring fileName;
    std::wstring truncated;
  } cases[] = {
      {208, L"D:\\in\\bracket.step", L"b.step"},  // one character of room
      {209, L"D:\\in\\bracket.step", L"bracket.step"},
      {209, L"plate.stp", L"plate.stp"},
      {210, L"D:\\in\\bracket.step", L"bracket.step"},
      {250, L"D:\\in\\bracket.step", L"bracket.step"},
      {250, L"D:\\in\\noextension", L"noextension"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "folder of " << c.folderLength << ", case " << (&c - cases));
    const CString folder(folderOf(c.folderLength));
    ASSERT_EQ(folder.GetLength(), static_cast<int>(c.folderLength));
    std::wstring name = c.fileName, nameW = c.fileName;
    QLxCommonUtils::GetTruncatedFileName(name, folder);
    QLxCommonUtils::GetTruncatedFileNameW(nameW, folder);
    EXPECT_EQ(name, c.truncated);
    EXPECT_EQ(nameW, c.truncated);
  }
}

TEST_F(TruncatedFileNameLongFolder, TheSecondFormCutsTheFolderAndKeepsTheName) {
  // The folders end in "\fff...": the cut to 210 characters ends in the
  // folder's text, which becomes the new folder without its last part.
  const std::wstring f209 = folderOf(209), f210 = folderOf(210), f250 = folderOf(250);
  struct Case {
    std::wstring folder;
    std::wstring fileName;
    std::wstring newName;
    std::wstring newFolder;
  } cases[] = {
      {folderOf(208), L"bracket.step", L"b.step", folderOf(208) + L"\\"},
      {f209, L"bracket.step", L"bracket.step", f209.substr(0, f209.rfind(L'\\') + 1)},
      {f210, L"bracket.step", L"bracket.step", f210.substr(0, f210.rfind(L'\\') + 1)},
      {f250, L"bracket.step", L"bracket.step", f250.substr(0, f250.substr(0, 210).rfind(L'\\') + 1)},
      {f250, L"D:\\in\\noextension", L"noextension", f250.substr(0, f250.substr(0, 210).rfind(L'\\') + 1)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "folder of " << c.folder.size() << ", case " << (&c - cases));
    std::wstring name = c.fileName, folder = c.folder;
    QLxCommonUtils::GetTruncatedFileName2(name, folder);
    EXPECT_EQ(name, c.newName);
    EXPECT_EQ(folder, c.newFolder);
  }
}

}  // namespace
