// Unique display names of browser nodes and their renaming.
#include <string>

#include "document/QLxVrnUtils.h"
#include "platform/kn/AllowUserRename.h"
#include "platform/kn/KNxBody.h"
#include "platform/kn/KNxComponent.h"
#include "platform/kn/KNxFeature.h"
#include "platform/kn/KNxFragment.h"
#include "platform/mfc/CString.h"
#include "platform/yk/KYxPartDoc.h"

namespace {

// Keeps display names unique, ignoring case, by means of a map from lowercase names to the last
// number tried as a suffix. InitialNodeNameMap fills the map from a fragment; RenameNode then asks
// GetOriginalDisplayName for a free name and applies it. Each name handed out is entered at once,
// so successive renames must share one map.
CString Lower(const CString& text) {
  CString lower = text;
  lower.MakeLower();
  return lower;
}

// An existing entry keeps its counter, because emplace does not overwrite.
void Record(const std::wstring& name, QLxVrnUtils::NameMap& names) {
  if (!name.empty()) names.emplace(Lower(CString(name)), 0);
}

constexpr int kHiddenNodeNamingMode = 2;

}  // namespace

CString QLxVrnUtils::GetOriginalDisplayName(const CString& name, NameMap& names, bool addSuffix) {
  CString candidate = addSuffix ? name + L":1" : name;
  auto found = names.find(Lower(candidate));
  if (found == names.end()) {
    names.emplace(Lower(candidate), 0);
    return candidate;
  }
  CString lower;
  do {
    // With "Body" and "Body:1" taken, the counter goes to 1, meets a used name, goes to 2 and
    // gives "Body:2". It is kept, so the next request starts at 3.
    candidate = name + CString(L":" + std::to_wstring(++found->second));
    lower = Lower(candidate);
  } while (names.count(lower) != 0);
  names.emplace(lower, 0);
  return candidate;
}

void QLxVrnUtils::InitialNodeNameMap(const NHeRef<KNxFragment>& fragment, NameMap& names) {
  names.clear();
  if (!fragment.HasTarget()) return;
  for (const auto& node : fragment->GetBrowserNodes()) names.emplace(Lower(CString(node->GetName())), 0);
}

void QLxVrnUtils::RenameNode(const NHeRef<KNxNode>& node, const CString& name, NameMap& names, bool addSuffix) {
  if (!node.HasTarget()) return;
  NHeRef<KNxFragment> fragment = node->GetFragment();
  if (!fragment.HasTarget()) return;
  NHeRef<KNxComponent> component(fragment->GetContainer());
  if (!component.HasTarget()) return;

  // An empty name asks for default naming, and the resulting name is then recorded.
  if (name.IsEmpty()) {
    if (node->IsHiddenFromBrowser()) component->SetNodeName(node, kHiddenNodeNamingMode, std::wstring());
    NHeRef<KNxBody> body(node);
    if (body.HasTarget())
      if (KYxPartDoc* document = body->GetDocument()) body->SetDefaultName(document->NextBodyNumber());
    Record(node->GetName(), names);
    return;
  }

  const CString unique = GetOriginalDisplayName(name, names, addSuffix);
  if (node->IsHiddenFromBrowser()) {
    component->SetNodeName(node, kHiddenNodeNamingMode, unique.str());
  } else {
    AllowUserRename allow;
    node->SetNodeName(unique.str());
  }
  NHeRef<KNxFeature> feature(node);
  // A feature's output body has its own name, which must be reserved too.
  if (feature.HasTarget() && feature->GetOutputBody().HasTarget()) Record(feature->GetOutputBody()->GetName(), names);
}
