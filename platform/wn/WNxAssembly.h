#pragma once
// An assembly document's assembly service (YKx::InterfaceSet, ZOxGuidForWNxAssembly):
// finds a positional representation by name and gives its state id. The
// representations are the host's (a test adds them, AddPositionalRep).
// FindPositionalRep is journaled "WNxAssembly::FindPositionalRep <name>" and
// fails (false) as "WNxAssembly::FindPositionalRep"; an unknown name is false too.
#include <map>
#include <string>

#include "platform/zox/ZOxGUID.h"

inline constexpr ZOxGUID ZOxGuidForWNxAssembly = {
    0x4F0C2B91, 0x6D3E, 0x4A57, {0x9E, 0x21, 0x3B, 0x80, 0xC4, 0x5D, 0x17, 0xE2}};

class WNxAssembly {
 public:
  bool FindPositionalRep(const std::wstring& name, ZOxGUID& stateId) const;
  void AddPositionalRep(const std::wstring& name, const ZOxGUID& stateId) { m_reps[name] = stateId; }

 private:
  std::map<std::wstring, ZOxGUID> m_reps;
};
