#pragma once
// The component interface of a wrapped kernel entity (NHeQueltEntityWrapper,
// asked for ZOxGuidForWNxComponent): the design component the entity belongs
// to (empty when not known).
#include <utility>

#include "platform/kn/KNxComponent.h"
#include "platform/nhe/NHeRef.h"
#include "platform/zox/ZOxGUID.h"

inline constexpr ZOxGUID ZOxGuidForWNxComponent = {
    0x3B8E61D2, 0x5A07, 0x4C93, {0xA4, 0x1F, 0x6D, 0x22, 0x9B, 0x70, 0xE5, 0x3C}};

class WNxComponent {
 public:
  explicit WNxComponent(NHeRef<KNxComponent> component) : m_component(std::move(component)) {}
  const NHeRef<KNxComponent>& GetComponent() const { return m_component; }

 private:
  NHeRef<KNxComponent> m_component;
};
