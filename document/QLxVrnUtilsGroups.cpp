// Named groups (collectors) of a part's explicit environment.
#include <exception>
#include <string>

#include "document/QLxVrnUtils.h"
#include "platform/gv/GVxEEGroupColorRequest.h"
#include "platform/kn/KNxEEInstanceNode.h"
#include "platform/kn/KNxPart.h"
#include "platform/yk/KYxPartDoc.h"
#include "platform/yk/SmartPtr.h"
#include "platform/yw/YWxCreateGroupRequest.h"
#include "services/QLxStrUtils.h"

// Creates a collector in a part's explicit environment, or finds one there by label. Creation
// replaces invalid characters in the name, initializes the environment if needed, runs the create
// request and then colours the result when a style is given. The lookup compares labels with the
// name exactly as passed, without that replacement.
NHeRef<YWxCollector> QLxVrnUtils::CreateNamedGroup(KYxPartDoc* document, const std::wstring& name,
                                                   const std::wstring& style, bool flag) {
  if (!document) return {};
  const std::wstring groupName =
      QLxStrUtils::IsInvalidGroupName(name) ? QLxStrUtils::Replace_Bad_Group_Chars(name) : name;
  YWxExplicitEnv* environment = document->GetExplicitEnv();
  if (environment && !environment->IsInitialized()) environment->Initialize();
  const NHeRef<KNxPart> part = document->GetPart();
  if (!part.HasTarget()) return {};
  NHeRef<YWxCollector> collector;
  // A standard exception and an error result end alike, in an empty reference. The colour request
  // lies outside this block.
  try {
    SmartPtr<YWxCreateGroupRequest> request(new YWxCreateGroupRequest(part, groupName, false, flag, std::wstring()));
    if (request->Execute(document).IsError()) return {};
    collector = request->GetCollector();
  } catch (const std::exception&) {
    return {};
  }
  if (!collector.HasTarget()) return {};
  if (!style.empty()) {
    SmartPtr<GVxEEGroupColorRequest> color(new GVxEEGroupColorRequest(collector, style, false));
    // The result is not checked, so the group is returned even if colouring fails.
    color->Execute(document);
  }
  return collector;
}

void QLxVrnUtils::GetExistedGroup(KYxPartDoc* document, const std::wstring& name, NHeRef<YWxCollector>& group) {
  if (!document) return;
  const NHeRef<KNxPart> part = document->GetPart();
  if (!part.HasTarget() || !part->GetEEInstanceNode().HasTarget()) return;
  // The first matching label wins. Without a match the caller's reference keeps its old value.
  for (const NHeRef<YWxCollector>& collector : part->GetEEInstanceNode()->GetCollectors()) {
    if (collector.HasTarget() && collector->GetLabel() == name) {
      group = collector;
      return;
    }
  }
}
