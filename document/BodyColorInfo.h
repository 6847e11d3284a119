#pragma once
// What a translator knows of the colours of one imported body, filled before
// QLxVrnUtils::AttachColorAttrOnBody turns them into feature colour
// attributes. The kernel entities name their colour by an index (the second
// text of their import attribute); the maps give each index a colour entry.
//  - wholeBodyAllowed: when every face ends up with one and the same colour,
//    the caller may colour the body as a whole (no face attributes).
//  - colorEdges / oneEdgeColor: edges are coloured only with colorEdges; with
//    oneEdgeColor every edge takes the first (lowest index) edge colour.
// A plain value.
#include <map>
#include <vector>

#include "platform/mfc/CString.h"

struct BodyColorInfo {
  // A colour as the translator names it: a style name and the colour value its
  // callback turns into a material (CallBackFuncInfo::makeMaterial).
  struct ColorEntry {
    CString name;
    std::vector<double> value;
  };
  using ColorMap = std::map<int, ColorEntry>;

  bool wholeBodyAllowed = false;
  bool colorEdges = false;
  bool oneEdgeColor = false;
  ColorMap faceColors;
  ColorMap edgeColors;
};
