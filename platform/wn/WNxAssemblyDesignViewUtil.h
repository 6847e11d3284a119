#pragma once
// The host's assembly design-view utility, a static interface
// (NHeStaticInterfaceSet, ZOxGuidForWNxAssemblyDesignViewUtil) registered when
// the platform library loads. Each question is answered from the view's
// occurrence modifiers (the newest that applies), else as the host recorded it
// (standin::SetScenePathVisibility, SetOccurrenceColor, SetOccurrenceVisibility):
//  - IsVisible(view, scene path): an occurrence visibility modifier resolving
//    (its resolving call answering true) to a path with the same top node;
//    else the recorded visibility of the top node; else visible.
//  - GetOccurrenceColor(view, occurrence, style name, code): an occurrence
//    colour modifier over the occurrence's passive path (name, code 0); else a
//    recorded colour (code 1); else false.
//  - IsOccurrenceVisible(view, occurrence): an occurrence visibility modifier
//    over the passive path; else the recorded visibility; else visible.
#include <string>

#include "platform/jp/JPxScenePath.h"
#include "platform/kn/KNxOccurrencePath.h"
#include "platform/nhe/NHeRef.h"
#include "platform/nhe/NHeStaticInterfaceSet.h"
#include "platform/yk/YKxDesignView.h"
#include "platform/zox/ZOxGUID.h"

inline constexpr ZOxGUID ZOxGuidForWNxAssemblyDesignViewUtil = {
    0x2D84C5E9, 0x0B7A, 0x4C31, {0x95, 0x6E, 0x4F, 0x12, 0xA8, 0x3B, 0xD7, 0x50}};

class WNxAssemblyDesignViewUtil : public NHeStaticInterface {
 public:
  bool IsVisible(const NHeRef<YKxDesignView>& view, const JPxScenePath& path) const;
  bool GetOccurrenceColor(const NHeRef<YKxDesignView>& view, const KNxOccurrencePath& occurrence,
                          std::wstring& styleName, int& code) const;
  bool IsOccurrenceVisible(const NHeRef<YKxDesignView>& view, const KNxOccurrencePath& occurrence) const;
};
