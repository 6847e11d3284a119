#pragma once
// The host's preferences (KJxUtil::GetPreferences()), grouped by area; only the
// areas the library reads are here.
class YKxFilePreferences;
class YKxPartPreferences;

class YKxPreferences {
 public:
  // The file preferences; null when the host has none, which a test reaches with
  // standin::FailNext("YKxPreferences::GetFilePreferences").
  YKxFilePreferences* GetFilePreferences();
  // The part preferences; null when the host has none
  // (standin::FailNext("YKxPreferences::GetPartPreferences")).
  YKxPartPreferences* GetPartPreferences();
};
