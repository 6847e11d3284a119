// The registry's file: what happens when it cannot be written, when it is
// damaged or of the first form, and when several processes use it.
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "RegistryTestSupport.h"

namespace {

namespace fs = std::filesystem;
using registrytest::Dword;
using registrytest::FileText;
using registrytest::Read;
using registrytest::SetDword;

// The helpers place and name raw files in the scratch folder, while the Reg calls go through the
// store, which keeps the tree in memory. A test that swaps the file by hand therefore calls
// standin::ReloadRegistry when the store may already have read an older one.
class RegistryFile : public registrytest::RegistryFixture {
 protected:
  std::string file(const std::string& name) const { return folder + "/" + name; }
  void write(const std::string& name, const std::string& text) const { scratch.Write(name, text); }
};

// A file-size limit makes every write of the file fall short (EFBIG); SIGXFSZ
// is ignored meanwhile so that the write reports it.
class FileSizeLimit {
 public:
  // The signal is ignored before the limit drops, because the default action of SIGXFSZ ends the
  // process. Only the soft limit is lowered, so the destructor may raise it again without
  // privileges. Ten bytes is less than the opening {"qlx-registry":2, of the JSON form, so no
  // complete file fits.
  FileSizeLimit() {
    m_oldHandler = signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &m_old);
    rlimit limited = m_old;
    limited.rlim_cur = 10;
    setrlimit(RLIMIT_FSIZE, &limited);
  }
  // Goes back in the reverse order: the signal regains its old action only once writes may be long
  // again.
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &m_old);
    signal(SIGXFSZ, m_oldHandler);
  }
  // A copy would restore the limit a second time, perhaps while another object still relies on it.
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit m_old{};
  sighandler_t m_oldHandler;
};

// Runs `child` in a forked process and answers its exit code (-1 when it did
// not exit by itself). The child ends with _exit, so nothing of this process
// is written twice.
int inChild(const std::function<int()>& child) {
  // The child starts with a copy of this process's memory, including what the store has read and
  // the keys that are open. Changes it makes to them never come back; only files and the exit code
  // do.
  pid_t pid = fork();
  if (pid == 0) _exit(child());
  int status = 0;
  // A failed fork, a failed wait and a child killed by a signal all give -1, so a test that
  // expects 0 also catches a crash.
  if (pid < 0 || waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Each case breaks writing in its own way and goes through the same steps: store 1, break, change
// under an open key, flush, change again, close, repair, reload. The value must still be 1 at the
// end, which is also what the next case starts from.
TEST_F(RegistryFile, AWriteThatFailsIsReportedAndUndoneInMemory) {
  struct Case {
    const char* what;
    LONG error;
    std::function<void()> apply, undo;
  };
  // Held outside the cases because the limit must last from apply to undo. If an ASSERT leaves the
  // test in between, its destructor still lifts the limit.
  std::unique_ptr<FileSizeLimit> limit;
  int holder = -1;
  ScratchFolder elsewhere;
  // The planted link leads here, outside the store's folder, so the last check of the test can
  // tell whether a write went through the link.
  const std::string target = elsewhere.PathOf("target");
  std::vector<Case> cases = {
      {"a file size limit", ERROR_DISK_FULL, [&] { limit = std::make_unique<FileSizeLimit>(); },
       [&] { limit.reset(); }},
      {"a link planted at the lock file", ERROR_ACCESS_DENIED,
       [&] {
         // The lock file is there from the write at the start of the round, and a link cannot be
         // created over an existing name. In undo, fs::remove takes away the link and leaves its
         // target.
         fs::remove(file("registry.lock"));
         elsewhere.Write("target", "theirs");
         fs::create_symlink(target, file("registry.lock"));
       },
       [&] { fs::remove(file("registry.lock")); }},
      {"the lock held by a process that is stuck", ERROR_LOCK_VIOLATION,
       [&] {
         // A flock belongs to the open file description, not to the process. This separate open
         // therefore conflicts with the store's own lock just as one in another process would, and
         // closing the descriptor releases it.
         holder = open(file("registry.lock").c_str(), O_RDWR | O_CLOEXEC);
         flock(holder, LOCK_EX);
       },
       [&] { close(holder); }},
  };
  if (geteuid() != 0)  // the superuser writes into read-only folders
    cases.push_back({"a read-only folder", ERROR_ACCESS_DENIED, [&] { chmod(folder.c_str(), 0500); },
                     [&] { chmod(folder.c_str(), 0700); }});

  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HKEY key = Create(L"Software\\Test");
    // Closing the key puts 1 into the file while writing still works; that is the state the
    // failures below must fall back to.
    ASSERT_EQ(SetDword(key, L"Kept", 1), ERROR_SUCCESS);
    ASSERT_EQ(RegCloseKey(key), ERROR_SUCCESS);

    c.apply();
    // While this key is open, changes stay in memory. That is why the create and both sets below
    // succeed although the file can no longer be written.
    key = Open(L"Software\\Test");
    HKEY made = nullptr;
    ASSERT_EQ(RegCreateKeyExW(key, L"Made", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &made, nullptr), ERROR_SUCCESS);
    EXPECT_EQ(SetDword(key, L"Kept", 2), ERROR_SUCCESS);
    EXPECT_EQ(SetDword(made, L"Lost", 3), ERROR_SUCCESS);
    // The first attempt to write, and so the first call to see the error. It also takes back the
    // changes that were already answered with success.
    EXPECT_EQ(RegFlushKey(key), c.error);
    // Memory holds what the file holds: the old value, no new key.
    EXPECT_EQ(Dword(key, L"Kept"), 1u);
    // The handle outlives its key: undoing the creation removed Made from the tree, so using the
    // handle is refused, yet it still has to be closed and closing it succeeds.
    EXPECT_EQ(SetDword(made, L"Lost", 3), ERROR_KEY_DELETED);
    EXPECT_EQ(Read(L"Software\\Test\\Made", L"Lost"), std::nullopt);
    // Nothing is left to write, so closing the keys writes nothing.
    EXPECT_EQ(RegCloseKey(made), ERROR_SUCCESS);
    EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
    // The same with the write at the close of the last key.
    key = Open(L"Software\\Test");
    EXPECT_EQ(SetDword(key, L"Kept", 4), ERROR_SUCCESS);
    // With no other key open, this close has to write, so it is the close that answers the error.
    EXPECT_EQ(RegCloseKey(key), c.error);
    EXPECT_EQ(Read(L"Software\\Test", L"Kept"), 1u);
    c.undo();

    // So far the old value could have come from memory. After the reload it has to come from the
    // file, which shows that the failed writes left the file whole.
    standin::ReloadRegistry();
    EXPECT_EQ(Read(L"Software\\Test", L"Kept"), 1u);
    EXPECT_EQ(Read(L"Software\\Test\\Made", L"Lost"), std::nullopt);
  }
  EXPECT_EQ(FileText(target), "theirs");
}

// With no key open, the call that changes writes, and answers the failure.
TEST_F(RegistryFile, ACallThatWritesByItselfAnswersTheFailure) {
  // Written at once, before the limit exists, so there is a value on file to fall back to.
  ASSERT_EQ(SetDword(HKEY_CURRENT_USER, L"Kept", 1), ERROR_SUCCESS);
  FileSizeLimit limit;
  EXPECT_EQ(SetDword(HKEY_CURRENT_USER, L"Lost", 2), ERROR_DISK_FULL);
  EXPECT_EQ(SetDword(HKEY_CURRENT_USER, L"Kept", 2), ERROR_DISK_FULL);
  EXPECT_EQ(RegDeleteValueW(HKEY_CURRENT_USER, L"Kept"), ERROR_DISK_FULL);
  HKEY key = nullptr;
  DWORD disposition = 0;
  // The new key would be open afterwards, but none is open when the call starts, so the creation
  // itself has to reach the file. When that fails, no handle is given out.
  EXPECT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, L"Software", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                            &disposition),
            ERROR_DISK_FULL);
  EXPECT_EQ(key, nullptr);
  EXPECT_EQ(Dword(HKEY_CURRENT_USER, L"Lost"), std::nullopt);
  EXPECT_EQ(Dword(HKEY_CURRENT_USER, L"Kept"), 1u);
  EXPECT_EQ(Open(L"Software"), nullptr);
}

// Each round puts another damaged file in place of the good one left by the round before. The
// store must start from an empty tree, move the damaged file aside and go on working.
TEST_F(RegistryFile, EachDamagedFileIsKeptAsideUnderANameOfItsOwn) {
  std::string tooDeep = R"({"qlx-registry":2,"keys":[{"path":[)";
  // Builds 513 names, one more than the 512 levels a key may have. Level 0 gets no comma, so the
  // text is valid JSON and only its depth is wrong.
  for (int level = 0; level < 513; ++level) tooDeep += std::string(level ? "," : "") + "\"K\"";
  tooDeep += R"(],"values":[]}]})";
  // Most entries are well-formed JSON that breaks one rule of the format. For example, the data
  // "123" has three hex digits and so does not make whole bytes, and \xC0\xAF is an overlong
  // encoding that UTF-8 forbids.
  const std::vector<std::pair<const char*, std::string>> damaged = {
      {"not JSON", "qlx-registry 1\nvalue %ZZ 4 00\n"},
      {"cut short", R"({"qlx-registry":2,"keys":[{"path":["Software"],"values":[)"},
      {"another version", R"({"qlx-registry":3,"keys":[]})"},
      {"odd hex", R"({"qlx-registry":2,"keys":[{"path":[],"values":[{"name":"A","type":4,"data":"123"}]}]})"},
      {"no type", R"({"qlx-registry":2,"keys":[{"path":[],"values":[{"name":"A","data":"00"}]}]})"},
      {"a type out of range", R"({"qlx-registry":2,"keys":[{"path":[],"values":[{"name":"A","type":-1,"data":""}]}]})"},
      {"a name not UTF-8", "{\"qlx-registry\":2,\"keys\":[{\"path\":[\"\xC0\xAF\"],\"values\":[]}]}"},
      {"an empty key name", R"({"qlx-registry":2,"keys":[{"path":[""],"values":[]}]})"},
      {"a key name with a backslash", R"({"qlx-registry":2,"keys":[{"path":["A\\B"],"values":[]}]})"},
      {"513 keys deep", tooDeep},
  };
  for (std::size_t i = 0; i < damaged.size(); ++i) {
    SCOPED_TRACE(damaged[i].first);
    write("registry.json", damaged[i].second);
    standin::ReloadRegistry();
    // The round before left a good Software key on file, so finding one here would mean old
    // contents had survived in memory.
    EXPECT_EQ(Open(L"Software"), nullptr);
    HKEY key = Create(L"Software");
    // The round number is the value, so the read after the reload cannot be satisfied by what an
    // earlier round wrote.
    EXPECT_EQ(SetDword(key, L"New", static_cast<DWORD>(i)), ERROR_SUCCESS);
    EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
    // The first copy has no number and later ones count up: i = 0 gives registry.json.damaged, i =
    // 3 gives registry.json.damaged.3.
    const std::string aside = "registry.json.damaged" + (i ? "." + std::to_string(i) : std::string());
    EXPECT_EQ(FileText(file(aside)), damaged[i].second);
    standin::ReloadRegistry();
    EXPECT_EQ(Read(L"Software", L"New"), static_cast<DWORD>(i));
  }
  for (std::size_t i = 0; i < damaged.size(); ++i)  // none was overwritten by a later one
    EXPECT_EQ(FileText(file("registry.json.damaged" + (i ? "." + std::to_string(i) : std::string()))),
              damaged[i].second);
}

// A name holding U+0000 cannot be written to the JSON form whole; an old file
// holding one is damaged, not migrated with the name cut short.
TEST_F(RegistryFile, AFileOfTheFirstFormWithANulInANameIsKeptAside) {
  for (const char* text : {"qlx-registry 1\nkey A/%00\n", "qlx-registry 1\nkey A\nvalue B%00C 4 01000000\n"}) {
    SCOPED_TRACE(text);
    // Both rounds expect the name without a number, so the copy from the first round has to go.
    fs::remove(file("registry.txt.damaged"));
    write("registry.txt", text);
    standin::ReloadRegistry();
    // The second text has a sound line for key A before the bad value. It is not kept either: a
    // file is taken whole or not at all.
    EXPECT_EQ(Open(L"A"), nullptr);
    EXPECT_EQ(FileText(file("registry.txt.damaged")), text);
  }
}

TEST_F(RegistryFile, AFileOfTheFirstFormIsReadOnceAndWrittenAgainAsJson) {
  // In this form a value belongs to the key line above it, and names are percent-encoded UTF-8:
  // %20 is a space and %E2%82%AC is U+20AC. A lone % is the empty name and a lone - is empty data.
  // Numbers are little-endian bytes, so 07000000 reads as 7.
  write("registry.txt",
        "qlx-registry 1\n"
        "key Software/Test%20Key\n"
        "value Count 4 07000000\n"
        "value %E2%82%AC 11 0100000000000000\n"
        "value % 3 -\n"
        "key Software/Test%20Key/Empty\n");
  // The first call reads the old file and also turns it into JSON, which is why the files can be
  // checked below without any change having been made.
  HKEY key = Open(L"Software\\test key");
  ASSERT_NE(key, nullptr);
  EXPECT_EQ(Dword(key, L"count"), 7u);
  RegCloseKey(key);
  EXPECT_FALSE(fs::exists(file("registry.txt")));
  // rfind with position 0 can only match at the start, so this tests the beginning of the text
  // without searching the rest.
  EXPECT_EQ(FileText(file("registry.json")).rfind("{\"qlx-registry\":2,", 0), 0u);

  // From here on the values come from the JSON file, which shows that the migration lost nothing.
  standin::ReloadRegistry();
  key = Open(L"Software\\Test Key");
  ASSERT_NE(key, nullptr);
  EXPECT_EQ(Dword(key, L"Count"), 7u);
  DWORD type = 0, bytes = 0;
  // Without a data buffer the call reports just type and size: 11 in the old file is REG_QWORD,
  // with eight bytes.
  EXPECT_EQ(RegQueryValueExW(key, L"\u20AC", nullptr, &type, nullptr, &bytes), ERROR_SUCCESS);
  EXPECT_EQ(type, REG_QWORD);
  EXPECT_EQ(bytes, 8u);
  EXPECT_EQ(RegQueryValueExW(key, L"", nullptr, &type, nullptr, &bytes), ERROR_SUCCESS);
  EXPECT_EQ(type, REG_BINARY);
  EXPECT_EQ(bytes, 0u);
  RegCloseKey(key);
  key = Open(L"Software\\Test Key\\Empty");
  // A key without values or subkeys must be written too; it would be lost if only values were
  // saved.
  EXPECT_NE(key, nullptr);
  RegCloseKey(key);

  // A damaged file of the first form is kept aside as well.
  standin::ReloadRegistry();
  // Removed so that the old form is the only file there to be read.
  fs::remove(file("registry.json"));
  write("registry.txt", "qlx-registry 1\nvalue %ZZ 4 00\n");
  EXPECT_EQ(Open(L"Software"), nullptr);
  EXPECT_EQ(FileText(file("registry.txt.damaged")), "qlx-registry 1\nvalue %ZZ 4 00\n");
}

TEST_F(RegistryFile, WhatTheCallsAcceptComesBackFromTheFileUnchanged) {
  struct Case {
    std::wstring key, name;
    DWORD type;
    std::vector<BYTE> data;
  };
  // The data need not suit the type: a type of 0xFFFFFFFF is kept as it is. The REG_SZ bytes are
  // the letter A and its terminator as four-byte wide characters.
  const std::vector<Case> cases = {
      {L"Software\\Plain", L"Count", REG_DWORD, {7, 0, 0, 0}},
      {L"Software\\Plain", L"", REG_BINARY, {}},
      {L"Software\\Plain", L"with \"quotes\", \\ and /", REG_BINARY, {0, 255, 0, 10}},
      {L"Software\\caf\u00E9 \U0001F600", L"tab\tline\nend\x7F", 0xFFFFFFFFu, {1}},
      {L"Software\\\"quoted\" / slash", L"\u20AC", REG_SZ, {0x41, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    HKEY key = Create(c.key.c_str());
    EXPECT_EQ(RegSetValueExW(key, c.name.c_str(), 0, c.type, c.data.data(), static_cast<DWORD>(c.data.size())),
              ERROR_SUCCESS);
    EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
  }
  standin::ReloadRegistry();
  for (const Case& c : cases) {
    // Narrowing the name mangles characters outside ASCII, which does no harm in a label for
    // failure messages.
    SCOPED_TRACE(std::string(c.name.begin(), c.name.end()));
    HKEY key = Open(c.key.c_str());
    ASSERT_NE(key, nullptr);
    DWORD type = 0;
    std::vector<BYTE> data(64);
    // Goes in as the room in the buffer and comes back as the size of the value, to which the
    // buffer is then cut so that the comparison covers length and content.
    auto bytes = static_cast<DWORD>(data.size());
    EXPECT_EQ(RegQueryValueExW(key, c.name.c_str(), nullptr, &type, data.data(), &bytes), ERROR_SUCCESS);
    data.resize(bytes);
    EXPECT_EQ(type, c.type);
    EXPECT_EQ(data, c.data);
    RegCloseKey(key);
  }
}

// A file holding a path far deeper than any tree is read (and refused) in a
// child whose address space is capped: a crash or runaway memory shows.
TEST_F(RegistryFile, AFileFarTooDeepIsRefusedWithoutRunningAway) {
  constexpr int kLevels = 200000;
  std::string lineKey = "qlx-registry 1\nkey ";
  std::string jsonPath = R"({"qlx-registry":2,"keys":[{"path":[)";
  for (int level = 0; level < kLevels; ++level) {
    lineKey += level ? "/K" : "K";
    jsonPath += level ? ",\"K\"" : "\"K\"";
  }
  lineKey += "\nvalue Deep 4 01000000\n";
  jsonPath += R"(],"values":[{"name":"Deep","type":4,"data":"01000000"}]}]})";
  // Brackets that are opened and never closed: a parser that calls itself for each level would use
  // up its stack here.
  const std::string nested = R"({"qlx-registry":2,"keys":)" + std::string(kLevels, '[');
  // The text member is a reference, so the strings above must outlive this array.
  const struct {
    const char* what;
    const char* name;
    const std::string& text;
  } cases[] = {{"first form", "registry.txt", lineKey},
               {"JSON", "registry.json", jsonPath},
               {"JSON nested", "registry.json", nested}};

  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    standin::ReloadRegistry();
    // Leftovers of the round before would give the next damaged file a numbered name, or leave a
    // good registry.json beside the old form.
    for (const char* name : {"registry.json", "registry.json.damaged", "registry.txt.damaged"}) fs::remove(file(name));
    write(c.name, c.text);
    int code = inChild([&] {
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
      // The cap is 2 GiB. It is left out under the address and thread sanitizers, which reserve
      // far more address space than that for themselves.
      rlimit cap{};
      cap.rlim_cur = cap.rlim_max = rlim_t{2} << 30;
      if (setrlimit(RLIMIT_AS, &cap) != 0) return 10;
#endif
      // Each step has its own exit code, so a failure tells how far the child came; -1 means that
      // it was killed.
      if (Open(L"K")) return 1;  // refused: the tree is empty
      HKEY key = Create(L"Software");
      if (!key || SetDword(key, L"After", 2) != ERROR_SUCCESS || RegCloseKey(key) != ERROR_SUCCESS) return 2;
      standin::ReloadRegistry();
      return Read(L"Software", L"After") == 2u ? 0 : 3;
    });
    EXPECT_EQ(code, 0);
    // Comparing inside EXPECT_TRUE keeps hundreds of thousands of characters out of the failure
    // message.
    EXPECT_TRUE(FileText(file(std::string(c.name) + ".damaged")) == c.text) << "kept aside as it was";
  }
}

// Every close rewrites the file, 200 times in each process. A process that wrote back a tree read
// before the other's last change would wipe out that change, and it would be counted as missing.
TEST_F(RegistryFile, TwoProcessesWritingAtOnceKeepEveryValue) {
  constexpr DWORD kEach = 200;
  int gate[2];
  ASSERT_EQ(pipe(gate), 0);
  std::vector<pid_t> children;
  for (int process = 0; process < 2; ++process) {
    pid_t pid = fork();
    if (pid == 0) {
      // The read below ends only when no write end is left open, and that includes the child's own
      // copy.
      close(gate[1]);
      char start;
      // No byte is ever sent: read returns 0 once the parent closes its write end, which releases
      // both children together.
      if (read(gate[0], &start, 1) < 0) _exit(9);  // both start together
      standin::ReloadRegistry();
      for (DWORD i = 0; i < kEach; ++i) {
        const std::wstring name = L"P" + std::to_wstring(process) + L" " + std::to_wstring(i);
        HKEY key = nullptr;
        if (RegCreateKeyExW(HKEY_CURRENT_USER, L"Software\\Shared", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                            nullptr) != ERROR_SUCCESS ||
            SetDword(key, name.c_str(), i) != ERROR_SUCCESS || RegCloseKey(key) != ERROR_SUCCESS)
          _exit(1);
      }
      _exit(0);
    }
    ASSERT_GT(pid, 0);
    children.push_back(pid);
  }
  // Has to come before the gate opens: the key is certain to be absent still, and the store now
  // holds a tree that the children will make stale.
  EXPECT_EQ(Open(L"Software\\Shared"), nullptr);  // this process has read the file before
  close(gate[0]);
  close(gate[1]);  // opens the gate
  for (pid_t pid : children) {
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  // Read as it stands (the store sees the file was replaced), then as a new process would.
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass ? "after a reload" : "as it stands");
    HKEY key = Open(L"Software\\Shared");
    ASSERT_NE(key, nullptr);
    int missing = 0;
    for (int process = 0; process < 2; ++process)
      for (DWORD i = 0; i < kEach; ++i)
        if (Dword(key, (L"P" + std::to_wstring(process) + L" " + std::to_wstring(i)).c_str()) != i) ++missing;
    EXPECT_EQ(missing, 0);
    RegCloseKey(key);
    // Makes the second pass read the file afresh instead of using the tree that the first pass
    // left in memory.
    standin::ReloadRegistry();
  }
}

TEST_F(RegistryFile, ChangesNotYetWrittenAreWrittenWhenTheProcessExits) {
  int code = inChild([] {
    HKEY key = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, L"Software\\Left", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                        nullptr) != ERROR_SUCCESS ||
        SetDword(key, L"Open", 5) != ERROR_SUCCESS)
      return 1;
    // std::exit runs the exit handlers and static destructors, which the _exit in inChild would
    // skip. The pending change can only be written there, as no close or flush comes before.
    std::exit(0);  // the key is never closed
  });
  ASSERT_EQ(code, 0);
  EXPECT_EQ(Read(L"Software\\Left", L"Open"), 5u);
}

// Without HOME and XDG_CONFIG_HOME the store lives in a fixed folder under
// /tmp, which anyone may have made first: it is used only when it is this
// user's private folder.
TEST_F(RegistryFile, TheFallbackFolderIsUsedOnlyWhenItIsPrivate) {
  const std::string fallback = "/tmp/qlx-" + std::to_string(getuid()) + "-config";
  const std::string kept = fallback + ".kept-" + std::to_string(getpid());
  std::error_code ignored;
  // symlink_status looks at the name itself, so even a link that leads nowhere counts as existing
  // and is put aside.
  const bool existed = fs::exists(fs::symlink_status(fallback));
  if (existed) fs::rename(fallback, kept);
  struct Variable {
    const char* name;
    std::optional<std::string> value;
  } variables[] = {{"HOME", {}}, {"XDG_CONFIG_HOME", {}}};
  // An empty optional marks a variable that was not set, as distinct from one set to an empty
  // text, so the end of the test can restore either state.
  for (Variable& v : variables) {
    if (const char* value = std::getenv(v.name)) v.value = value;
    unsetenv(v.name);
  }

  ScratchFolder theirs;
  struct Case {
    const char* what;
    std::function<void()> plant;
    bool usable;
  };
  // The planted folder gets a chmod after mkdir because the umask may take bits away: with 077,
  // mkdir alone would make it 0700, which is private and thus usable.
  std::vector<Case> cases = {
      {"a link to another folder", [&] { fs::create_symlink(theirs.Path(), fallback); }, false},
      {"a folder others may enter", [&] { mkdir(fallback.c_str(), 0755); chmod(fallback.c_str(), 0755); }, false},
      {"a file", [&] { std::ofstream(fallback) << "x"; }, false},
      {"nothing", [] {}, true},
  };
  if (geteuid() == 0)
    cases.push_back({"a folder of another user", [&] {
                       // Mode 0700 is what the store asks for, so the owner is the only thing
                       // wrong. Giving a folder away takes the superuser, hence the condition.
                       mkdir(fallback.c_str(), 0700);
                       if (chown(fallback.c_str(), 65534, 65534) != 0) ADD_FAILURE() << "chown";
                     },
                     false});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Also drops the folder set by the fixture; otherwise the store would stay there and never
    // turn to the fallback.
    standin::Reset();
    fs::remove_all(fallback, ignored);
    c.plant();
    EXPECT_EQ(standin::RegistryFile(), fallback + "/registry.json");
    HKEY made = nullptr, opened = nullptr;
    EXPECT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, L"Software", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &made, nullptr),
              c.usable ? ERROR_SUCCESS : ERROR_ACCESS_DENIED);
    // Opening is refused as well, with access denied and not with a missing key, so a caller can
    // tell an unusable store from an empty one.
    EXPECT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, L"Software", 0, KEY_READ, &opened),
              c.usable ? ERROR_SUCCESS : ERROR_ACCESS_DENIED);
    if (c.usable) {
      EXPECT_EQ(SetDword(opened, L"Saved", 1), ERROR_SUCCESS);
      EXPECT_EQ(RegCloseKey(opened), ERROR_SUCCESS);
      EXPECT_EQ(RegCloseKey(made), ERROR_SUCCESS);
      struct stat info {};
      // lstat does not follow links, so this proves that the name itself is a folder.
      ASSERT_EQ(lstat(fallback.c_str(), &info), 0);
      EXPECT_TRUE(S_ISDIR(info.st_mode));
      EXPECT_EQ(info.st_mode & 0777, 0700u);
      EXPECT_TRUE(fs::exists(fallback + "/registry.json"));
    }
    // Holds for every case, but matters for the link: nothing may have been written through it.
    EXPECT_TRUE(fs::is_empty(theirs.Path()));
  }

  // The store lets go of the fallback before it is deleted, and the user's own folder comes back
  // only after its place is free.
  standin::Reset();
  fs::remove_all(fallback, ignored);
  if (existed) fs::rename(kept, fallback);
  for (const Variable& v : variables)
    if (v.value) setenv(v.name, v.value->c_str(), 1);
}

}  // namespace
