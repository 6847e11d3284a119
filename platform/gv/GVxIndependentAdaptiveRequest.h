#pragma once
// The request that sets the occurrences' independent adaptivity:
// GVxIndependentAdaptiveRequest(paths, first, second); the two values and
// SetReadOnlyCheck (on until switched off) are the host's. Stores its
// arguments and changes nothing the library reads back. Journaled "Execute
// GVxIndependentAdaptiveRequest(paths=<paths>, <first>, <second>,
// readonly-check=<on|off>)" (paths as platform/standin/detail/KnJournal.h
// writes them); fails as "GVxIndependentAdaptiveRequest".
#include <string>
#include <vector>

#include "platform/kn/KNxOccurrencePath.h"
#include "platform/yk/YKxChangeRequest.h"

class GVxIndependentAdaptiveRequest : public YKxChangeRequest {
 public:
  GVxIndependentAdaptiveRequest(std::vector<KNxOccurrencePath> paths, bool first, bool second)
      : m_paths(std::move(paths)), m_first(first), m_second(second) {}
  const char* GetRequestName() const override { return "GVxIndependentAdaptiveRequest"; }
  std::string GetJournalText() const override;
  void SetReadOnlyCheck(bool check) { m_readOnlyCheck = check; }
  const std::vector<KNxOccurrencePath>& GetPaths() const { return m_paths; }

 private:
  std::vector<KNxOccurrencePath> m_paths;
  bool m_first;
  bool m_second;
  bool m_readOnlyCheck = true;
};
