#pragma once
// How the 3D geometry kinds are made: in the segment, on the fragment; null
// when either is missing or when the named call is made to fail.
#include <string_view>
#include <utility>

#include "platform/kn/KNxFragment.h"
#include "platform/nhe/NHeRef.h"
#include "platform/nhe/NHeSegment.h"

namespace KNxGeometry3Detail {
bool CreateFails(std::string_view call);

template <class T, class... Args>
T* Create(std::string_view call, NHeSegment* segment, const NHeRef<KNxFragment>& fragment, Args&&... args) {
  if (!segment || !fragment.HasTarget() || CreateFails(call)) return nullptr;
  return segment->Create<T>(fragment, std::forward<Args>(args)...);
}
}  // namespace KNxGeometry3Detail
