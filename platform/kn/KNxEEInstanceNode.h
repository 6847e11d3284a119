#pragma once
// The instance node of a part's explicit environment: it lists the part's
// collectors (named groups) in the order they were made. Owns none of them.
#include <vector>

#include "platform/nhe/NHeIDed.h"
#include "platform/nhe/NHeRef.h"
#include "platform/yw/YWxCollector.h"

class KNxEEInstanceNode : public NHeIDed {
 public:
  KNxEEInstanceNode() = default;
  const std::vector<NHeRef<YWxCollector>>& GetCollectors() const { return m_collectors; }
  void AddCollector(const NHeRef<YWxCollector>& collector) { m_collectors.push_back(collector); }

 private:
  std::vector<NHeRef<YWxCollector>> m_collectors;
};
