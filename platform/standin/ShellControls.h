#pragma once
// Test controls of ShellExecuteW (platform/win/ShellExecute.h).
//  1. A test runs the library, which may ask the shell to open a file.
//  2. ShellExecuteCalls lists every call, in order, null texts as empty.
//  3. standin::FailNext("ShellExecuteW") makes the next call answer SE_ERR_FNF
//     (it is recorded all the same).
// Files are never opened for real in tests: SetShellOpensFiles(true) (or
// QLX_SHELL_OPEN=1) is for trying the library by hand. Reset clears the calls
// and switches real opening off again.
#include <string>
#include <vector>

namespace standin {

struct ShellExecuteCall {
  std::wstring verb, file, parameters, directory;
  int show;
  bool operator==(const ShellExecuteCall&) const = default;
};

const std::vector<ShellExecuteCall>& ShellExecuteCalls();
void SetShellOpensFiles(bool opens);

}  // namespace standin
