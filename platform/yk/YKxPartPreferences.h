#pragma once
// The host's part preferences (KJxUtil::GetPreferences()->GetPartPreferences()):
// only what the library reads.

class YKxPartPreferences {
 public:
  // Whether the construction environment is enabled for parts. False until a
  // test sets it with standin::SetConstructionEnvironmentEnabled.
  bool GetEnableConstructionEnvironment() const;
};
