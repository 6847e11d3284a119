// Every open the platform makes refuses what is not a regular file, at once: a
// FIFO planted where a file is expected would otherwise block the call for
// ever, and a device would take or give bytes that belong to no file. Each open
// runs in a child process with a watchdog, so a call that blocks fails the row.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>

#include "platform/mfc/AfxExtensionModule.h"
#include "platform/mfc/CFile.h"
#include "platform/standin/Controls.h"
#include "platform/standin/YkControls.h"
#include "platform/standin/WinControls.h"
#include "platform/win/FileApi.h"
#include "platform/win/Registry.h"
#include "platform/win/Stdio.h"
#include "platform/yk/YKxCreateCntrItemRequest.h"
#include "platform/zox/NQxXmlElement.h"
#include "support/ForkedChild.h"
#include "support/ScratchFolder.h"

namespace {

// Far longer than an open should take, so reaching it means that the call is blocked.
constexpr std::chrono::seconds kWatchdog{5};

// Exit codes of a row's child.
constexpr int kRefused = 0;
constexpr int kOpened = 1;
// Kept apart from kOpened so that a call which refuses the file but reports the wrong reason still
// fails its row.
constexpr int kWrongError = 2;

int refusedUnless(bool opened) { return opened ? kOpened : kRefused; }

// The handle is closed again at once, because only the success of the open matters.
int createFile(const std::wstring& path, DWORD access, DWORD disposition) {
  HANDLE file = CreateFileW(path.c_str(), access, FILE_SHARE_READ, nullptr, disposition, FILE_ATTRIBUTE_NORMAL,
                            nullptr);
  if (file == INVALID_HANDLE_VALUE) return kRefused;
  CloseHandle(file);
  return kOpened;
}

int wideOpen(const std::wstring& path, const wchar_t* mode) {
  FILE* file = nullptr;
  const errno_t error = _wfopen_s(&file, path.c_str(), mode);
  if (file) {
    std::fclose(file);
    return kOpened;
  }
  // Only EACCES counts as a proper refusal; another error, such as a file not found, would hide a
  // broken setup.
  return error == EACCES ? kRefused : kWrongError;
}

int cfileOpen(const std::wstring& path, UINT flags) {
  CFile file;
  CFileException error;
  if (file.Open(path.c_str(), flags, &error)) return kOpened;
  // Both forms of the reason must agree: the MFC cause and the system error 5, which is
  // ERROR_ACCESS_DENIED.
  return error.m_cause == CFileException::accessDenied && error.m_lOsError == 5 ? kRefused : kWrongError;
}

// One way of opening a file, reduced to a function that takes a path and returns an exit code.
// opensAnyRegularFile is false where the content must also be right for the call to succeed.
struct Row {
  const char* call;
  std::function<int(const std::wstring&)> open;
  bool opensAnyRegularFile = true;
};

// The order matters when the rows run on one regular file: several of them empty it, and save
// comes directly before load, so load finds an XML document to read. AfxLoadLibrary is marked
// false because a text file is no loadable library.
const Row kRows[] = {
    {"CreateFileW for writing", [](const std::wstring& p) { return createFile(p, GENERIC_WRITE, CREATE_ALWAYS); }},
    {"CreateFileW for reading", [](const std::wstring& p) { return createFile(p, GENERIC_READ, OPEN_EXISTING); }},
    {"CreateFileW for both", [](const std::wstring& p) { return createFile(p, FILE_ALL_ACCESS, OPEN_ALWAYS); }},
    {"_wfopen_s wb", [](const std::wstring& p) { return wideOpen(p, L"wb"); }},
    {"_wfopen_s r", [](const std::wstring& p) { return wideOpen(p, L"r"); }},
    {"_wfopen_s a+", [](const std::wstring& p) { return wideOpen(p, L"a+"); }},
    {"CFile::Open to write", [](const std::wstring& p) { return cfileOpen(p, CFile::modeCreate | CFile::modeWrite); }},
    {"CFile::Open to read", [](const std::wstring& p) { return cfileOpen(p, CFile::modeRead); }},
    {"NQxXmlElement::save", [](const std::wstring& p) { return refusedUnless(NQxXmlElement(L"a").save(p)); }},
    {"NQxXmlElement::load", [](const std::wstring& p) { return refusedUnless(NQxXmlElement().load(p)); }},
    {"YKxCreateCntrItemRequest",
     [](const std::wstring& p) {
       SmartPtr<YKxChangeRequest> request(new YKxCreateCntrItemRequest(p, 2, false, nullptr, false, true, L"x"));
       return refusedUnless(request->Execute(standin::NewPartDoc(L"T:\\Bolt.vhp")).IsSuccess());
     }},
    {"standin::HoldFileOpen", [](const std::wstring& p) { return refusedUnless(standin::HoldFileOpen(p)); }},
    {"AfxLoadLibrary", [](const std::wstring& p) { return refusedUnless(AfxLoadLibrary(p.c_str()) != nullptr); },
     false},
};

class NonRegularFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    standin::Reset();
    ASSERT_FALSE(scratch.Path().empty());
    ASSERT_EQ(mkfifo(scratch.PathOf("fifo").c_str(), 0600), 0);
    standin::MapDrive(L'T', scratch.Path());
    // Through N: the devices get ordinary Windows paths: N:\null is /dev/null.
    standin::MapDrive(L'N', "/dev");
  }
  void TearDown() override { standin::Reset(); }

  ScratchFolder scratch;
};

// The targets fail in different ways if opened: a FIFO with no partner can block, while null and
// zero open at once and accept or supply bytes.
TEST_F(NonRegularFiles, EveryOpenRefusesAFifoOrADeviceAtOnce) {
  for (const wchar_t* target : {L"T:\\fifo", L"N:\\null", L"N:\\zero"}) {
    for (const Row& row : kRows) {
      SCOPED_TRACE(testing::Message() << row.call << " on " << testing::PrintToString(std::wstring(target)));
      // The child inherits the mappings made in SetUp, and the value returned by the row becomes
      // its outcome. A blocked call costs only the child, so the remaining rows still run.
      const ChildOutcome outcome = RunInChild([&] { return row.open(target); }, kWatchdog);
      EXPECT_TRUE(outcome.Ok()) << outcome.Describe() << " (1: it opened, 2: wrong error)";
    }
  }
  struct stat info {};
  ASSERT_EQ(lstat(scratch.PathOf("fifo").c_str(), &info), 0);
  // The FIFO must still be one afterwards, which shows that no creating call replaced it with a
  // regular file.
  EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

// Counterpart to the refusals: a call that refused everything would pass the test above but fail
// here. These opens run in the test process itself, without the watchdog.
TEST_F(NonRegularFiles, RegularFilesStillOpenAsBefore) {
  scratch.Write("file.xml", "<a/>");
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.call);
    if (!row.opensAnyRegularFile) continue;
    EXPECT_EQ(row.open(L"T:\\file.xml"), kOpened);
  }
}

// Unlike the opens above, the registry call must succeed here: a FIFO where its file belongs may
// neither block it nor make it fail.
TEST_F(NonRegularFiles, TheRegistryReadsAndWritesPastAFifoInItsPlace) {
  standin::SetRegistryFolder(scratch.Path());
  // RegistryFile is asked for after SetRegistryFolder, so the FIFO takes the place of the file
  // inside the scratch folder.
  ASSERT_EQ(mkfifo(standin::RegistryFile().c_str(), 0600), 0);
  const ChildOutcome outcome = RunInChild(
      [] {
        HKEY key = nullptr;
        if (RegCreateKeyExW(HKEY_CURRENT_USER, L"Software\\Qlx", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                            nullptr) != ERROR_SUCCESS)
          return 1;
        RegCloseKey(key);
        return 0;
      },
      kWatchdog);
  EXPECT_TRUE(outcome.Ok()) << outcome.Describe();
}

}  // namespace
