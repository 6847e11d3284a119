#pragma once
// The request that brings kernel bodies into a part as one base feature:
// GVxBaseCreateRequest(bodies, part, a, b, c, collectors, feature name, d, e,
// f, g, IFO helper, h, i); the flags are the host's. It makes, in the
// document's segment, a design body for every kernel body (listed on the part,
// named "Solid<n>" by the numbers the document hands out) and a feature
// (KNxFeature) named with the feature name, listed in the part's fragment,
// whose output body is the first design body; GetFeature gives it afterwards
// (empty before, or when the request failed). Journaled "Execute
// GVxBaseCreateRequest(bodies=<tags>, feature=<name>, <a> <b> <c>,
// collectors=<none|count>, <d> <e> <f> <g>, helper=<none|set>, <h> <i>)";
// fails as "GVxBaseCreateRequest", and without a part document or a part.
#include <string>
#include <vector>

#include "platform/kernel/PYxTypes.h"
#include "platform/kn/KNxFeature.h"
#include "platform/kn/KNxPart.h"
#include "platform/nhe/NHeRef.h"
#include "platform/yk/YKxChangeRequest.h"
#include "platform/yw/YWxCollector.h"

class KNxTranslatorCreateIFOHelper;

class GVxBaseCreateRequest : public YKxChangeRequest {
 public:
  GVxBaseCreateRequest(std::vector<PYxBODY> bodies, const NHeRef<KNxPart>& part, bool a, bool b, bool c,
                       const std::vector<NHeRef<YWxCollector>>* collectors, std::wstring featureName, bool d,
                       bool e, bool f, bool g, KNxTranslatorCreateIFOHelper* helper, bool h, bool i);
  const char* GetRequestName() const override { return "GVxBaseCreateRequest"; }
  std::string GetJournalText() const override;
  NHeRef<KNxFeature> GetFeature() const { return m_feature; }

 protected:
  ZOxResult _Execute(YKxSceneDoc* document) override;

 private:
  std::vector<PYxBODY> m_bodies;
  NHeRef<KNxPart> m_part;
  bool m_flags[9];
  const std::vector<NHeRef<YWxCollector>>* m_collectors;
  std::wstring m_featureName;
  KNxTranslatorCreateIFOHelper* m_helper;
  NHeRef<KNxFeature> m_feature;
};
