#pragma once
// The host's support for files of a newer host release ("future" files): where
// the files it makes from such a file go, and whether it can read one.
//  1. GetTempBaseFileName(file) names the files made from `file`: the user's
//     temporary folder followed by the file's name without folder and extension
//     ("D:\m\a.step" -> "<temp>\a"); the caller appends its own ending.
//  2. YKxOpenFutureCADSupport support(file); support.IsVersionSupported(file,
//     flag1, flag2) answers whether the host can read it (false until a test says
//     otherwise with standin::SetFutureVersionSupported). Each call is journaled
//     "YKxOpenFutureCADSupport::IsVersionSupported <file> <flag1> <flag2>".
#include <string>

class YKxOpenFutureCADSupport {
 public:
  explicit YKxOpenFutureCADSupport(const std::wstring& file) : m_file(file) {}

  static std::wstring GetTempBaseFileName(const std::wstring& file);

  bool IsVersionSupported(const std::wstring& file, bool flag1, bool flag2);

  const std::wstring& GetFile() const { return m_file; }

 private:
  std::wstring m_file;
};
