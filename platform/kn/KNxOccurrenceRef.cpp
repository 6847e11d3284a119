#include "platform/kn/KNxOccurrenceRef.h"

#include <atomic>

#include "platform/kn/KNxOccurrenceRefStorage.h"
#include "platform/yk/YKxSceneDoc.h"

namespace {
std::atomic<long> g_live{0};
}

KNxOccurrenceRef::KNxOccurrenceRef(std::shared_ptr<const KNxOccurrenceRefData> data)
    : NHeIDed(KNxOccurrenceRefStorage::Allocator<char>()), m_data(std::move(data)) {
  ++g_live;
}

KNxOccurrenceRef::~KNxOccurrenceRef() { --g_live; }

void* KNxOccurrenceRef::operator new(std::size_t size) { return KNxOccurrenceRefStorage::Allocate(size); }

void KNxOccurrenceRef::operator delete(void* block, std::size_t size) noexcept {
  KNxOccurrenceRefStorage::Release(block, size);
}

long KNxOccurrenceRef::LiveCount() { return g_live.load(); }

NHeDb* KNxOccurrenceRef::GetLeafDatabase(const NHeRef<KNxComponent>& root) const {
  if (!IsOf(root) || !m_data->leafDocument.HasTarget()) return nullptr;
  return m_data->leafDocument->GetNHeDb();
}
