/*
 * Counts the live occurrence references across threads and finds the database behind an
 * occurrence's leaf document.
 */
#include "platform/kn/KNxOccurrenceRef.h"

#include <atomic>

#include "platform/yk/YKxSceneDoc.h"

namespace {
std::atomic<long> g_live{0};
}

KNxOccurrenceRef::KNxOccurrenceRef(std::shared_ptr<const KNxOccurrenceRefData> data)
    : m_data(std::move(data)) {
  ++g_live;
}

KNxOccurrenceRef::~KNxOccurrenceRef() { --g_live; }

long KNxOccurrenceRef::LiveCount() { return g_live.load(); }

NHeDb* KNxOccurrenceRef::GetLeafDatabase(const NHeRef<KNxComponent>& root) const {
  // An empty root, another assembly's root or a leaf document that is gone gives null.
  if (!IsOf(root) || !m_data->leafDocument.HasTarget()) return nullptr;
  return m_data->leafDocument->GetNHeDb();
}
