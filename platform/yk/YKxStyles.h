#pragma once
// A document's styles interface (YKxSceneDoc::GetInterfaceSet()->QueryInterface with
// ZOxGuidForYKxStyles), there once a test gives it (standin::SetStylesInterface,
// or standin::RenderingStyles / MaterialStyles, which also give the collection).
//  - GetDefaultStylesCollection(rendering, option): the document's rendering
//    (true) or material (false) collection, null when it has none; the option
//    is the host's.
//  - GetStyleManager()->GetRenderingStylesCollection(name): the rendering
//    collection of a style library by name; the empty name is the document's
//    own, and the stand-in has no other.
#include <string>

#include "platform/nhe/NHeRef.h"
#include "platform/yk/YKxStylesCollection.h"
#include "platform/zox/ZOxGUID.h"

inline constexpr ZOxGUID ZOxGuidForYKxStyles = {
    0x5B21E0C7, 0x8D34, 0x4F1A, {0x9E, 0x62, 0x3A, 0xC8, 0x17, 0x4D, 0xB0, 0x5F}};

class YKxStyleManager {
 public:
  YKxStylesCollection* GetRenderingStylesCollection(const std::wstring& name) const {
    return name.empty() ? m_rendering->GetTarget() : nullptr;
  }

 private:
  friend class YKxStyles;
  explicit YKxStyleManager(const NHeRef<YKxStylesCollection>* rendering) : m_rendering(rendering) {}
  const NHeRef<YKxStylesCollection>* m_rendering;
};

class YKxStyles {
 public:
  YKxStyles() = default;
  YKxStyles(const YKxStyles&) = delete;
  YKxStyles& operator=(const YKxStyles&) = delete;

  YKxStylesCollection* GetDefaultStylesCollection(bool rendering, int /*option*/) const {
    return rendering ? m_rendering.GetTarget() : m_material.GetTarget();
  }
  YKxStyleManager* GetStyleManager() { return &m_manager; }

 private:
  friend struct standin::detail::StylesAccess;

  NHeRef<YKxStylesCollection> m_rendering;
  NHeRef<YKxStylesCollection> m_material;
  YKxStyleManager m_manager{&m_rendering};
};
