#pragma once
// The host's permission for a program to rename a browser node as a user
// would: KNxNode::SetNodeName is taken only while some scope lives. Scopes nest.
//   { AllowUserRename allow; node->SetNodeName(L"Bracket"); }
class AllowUserRename {
 public:
  AllowUserRename();
  ~AllowUserRename();
  AllowUserRename(const AllowUserRename&) = delete;
  AllowUserRename& operator=(const AllowUserRename&) = delete;

  static bool IsActive();
};
