#pragma once
// The occurrence visibility modifier of a design view (type 5): whether the
// occurrence (by passive path) is shown in the view (shown until told).
#include "platform/kn/KNxPassiveOccPath.h"
#include "platform/yk/YKxDesignViewModifier.h"

class HVxDVOccVisibilityModifier : public YKxDesignViewModifier {
 public:
  static constexpr ULONG kType = 5;

  explicit HVxDVOccVisibilityModifier(KNxPassiveOccPath path) : YKxDesignViewModifier(kType), m_path(std::move(path)) {}

  const KNxPassiveOccPath& GetPassiveOccPath() const { return m_path; }
  void SetVisibilityInView(bool visible) { m_visible = visible; }
  bool IsVisible() const { return m_visible; }

 private:
  KNxPassiveOccPath m_path;
  bool m_visible = true;
};
