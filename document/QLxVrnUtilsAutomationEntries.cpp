// QLxVrnUtils: the entries a translation run through automation leaves in its
// caller's name/value map.
#include "document/QLxVrnUtils.h"

#include "platform/automation/NameValueMap.h"
#include "services/QLxCommonUtils.h"
#include "services/QLxMessageIds.h"
#include "services/QLxNameValueMapCalls.h"
#include "services/TranslationErrorsSingleton.h"

namespace {

// The explicit length keeps any null characters inside the text. The type tag and the pointer are
// set together because the variant's destructor frees the BSTR by that tag.
CComVariant textValue(const std::wstring& text) {
  CComVariant value;
  value.vt = VT_BSTR;
  value.bstrVal = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
  return value;
}

}  // namespace

// A map that is null, cannot be counted or has no entries is left as it is, so results go only to
// a caller who already put something in it.
void QLxVrnUtils::FeedbackTaskSchedule(NameValueMap* map, QLxTSInfoType type, const std::wstring& text) {
  if (!map) return;
  LONG count = 0;
  if (FAILED(QLxNameValueMapCalls::Count(map, count)) || count < 1) return;
  switch (type) {
    case TranslationResult: {
      // An empty result is replaced by the standard completion message, whereas an empty report is
      // written as it stands.
      const std::wstring result =
          text.empty() ? QLxCommonUtils::LoadZOxString(QLxMessageIds::IDS_QL_TRANSLATION_COMPLETED) : text;
      WriteAPIOption(map, CComBSTR(L"Translation Result"), textValue(result));
      break;
    }
    case TranslationReport:
      WriteAPIOption(map, CComBSTR(L"Translation Report"), textValue(text));
      break;
    default:
      break;
  }
}

void QLxVrnUtils::GetTranslationErrors(NameValueMap* map) {
  std::wstring text;
  TranslationErrorsSingleton::GetInstance()->GetTransErrorString(text);
  WriteAPIOption(map, CComBSTR(L"TranslationErrors"), textValue(text));
  // Destroyed last: the error text has to be read out of the instance first.
  TranslationErrorsSingleton::DestroyInstance();
}

bool QLxVrnUtils::InDragPlaceComp(NameValueMap* map) {
  // -1 stands for no placement. Any other value, 0 included, counts as one, and a null map gives
  // false.
  return map && ReadAPIOptionAsInt(map, CComBSTR(L"AssmPlace")) != -1;
}
