#pragma once
// The request that gives sketch geometries line properties. Stores the
// geometries and a copy of the properties (the flag is the host's); journaled
// "Execute HVxLinePropertiesRequest(geometries=<count>, weight=<weight>,
// <flag>)"; fails as "HVxLinePropertiesRequest".
#include <string>

#include "platform/hv/HVxLinePropertiesData.h"
#include "platform/kn/KNxGeometries.h"
#include "platform/yk/YKxChangeRequest.h"

class HVxLinePropertiesRequest : public YKxChangeRequest {
 public:
  HVxLinePropertiesRequest(const KNxGeometries& geometries, const HVxLinePropertiesData* data, int flag)
      : m_geometries(geometries), m_data(data ? *data : HVxLinePropertiesData()), m_flag(flag) {}
  const char* GetRequestName() const override { return "HVxLinePropertiesRequest"; }
  std::string GetJournalText() const override {
    std::string weight = std::to_string(m_data.weight);
    weight.erase(weight.find_last_not_of('0') + 1);
    if (!weight.empty() && weight.back() == '.') weight.pop_back();
    return std::string(GetRequestName()) + "(geometries=" + std::to_string(m_geometries.size()) + ", weight=" + weight +
           ", " + std::to_string(m_flag) + ")";
  }
  const KNxGeometries& GetGeometries() const { return m_geometries; }

 private:
  KNxGeometries m_geometries;
  HVxLinePropertiesData m_data;
  int m_flag;
};
