/*
 * Copies a library material style into the default collection of the document's styles interface
 * and links the library style to its copy. All preconditions are folded into one check before
 * anything is created, and a refused add is undone, so both failures return the same error.
 */
#include "platform/hv/HVxCacheStyleRequest.h"

#include <algorithm>
#include <iterator>

#include "platform/standin/Controls.h"
#include "platform/standin/FailurePoint.h"
#include "platform/standin/YkControls.h"
#include "platform/yk/YKxMaterialStyle.h"
#include "platform/yk/YKxSceneDoc.h"
#include "platform/yk/YKxStyles.h"

const standin::detail::FailurePoint g_failsHVxCacheStyleRequest{"HVxCacheStyleRequest",
                                                                "HVxCacheStyleRequest::ValidateInputs"};

std::string HVxCacheStyleRequest::GetJournalText() const {
  return std::string(GetRequestName()) + "(style=" +
         standin::detail::Narrow(m_style.HasTarget() ? m_style->GetName() : std::wstring()) + ")";
}

ZOxResult HVxCacheStyleRequest::_Execute(YKxSceneDoc* document) {
  // The typed reference is empty when the style is not a material style, so the check below covers
  // that case as well as a missing style.
  NHeRef<YKxMaterialStyle> library(m_style);
  auto* styles = document ? static_cast<YKxStyles*>(document->GetInterfaceSet()->QueryInterface(ZOxGuidForYKxStyles)) : nullptr;
  YKxStylesCollection* collection = styles ? styles->GetDefaultStylesCollection(false, 1) : nullptr;
  if (!library.HasTarget() || library->IsCached() || !collection) return ZOX_ERROR_RESULT(HVX_E_CANNOT_CACHE_STYLE);
  auto* copy = collection->GetSegment()->Create<YKxMaterialStyle>(library->GetName(), true);
  standin::SetInternalName(copy, library->GetInternalName());
  std::copy(std::begin(library->m_values), std::end(library->m_values), std::begin(copy->m_values));
  if (!collection->AddStyle(copy)) {
    // The copy already lives in the collection's segment, so it is deleted there when the
    // collection refuses it. The library style is linked only after the add has succeeded.
    collection->GetSegment()->Delete(copy);
    return ZOX_ERROR_RESULT(HVX_E_CANNOT_CACHE_STYLE);
  }
  library->m_cachedStyle = copy;
  return ZOxResult();
}
