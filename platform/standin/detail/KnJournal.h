#pragma once
// How the stand-in requests journal occurrence paths: each path as the names
// of its instances joined by "/", the paths joined by ","; an empty path is
// "-", an instance without a target "?".
#include <string>
#include <vector>

#include "platform/kn/KNxOccurrencePath.h"
#include "platform/standin/Controls.h"

namespace standin::detail {

inline std::string OccurrencePathText(const KNxOccurrencePath& path) {
  if (path.GetInstances().empty()) return "-";
  std::string text;
  for (const NHeRef<KNxComponentInstance>& instance : path.GetInstances())
    text += (text.empty() ? "" : "/") + (instance.HasTarget() ? Narrow(instance->GetName()) : std::string("?"));
  return text;
}

inline std::string OccurrencePathsText(const std::vector<KNxOccurrencePath>& paths) {
  std::string text;
  for (const KNxOccurrencePath& path : paths) text += (text.empty() ? "" : ",") + OccurrencePathText(path);
  return text;
}

}  // namespace standin::detail
