#pragma once
// The section modifier of a design view (type 8): two section planes, the
// slicing mode, the material the cut faces are drawn with and a value of the
// host's, kept as given.
#include "platform/hyge/HyGePlane.h"
#include "platform/jp/JPxSceneSlicingAttr.h"
#include "platform/wl/WLxMaterial.h"
#include "platform/yk/YKxDesignViewModifier.h"

class HVxDVViewSectionModifier : public YKxDesignViewModifier {
 public:
  static constexpr ULONG kType = 8;

  HVxDVViewSectionModifier(const HyGePlane& plane1, const HyGePlane& plane2, JPxSceneSlicingAttr::ESlicingMode mode,
                           const WLxMaterial& material, int value)
      : YKxDesignViewModifier(kType), m_plane1(plane1), m_plane2(plane2), m_mode(mode), m_material(material),
        m_value(value) {}

  const HyGePlane& GetPlane1() const { return m_plane1; }
  const HyGePlane& GetPlane2() const { return m_plane2; }
  JPxSceneSlicingAttr::ESlicingMode GetSlicingMode() const { return m_mode; }
  const WLxMaterial& GetMaterial() const { return m_material; }
  int GetValue() const { return m_value; }

 private:
  HyGePlane m_plane1;
  HyGePlane m_plane2;
  JPxSceneSlicingAttr::ESlicingMode m_mode;
  WLxMaterial m_material;
  int m_value;
};
