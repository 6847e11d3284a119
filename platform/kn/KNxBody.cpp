/*
 * Keeps a body's link to its part document as a general reference, cast back on each query, and
 * builds the default name from a caller's number.
 */
#include "platform/kn/KNxBody.h"

#include <string>

#include "platform/standin/Controls.h"
#include "platform/yk/KYxPartDoc.h"

KNxBody::KNxBody(ULONG nodeId, KYxPartDoc* document) : KNxNode(nodeId), m_document(document) {}

KYxPartDoc* KNxBody::GetDocument() const { return dynamic_cast<KYxPartDoc*>(m_document.GetTarget()); }

void KNxBody::SetDefaultName(int number) {
  standin::detail::Record("KNxBody::SetDefaultName " + std::to_string(number));
  SetName(L"Solid" + std::to_wstring(number));
}
