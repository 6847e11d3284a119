#pragma once
// The translator's two colour callbacks for QLxVrnUtils::AttachColorAttrOnBody,
// called once per distinct colour value of a body, never per face:
//  - makeMaterial(value, material): the material of a colour value;
//  - registerMaterial(materials, name, material): records the material under
//    the style name the colour was given (the map is the caller's).
// Either may be empty: no material is made (the default material stands) or
// nothing is recorded.
#include <functional>
#include <map>
#include <vector>

#include "platform/mfc/CString.h"
#include "platform/wl/WLxMaterial.h"

struct CallBackFuncInfo {
  using MaterialMap = std::map<CString, WLxMaterial>;

  std::function<void(MaterialMap& materials, const CString& name, const WLxMaterial& material)> registerMaterial;
  std::function<void(const std::vector<double>& value, WLxMaterial& material)> makeMaterial;
};
