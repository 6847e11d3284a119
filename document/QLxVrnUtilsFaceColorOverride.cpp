// A placement's colour on the faces of a placed body.
#include "document/QLxVrnUtils.h"
#include "platform/kernel/HQxFFColorUtil.h"
#include "platform/kernel/PYxTopologyWalk.h"
#include "platform/yk/KYxPartDoc.h"
#include "platform/yk/YKxRenderingStyle.h"

namespace {
// The colour type of a feature colour attribute set by an import.
constexpr int kImportColorType = 2;
}  // namespace

void QLxVrnUtils::SetOverrideColorAsFaceColor(KYxPartDoc* document, const PYxBODY& body, const CString& name,
                                              const WLxMaterial& material) {
  if (!document) return;
  const NHeRef<YKxRenderingStyle> style = ProcessRenderStyleOnDoc(document, name, material);
  if (!style.HasTarget() || style->GetName().empty()) return;
  for (FACE* face : pyx::get_all_faces(body))
    HQxFFColorUtil::AttachFFColorAttrib(PYxENTITY(face), kImportColorType, style->GetName(), std::wstring(), true);
}
