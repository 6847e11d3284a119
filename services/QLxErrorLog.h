#pragma once
// The translators' diagnostic log: lines appended to "TranslatorErrorLog.txt" in
// the user's temporary folder. It writes only when the environment variable
// "TransErrorLogging" was exactly "1" when the log was first used; that choice
// holds for the rest of the process. The folder is looked up at every line.
//  1. SetPartName(name) remembers the part the next messages are about.
//  2. AppendMsg(message) writes that part name first (once, and only when it has
//     at least two characters), then the message, each converted to 8-bit text
//     in the thread's ANSI code page; text that does not convert is written as
//     an empty line.
// Each line is written as a line feed followed by the text, taken literally; a
// log file that cannot be opened loses the line without a word.
#include <cstddef>

class QLxErrorLog {
 public:
  static constexpr std::size_t kPartNameCapacity = 256;  // wide characters, NUL included

  // The process-wide log, made on first use.
  static QLxErrorLog& get();

  // A null name, or one of kPartNameCapacity characters or more, clears the
  // pending name.
  static void SetPartName(const wchar_t* name);
  // Nothing at all while logging is off (the pending name stays). A null
  // message writes only the pending part name.
  static void AppendMsg(const wchar_t* message);

  // One line of 8-bit text; nothing for a null text.
  void append(const char* text);

  QLxErrorLog(const QLxErrorLog&) = delete;
  QLxErrorLog& operator=(const QLxErrorLog&) = default;
  QLxErrorLog& operator=(QLxErrorLog&&) = default;
  ~QLxErrorLog() = default;

 private:
  QLxErrorLog();

  bool m_enabled;
  wchar_t m_partName[kPartNameCapacity] = {};
};
