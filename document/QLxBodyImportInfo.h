#pragma once
// One kernel body a translator hands over for import, with the colour and
// style it carries, its kind (1 and 2: bodies placed per placement into the
// importer's two output lists; any other value: a plain body) and its name.
// A plain value; the body handle owns nothing.
//   QLxBodyImportInfo info;
//   info.SetBodyName(L" TransientRep1");   // a cleaned name, GetBodyName()
#include "platform/kernel/PYxTypes.h"
#include "platform/mfc/CString.h"
#include "platform/wl/WLxMaterial.h"

class QLxBodyImportInfo {
 public:
  // Keeps the old name for a name of blanks only. Otherwise the name with
  // characters not allowed in titles replaced; then a blank at the start
  // becomes "_", or else, for a name starting "TransientRep", every
  // "TransientRep" becomes "_"; a blank at the end becomes "_".
  void SetBodyName(const CString& name);
  CString GetBodyName() const { return m_bodyName; }

  PYxBODY m_body;
  WLxMaterial m_material;
  CString m_styleName;
  int m_translatorValue = 0;
  int m_kind = 0;

 private:
  CString m_bodyName;
};
