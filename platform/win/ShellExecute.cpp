/*
 * Records each call in one process-wide state and starts a real program only when opening is
 * switched on. The record is made before a requested failure or the switch is looked at, so failed
 * calls are listed too. The reset hook clears both the list and the switch, but not the
 * environment setting.
 */
#include "platform/win/ShellExecute.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <cwctype>
#include <optional>
#include <string>
#include <thread>

#include "platform/standin/Controls.h"
#include "platform/standin/FailurePoint.h"
#include "platform/standin/WinControls.h"
#include "platform/win/FileSystem.h"

extern char** environ;

namespace {

struct ShellState {
  std::vector<standin::ShellExecuteCall> calls;
  bool opensFiles = false;
};

ShellState& state() {
  static auto* s = new ShellState();  // outlives module unloads
  return *s;
}

const standin::detail::ResetHook g_reset([] {
  state().calls.clear();
  state().opensFiles = false;
});

// The handle carries a plain number and must not be used as a pointer.
HINSTANCE answer(INT code) { return reinterpret_cast<HINSTANCE>(static_cast<std::intptr_t>(code)); }

constexpr INT kSucceeded = 42;

bool opensFiles() {
  const char* setting = std::getenv("QLX_SHELL_OPEN");
  // The environment wins: SetShellOpensFiles(false) does not turn off a setting of "1".
  if (setting && std::strcmp(setting, "1") == 0) return true;
  return state().opensFiles;
}

bool isOpenVerb(const std::wstring& verb) {
  if (verb.empty()) return true;
  std::wstring lower;
  for (wchar_t ch : verb) lower += static_cast<wchar_t>(std::towlower(static_cast<wint_t>(ch)));
  return lower == L"open";
}

// Starts xdg-open on the file without waiting for it; a detached thread reaps
// the child so that none is left a zombie.
bool startOpener(std::string path) {
  // A path that could read as an option stays a path.
  if (!path.empty() && path[0] == '-') path = "./" + path;
  posix_spawn_file_actions_t actions;
  if (posix_spawn_file_actions_init(&actions) != 0) return false;
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  char program[] = "xdg-open";
  // argv needs writable text, which the by-value path provides; it lives until the spawn call
  // returns.
  char* argv[] = {program, path.data(), nullptr};
  pid_t child = 0;
  const int error = posix_spawnp(&child, program, &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) return false;
  // The process id is captured by value because the thread outlives this function.
  std::thread([child] {
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
  return true;
}

}  // namespace

const standin::detail::FailurePoint g_failsShellExecuteW("ShellExecuteW");

HINSTANCE ShellExecuteW(HWND /*window*/, LPCWSTR verb, LPCWSTR file, LPCWSTR parameters, LPCWSTR directory,
                        INT show) {
  standin::ShellExecuteCall call{verb ? verb : L"", file ? file : L"", parameters ? parameters : L"",
                                 directory ? directory : L"", show};
  standin::detail::Record("ShellExecuteW " + standin::detail::Narrow(call.verb) + " " +
                          standin::detail::Narrow(call.file) + " " + std::to_string(show));
  state().calls.push_back(call);
  if (standin::detail::ShouldFail("ShellExecuteW")) return answer(SE_ERR_FNF);
  // With opening off, or for another verb, the call still answers success and the file is not
  // looked up.
  if (!opensFiles() || !isOpenVerb(call.verb)) return answer(kSucceeded);
  std::optional<std::string> path = winfs::LinuxFileOf(call.file);
  if (!path || path->empty() || !startOpener(*path)) return answer(SE_ERR_FNF);
  return answer(kSucceeded);
}

namespace standin {

// This is the live list: a later call may move its elements and a reset clears it, so copy what
// must last.
const std::vector<ShellExecuteCall>& ShellExecuteCalls() { return state().calls; }

void SetShellOpensFiles(bool opens) { state().opensFiles = opens; }

}  // namespace standin
