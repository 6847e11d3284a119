// QLxVrnUtils: a body's style as a whole and its visibility.
#include "document/QLxVrnUtils.h"
#include "platform/gv/GVxBodyColorRequest.h"
#include "platform/hv/HVxDesignViewUtil.h"
#include "platform/kernel/HQxFFColorUtil.h"
#include "platform/kn/KNxBody.h"
#include "platform/kn/KNxPassiveOccPath.h"
#include "platform/wn/WNxDocument.h"
#include "platform/yk/KYxPartDoc.h"
#include "platform/yk/SmartPtr.h"
#include "platform/yk/YKxDesignViewManager.h"

namespace {
// The host's document kinds that keep design views.
constexpr int kPartDocumentKind = 1;
constexpr int kAssemblyDocumentKind = 2;

// The design view the document shows its bodies in: the active one of a part
// or assembly document; none otherwise.
NHeRef<YKxDesignView> activeViewOf(KYxPartDoc* document) {
  const auto* docInterface =
      static_cast<const WNxDocument*>(document->GetInterfaceSet()->QueryInterface(ZOxGuidForWNxDocument));
  YKxDesignViewManager* views = document->GetDesignViewManager();
  if (!docInterface || !views) return {};
  const int kind = docInterface->GetDocumentKind();
  if (kind != kPartDocumentKind && kind != kAssemblyDocumentKind) return {};
  return views->GetActiveDesignView(false);
}
}  // namespace

void QLxVrnUtils::StripColorOnFaces(const NHeRef<KNxBody>& body) {
  if (body.HasTarget()) HQxFFColorUtil::StripFFColorAttrib(body->GetKernelBody());
}

bool QLxVrnUtils::ApplyBodyStyle(const NHeRef<KNxBody>& body, const NHeRef<YKxRenderingStyle>& style,
                                 KYxPartDoc*& document, bool stripFaces) {
  if (!body.HasTarget() || !document) return true;
  if (stripFaces) StripColorOnFaces(body);
  SmartPtr<GVxBodyColorRequest> request(new GVxBodyColorRequest(KNxNodes{NHeRef<KNxNode>(body)}, style));
  return request->Execute(document).IsSuccess();
}

bool QLxVrnUtils::ApplyBodyVisibility(const NHeRef<KNxBody>& body, bool visible, KYxPartDoc*& document) {
  if (!body.HasTarget() || !document) return true;
  // Without the host's utility the body's state is unknown, so it is set.
  const HVxDesignViewUtil* utility = YKxDesignViewManager::GetDesignViewUtilInterface();
  if (utility &&
      utility->IsVisible(document, KNxPassiveOccPath(), NHeRef<KNxNode>(body), activeViewOf(document)) == visible)
    return true;
  return SetPartFeaturesVisibility(document, KNxNodes{NHeRef<KNxNode>(body)}, visible);
}
