/*
 * Checks that ShellExecuteW keeps each call twice, as a record with all its texts and as a line in
 * the journal, and that its answer follows the Windows rule that a number above 32 means success.
 * SetUp empties both lists and unsets QLX_SHELL_OPEN before each test, so the expected lists hold
 * just that test's calls.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "platform/standin/Controls.h"
#include "platform/standin/WinControls.h"
#include "platform/win/ShellExecute.h"

namespace {

using standin::ShellExecuteCall;

// Never opens anything for real: the switch is off, whatever the environment
// of the test run says.
class ShellExecuteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    standin::Reset();
    // Copied into a string before unsetenv, after which the pointer from getenv may no longer be
    // used.
    if (const char* value = std::getenv("QLX_SHELL_OPEN")) saved = value;
    unsetenv("QLX_SHELL_OPEN");
  }
  void TearDown() override {
    // A variable that was not set before stays unset.
    if (saved) setenv("QLX_SHELL_OPEN", saved->c_str(), 1);
  }

  std::optional<std::string> saved;
};

// The handle is a number in the form of a pointer, so it is converted back before it is compared.
std::intptr_t Code(HINSTANCE answer) { return reinterpret_cast<std::intptr_t>(answer); }

TEST_F(ShellExecuteTest, RecordsAndJournalsEveryCall) {
  struct Case {
    LPCWSTR verb, file, parameters, directory;
    INT show;
    ShellExecuteCall recorded;
    const char* journal;
  };
  // Null texts are recorded as empty ones. The journal line holds verb, file and show command but
  // not parameters or directory; with verb and file empty, the separators remain as three spaces
  // before the 0.
  const Case cases[] = {
      {L"Open",
       L"D:\\r\\Report.html",
       nullptr,
       nullptr,
       SW_SHOW,
       {L"Open", L"D:\\r\\Report.html", L"", L"", 5},
       "ShellExecuteW Open D:\\r\\Report.html 5"},
      {nullptr, nullptr, L"-x", L"D:\\w", SW_HIDE, {L"", L"", L"-x", L"D:\\w", 0}, "ShellExecuteW   0"},
      {L"print",
       L"D:\\r\\a b.txt",
       nullptr,
       nullptr,
       SW_SHOWNORMAL,
       {L"print", L"D:\\r\\a b.txt", L"", L"", 1},
       "ShellExecuteW print D:\\r\\a b.txt 1"},
  };
  std::vector<ShellExecuteCall> expected;
  std::vector<std::string> journal;
  for (const Case& c : cases) {
    EXPECT_GT(Code(ShellExecuteW(nullptr, c.verb, c.file, c.parameters, c.directory, c.show)), 32);
    expected.push_back(c.recorded);
    journal.push_back(c.journal);
  }
  // Both lists must match in order as well as in content.
  EXPECT_EQ(standin::ShellExecuteCalls(), expected);
  EXPECT_EQ(standin::Journal(), journal);

  standin::Reset();
  EXPECT_TRUE(standin::ShellExecuteCalls().empty());
}

TEST_F(ShellExecuteTest, FailureAnswersFileNotFoundOnceAndIsStillRecorded) {
  standin::FailNext("ShellExecuteW");
  EXPECT_EQ(Code(ShellExecuteW(nullptr, L"Open", L"D:\\r.html", nullptr, nullptr, SW_SHOW)), SE_ERR_FNF);
  EXPECT_GT(Code(ShellExecuteW(nullptr, L"Open", L"D:\\r.html", nullptr, nullptr, SW_SHOW)), 32);
  // Two calls, two records: the refused one counts too.
  EXPECT_EQ(standin::ShellExecuteCalls().size(), 2u);
}

}  // namespace
