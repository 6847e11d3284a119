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
//  3. IsFutureVersionFile(file): whether the host takes the file for one of a
//     newer release (standin::SetFutureVersionFile; false until set).
//  4. ExportFCAD(input) exports the file structure of the source to the packed
//     target: it keeps the input (standin::LastFCADExportInput), runs the
//     producer a test gave (standin::SetFCADExportModel) into a packed consumer
//     on the target, and answers 0; a negative code, writing nothing, without a
//     model, when the target cannot be written or when forced
//     (standin::FailNext("YKxOpenFutureCADSupport::ExportFCAD")). Journals
//     "YKxOpenFutureCADSupport::ExportFCAD <target>".
#include <string>

class YKxOpenFutureCADSupport {
 public:
  // What the export is asked to do; every number is signed decimal text.
  struct YKxExportFCADInput {
    bool structureOnly = false;
    bool flag = false;
    std::wstring sourceFile;
    std::wstring targetFile;
    std::wstring errorLog;
    std::wstring frameworkMajorVersion;
    std::wstring kernelMajorVersion;
    std::wstring hostMajorRelease;
    std::wstring translatorId;
  };

  explicit YKxOpenFutureCADSupport(const std::wstring& file) : m_file(file) {}

  static std::wstring GetTempBaseFileName(const std::wstring& file);

  bool IsVersionSupported(const std::wstring& file, bool flag1, bool flag2);
  static bool IsFutureVersionFile(const std::wstring& file);
  long ExportFCAD(const YKxExportFCADInput& input);

  const std::wstring& GetFile() const { return m_file; }

 private:
  std::wstring m_file;
};
