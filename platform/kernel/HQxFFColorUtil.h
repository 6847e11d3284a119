#pragma once
// The host's feature colour attributes on kernel faces and edges: a colour
// type, a rendering-style name, the id of the feature that set it and whether
// it sits on a face. An entity keeps them in the order attached.
//  - AttachFFColorAttrib(entity, colorType, styleName, featureId, isFace):
//    appends one; false for a null entity.
//  - StripFFColorAttrib(body): removes them from every face of the body (the
//    body's edges keep theirs); false for a null body.
//  - GetFFColorData(entity, kind, data): the first attribute whose colour type
//    is kind, or the first of all for kind 0; false when there is none.
#include <string>

#include "platform/kernel/PYxTypes.h"

struct HQxFFColorData {
  int colorType = 0;
  std::wstring styleName;
  std::wstring featureId;
  bool isFace = false;
  bool operator==(const HQxFFColorData&) const = default;
};

class HQxFFColorAttrib : public ATTRIB {
 public:
  explicit HQxFFColorAttrib(HQxFFColorData data) : m_data(std::move(data)) {}
  std::unique_ptr<ATTRIB> Clone() const override { return std::make_unique<HQxFFColorAttrib>(*this); }
  std::string SaveText() const override;
  const HQxFFColorData& data() const { return m_data; }

 private:
  HQxFFColorData m_data;
};

class HQxFFColorUtil {
 public:
  static bool AttachFFColorAttrib(const PYxENTITY& entity, int colorType, const std::wstring& styleName,
                                  const std::wstring& featureId, bool isFace);
  static bool StripFFColorAttrib(const PYxBODY& body);
  static bool GetFFColorData(const PYxENTITY& entity, int kind, HQxFFColorData& data);
};
