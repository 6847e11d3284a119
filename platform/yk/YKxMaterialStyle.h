#pragma once
// A material style: a style holding a material's physical properties. Each
// setter is journaled "YKxMaterialStyle::Set<Property> <name> <value>" (the
// value as "%g"); properties never set read 0.
//  - Create(segment, name, editFlag) makes a cached style in the segment (the
//    collection's), journaled "YKxMaterialStyle::Create <name> <editFlag>";
//    null when a test makes "YKxMaterialStyle::Create" fail.
//  - GetCachedStyle(option) of a library style is the document's copy that
//    HVxCacheStyleRequest made; empty before. The option is the host's.
#include <string>

#include "platform/nhe/NHeRef.h"
#include "platform/yk/YKxStyle.h"

class HVxCacheStyleRequest;
class NHeSegment;

class YKxMaterialStyle : public YKxStyle {
 public:
  YKxMaterialStyle(std::wstring name, bool cached) : YKxStyle(std::move(name), cached) {}

  static YKxMaterialStyle* Create(NHeSegment* segment, const std::wstring& name, int editFlag);

  double GetDensity() const { return m_values[kDensity]; }
  double GetYoungsModulus() const { return m_values[kYoungsModulus]; }
  double GetPoissonsRatio() const { return m_values[kPoissonsRatio]; }
  double GetSpecificHeat() const { return m_values[kSpecificHeat]; }
  double GetLinearExpansion() const { return m_values[kLinearExpansion]; }
  double GetThermalConductivity() const { return m_values[kThermalConductivity]; }
  double GetYieldStrength() const { return m_values[kYieldStrength]; }
  double GetUltimateTensileStrength() const { return m_values[kUltimateTensileStrength]; }
  void SetDensity(double value) { set(kDensity, value); }
  void SetYoungsModulus(double value) { set(kYoungsModulus, value); }
  void SetPoissonsRatio(double value) { set(kPoissonsRatio, value); }
  void SetSpecificHeat(double value) { set(kSpecificHeat, value); }
  void SetLinearExpansion(double value) { set(kLinearExpansion, value); }
  void SetThermalConductivity(double value) { set(kThermalConductivity, value); }
  void SetYieldStrength(double value) { set(kYieldStrength, value); }
  void SetUltimateTensileStrength(double value) { set(kUltimateTensileStrength, value); }

  NHeRef<YKxMaterialStyle> GetCachedStyle(int option) const;

 private:
  friend class HVxCacheStyleRequest;

  enum Property : int {
    kDensity,
    kYoungsModulus,
    kPoissonsRatio,
    kSpecificHeat,
    kLinearExpansion,
    kThermalConductivity,
    kYieldStrength,
    kUltimateTensileStrength,
    kPropertyCount,
  };
  void set(Property property, double value);

  double m_values[kPropertyCount] = {};
  NHeRef<YKxMaterialStyle> m_cachedStyle;
};
