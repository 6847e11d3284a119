#pragma once
// The host's file preferences (KJxUtil::GetPreferences()->GetFilePreferences()):
// only what the library reads.

class YKxFilePreferences {
 public:
  // How the user wants translation reports kept. The library gives 1 and 2 a
  // meaning of its own; any other value means no preference. 0 until a test sets
  // another with standin::SetSaveTransReportType.
  int GetSaveTransReportType() const;

  // The host's preferences for placing a part or an assembly with a design
  // view (their meaning is the host's); false until a test sets them with
  // standin::SetDesignViewPlacementPreferences.
  bool GetPartDesignViewPlacement() const;
  bool GetAssemblyDesignViewPlacement() const;
};
