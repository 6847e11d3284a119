#pragma once
// The host's file preferences (KJxUtil::GetPreferences()->GetFilePreferences()):
// only what the library reads.

class YKxFilePreferences {
 public:
  // How the user wants translation reports kept. The library gives 1 and 2 a
  // meaning of its own; any other value means no preference. 0 until a test sets
  // another with standin::SetSaveTransReportType.
  int GetSaveTransReportType() const;
};
