// The error log, on and off. Whether it writes is fixed when the log is first
// used, so each suite runs in a process of its own with "TransErrorLogging" set
// up for it (Switches.cmake).
#include "services/QLxErrorLog.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/standin/Controls.h"
#include "platform/standin/WinControls.h"
#include "platform/win/CodePage.h"
#include "platform/zox/ZOxUtil.h"

namespace {

// A fresh folder, made the user's temporary folder.
class LogFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    standin::Reset();
    folder = makeFolder();
    standin::SetTempFolder(folder);
    // The pending part name outlives a test, and a null clears it; without this, a name left by
    // one test would go out with the first message of the next.
    QLxErrorLog::SetPartName(nullptr);
  }
  void TearDown() override {
    standin::Reset();
    std::filesystem::remove_all(folder);
  }

  static std::string makeFolder() {
    // mkdtemp replaces the six X's in place, so the string ends up holding the name of the folder
    // it created.
    std::string name = std::filesystem::temp_directory_path().string() + "/qlx-errlog-XXXXXX";
    EXPECT_NE(mkdtemp(name.data()), nullptr);
    return name;
  }
  static std::optional<std::string> read(const std::string& inFolder) {
    std::ifstream in(inFolder + "/TranslatorErrorLog.txt", std::ios::binary);
    // No value means no file, which a test can tell from a file that is empty.
    if (!in) return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }
  std::optional<std::string> log() const { return read(folder); }

  std::string folder;
};

using ErrorLogOn = LogFolder;
using ErrorLogOff = LogFolder;

bool loggingRequested() { return ZOxUtil::EnvVarExistsAndEquals(L"TransErrorLogging", L"1"); }

TEST_F(ErrorLogOn, WritesThePartNameOnceThenEachMessageLiterally) {
  ASSERT_TRUE(loggingRequested()) << "run through ctest";
  // 255 characters is the longest name kept. The strings are named variables because the steps
  // hold bare pointers into them, which must stay valid through the loop.
  const std::wstring name255(255, L'p'), name256(256, L'q');
  struct Step {
    std::vector<const wchar_t*> partNames;  // set first, in turn
    const wchar_t* message;
    std::string written;
  } steps[] = {
      {{L"Bolt"}, L"first", "\nBolt\nfirst"},
      {{}, L"second", "\nsecond"},  // the name went out once
      {{}, L"100%s done %n %d", "\n100%s done %n %d"},
      {{L"X"}, L"short", "\nshort"},  // one character stays pending
      {{}, L"again", "\nagain"},
      {{L"Nut"}, nullptr, "\nNut"},  // a null message writes only the name
      {{L"Washer"}, L"", "\nWasher\n"},
      {{name255.c_str()}, L"long", "\n" + std::string(255, 'p') + "\nlong"},
      {{L"Screw", name256.c_str()}, L"too long", "\ntoo long"},  // a name too long clears
      {{L"Screw", nullptr}, L"null name", "\nnull name"},
      {{L"caf\u00E9"}, L"na\u00EFve \u00BD", "\ncaf\xC3\xA9\nna\xC3\xAFve \xC2\xBD"},
  };
  // Grows with each step, since the log is only appended to. The line break comes before a text,
  // not after it: "Bolt" and "first" give "\nBolt\nfirst". An empty message therefore still adds
  // "\n", while a null one adds nothing.
  std::string expected;
  for (const Step& step : steps) {
    // A later name replaces a pending one, so the "X" that was held back never appears once "Nut"
    // is set.
    for (const wchar_t* name : step.partNames) QLxErrorLog::SetPartName(name);
    QLxErrorLog::AppendMsg(step.message);
    expected += step.written;
    EXPECT_EQ(log().value_or("(no file)"), expected) << testing::PrintToString(step.message);
  }
}

TEST_F(ErrorLogOn, TextThatDoesNotConvertIsWrittenAsNothing) {
  ASSERT_TRUE(loggingRequested()) << "run through ctest";
  const std::wstring loneSurrogate(1, wchar_t(0xD800));
  // The name, the bad message and "next" each bring their line break, hence three of them before
  // "next". The name counts as written and is not tried again with the second message.
  QLxErrorLog::SetPartName((L"Part" + loneSurrogate).c_str());
  QLxErrorLog::AppendMsg((L"bad" + loneSurrogate).c_str());
  QLxErrorLog::AppendMsg(L"next");
  EXPECT_EQ(log().value_or("(no file)"), "\n\n\nnext");  // the name went out, as nothing

  standin::SetThreadCodePage(CP_WINDOWS_1252);
  // One byte for each character here: E9 for the accented letter and 80 for the euro sign, where
  // UTF-8 would take two and three.
  QLxErrorLog::AppendMsg(L"caf\u00E9 \u20AC");
  QLxErrorLog::AppendMsg(L"\u4E2D");  // not in Windows-1252
  EXPECT_EQ(log().value_or("(no file)"), "\n\n\nnext\ncaf\xE9 \x80\n");
}

TEST_F(ErrorLogOn, LooksTheFolderUpAtEachLineAndLosesWhatItCannotWrite) {
  ASSERT_TRUE(loggingRequested()) << "run through ctest";
  QLxErrorLog::AppendMsg(L"one");
  const std::string second = makeFolder();
  standin::SetTempFolder(second);
  QLxErrorLog::AppendMsg(L"two");
  // Used up by the next message, which is dropped and not tried again; "three" opens the file
  // normally.
  standin::FailNext("_wfopen_s");
  QLxErrorLog::AppendMsg(L"lost");
  // A null line adds nothing, not even a line break.
  QLxErrorLog::get().append(nullptr);
  QLxErrorLog::get().append("three");
  EXPECT_EQ(log().value_or("(no file)"), "\none");
  EXPECT_EQ(read(second).value_or("(no file)"), "\ntwo\nthree");
  // TearDown removes only the fixture's own folder.
  std::filesystem::remove_all(second);
}

TEST_F(ErrorLogOn, NeverWritesThroughALinkAndCreatesAPrivateFile) {
  ASSERT_TRUE(loggingRequested()) << "run through ctest";
  const std::string target = folder + "/target.txt";
  // The unnamed stream closes at the end of the statement, so "keep" is on disk before the link is
  // made.
  std::ofstream(target) << "keep";
  ASSERT_EQ(symlink(target.c_str(), (folder + "/TranslatorErrorLog.txt").c_str()), 0);
  QLxErrorLog::AppendMsg(L"through the link");
  std::ifstream in(target);
  // The extra parentheses keep this from being parsed as a function declaration.
  std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(kept, "keep");

  // Removes the link, not its target, so the next message has to create the file.
  std::filesystem::remove(folder + "/TranslatorErrorLog.txt");
  QLxErrorLog::AppendMsg(L"fresh");
  EXPECT_EQ(log().value_or("(no file)"), "\nfresh");
  struct stat info {};
  ASSERT_EQ(stat((folder + "/TranslatorErrorLog.txt").c_str(), &info), 0);
  // The mask drops the file type bits; 0600 is read and write for the owner alone.
  EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(ErrorLogOn, StaysOnWhenTheVariableGoesAway) {
  ASSERT_TRUE(loggingRequested()) << "run through ctest";
  // Fixes the choice while the variable is still set, even when this is the first test to run in
  // its process.
  QLxErrorLog::get();
  unsetenv("TransErrorLogging");
  QLxErrorLog::AppendMsg(L"still on");
  // Set again before the check, for the tests that follow in this process.
  setenv("TransErrorLogging", "1", 1);
  EXPECT_EQ(log().value_or("(no file)"), "\nstill on");
}

TEST_F(ErrorLogOff, WritesNothingAndCreatesNoFile) {
  ASSERT_FALSE(loggingRequested()) << "run through ctest";
  QLxErrorLog::SetPartName(L"Bolt");
  QLxErrorLog::AppendMsg(L"message");
  QLxErrorLog::get().append("line");
  // Switching logging on later in the process changes nothing.
  const char* before = getenv("TransErrorLogging");
  // Copied before setenv, which may invalidate the pointer getenv returned. An unset variable
  // stays distinct from an empty one, so the restore below can unset it again.
  std::optional<std::string> saved = before ? std::optional<std::string>(before) : std::nullopt;
  setenv("TransErrorLogging", "1", 1);
  QLxErrorLog::AppendMsg(L"later");
  if (saved)
    setenv("TransErrorLogging", saved->c_str(), 1);
  else
    unsetenv("TransErrorLogging");
  EXPECT_FALSE(log().has_value());
  // Catches a file under any name, not just the log's own.
  EXPECT_TRUE(std::filesystem::is_empty(folder));
}

}  // namespace
