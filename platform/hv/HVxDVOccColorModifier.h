#pragma once
// The occurrence colour modifier of a design view (type 2): the occurrence (by
// passive path) shown with a colour style. SetColor names the style; the
// rendering style it stands for is the one the host resolved the name to
// (SetRenderingStyle; empty until then).
#include <string>

#include "platform/kn/KNxPassiveOccPath.h"
#include "platform/nhe/NHeRef.h"
#include "platform/yk/YKxDesignViewModifier.h"
#include "platform/yk/YKxRenderingStyle.h"

class HVxDVOccColorModifier : public YKxDesignViewModifier {
 public:
  static constexpr ULONG kType = 2;

  explicit HVxDVOccColorModifier(KNxPassiveOccPath path) : HVxDVOccColorModifier(kType, std::move(path)) {}

  const KNxPassiveOccPath& GetPassiveOccPath() const { return m_path; }
  void SetColor(const std::wstring& styleName) { m_styleName = styleName; }
  const std::wstring& GetColor() const { return m_styleName; }
  NHeRef<YKxRenderingStyle> GetRenderingStyle() const { return m_style; }
  void SetRenderingStyle(NHeRef<YKxRenderingStyle> style) { m_style = std::move(style); }

 protected:
  HVxDVOccColorModifier(ULONG type, KNxPassiveOccPath path) : YKxDesignViewModifier(type), m_path(std::move(path)) {}

 private:
  KNxPassiveOccPath m_path;
  std::wstring m_styleName;
  NHeRef<YKxRenderingStyle> m_style;
};
