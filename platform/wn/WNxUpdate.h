#pragma once
// A document's update interface (YKx::InterfaceSet::QueryInterface with
// ZOxGuidForWNxUpdate): a state query and an update operation whose value is
// the host's. Update is journaled "WNxUpdate::Update <value>".
#include <vector>

#include "platform/zox/ZOxGUID.h"

inline constexpr ZOxGUID ZOxGuidForWNxUpdate = {
    0x3C9D7E52, 0x1F60, 0x4A8B, {0xB2, 0x4E, 0x71, 0x0D, 0x5C, 0x93, 0x26, 0xA8}};

class WNxUpdate {
 public:
  explicit WNxUpdate(bool state) : m_state(state) {}
  bool GetState() const { return m_state; }
  void Update(int value);
  const std::vector<int>& GetUpdates() const { return m_updates; }

 private:
  bool m_state;
  std::vector<int> m_updates;
};
