/*
 * Cleans a translator's body name so that the stored one neither starts nor ends with a blank.
 */
#include "document/QLxBodyImportInfo.h"

#include "services/QLxStrUtils.h"

void QLxBodyImportInfo::SetBodyName(const CString& name) {
  // Trimmed only for the test; cleaning starts from the untrimmed name.
  CString trimmed = name;
  if (trimmed.Trim().IsEmpty()) return;
  CString cleaned = QLxStrUtils::Replace_Bad_Title_Chars(name);
  if (cleaned.GetAt(0) == L' ')
    cleaned.SetAt(0, L'_');
  else if (cleaned.Find(L"TransientRep") == 0)
    cleaned.Replace(L"TransientRep", L"_");
  if (!cleaned.IsEmpty() && cleaned.GetAt(cleaned.GetLength() - 1) == L' ') cleaned.SetAt(cleaned.GetLength() - 1, L'_');
  m_bodyName = cleaned;
}
