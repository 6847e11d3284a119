#pragma once
// The utility library's result of an operation that touches files or host
// requests: success, or an error message id with the source file and line that
// raised it and, for a message that names something (a file, a folder), the
// text it names as its argument. Default-constructed results are successes.
#include <string>
#include <utility>

#include "platform/win/WinTypes.h"

class ZOxResult {
 public:
  ZOxResult() = default;
  ZOxResult(DWORD errorId, const char* sourceFile, int line)
      : m_errorId(errorId), m_sourceFile(sourceFile ? sourceFile : ""), m_line(line) {}
  ZOxResult(DWORD errorId, const char* sourceFile, int line, std::wstring argument)
      : m_errorId(errorId), m_sourceFile(sourceFile ? sourceFile : ""), m_line(line),
        m_argument(std::move(argument)) {}

  DWORD GetErrorCode() const { return m_errorId; }
  bool IsSuccess() const { return m_errorId == 0; }
  bool IsError() const { return m_errorId != 0; }
  const std::string& GetSourceFile() const { return m_sourceFile; }
  int GetLine() const { return m_line; }
  const std::wstring& GetArgument() const { return m_argument; }

 private:
  DWORD m_errorId = 0;
  std::string m_sourceFile;
  int m_line = 0;
  std::wstring m_argument;
};

// An error result that names the place raising it.
#define ZOX_ERROR_RESULT(id) ZOxResult((id), __FILE__, __LINE__)
// An error result that names the place raising it and the text it is about.
#define ZOX_ERROR_RESULT_ARG(id, argument) ZOxResult((id), __FILE__, __LINE__, (argument))
