/*
 * Owns bodies and tracks which partition is active. The active one is a single process-wide
 * pointer, where null stands for the kernel scratch partition; scopes set and restore it, and
 * PYxIsActive compares against it. Scopes must end in the reverse order of their start, and a
 * partition must outlive any scope that will restore it.
 */
#include "platform/kernel/PYxPartition.h"

#include "platform/standin/Controls.h"
#include "platform/standin/FailurePoint.h"

#include <algorithm>

namespace {

PYxPartition*& activePartition() {
  static PYxPartition* active = nullptr;
  return active;
}

}  // namespace

PYxPartition::~PYxPartition() {
  // Without this the active pointer would outlast its partition; null falls back to the scratch
  // partition.
  if (activePartition() == this) activePartition() = nullptr;
}

PYxBODY PYxPartition::NewBody() {
  m_bodies.push_back(std::make_unique<BODY>());
  // Must come before any part is made, because BODY::Adopt copies the body's partition to each
  // part.
  m_bodies.back()->set_partition(this);
  return PYxBODY(m_bodies.back().get());
}

std::vector<PYxBODY> PYxPartition::GetBodies() const {
  std::vector<PYxBODY> bodies;
  bodies.reserve(m_bodies.size());
  for (const auto& body : m_bodies) bodies.emplace_back(body.get());
  return bodies;
}

bool PYxPartition::DeleteBody(const PYxBODY& body) {
  // Held pointers are never null, so a null handle matches nothing and gives false.
  auto it = std::find_if(m_bodies.begin(), m_bodies.end(), [&](const auto& held) { return held.get() == body.get(); });
  if (it == m_bodies.end()) return false;
  m_bodies.erase(it);
  return true;
}

void PYxPartition::Clear() { m_bodies.clear(); }

PYxPartition* PYxGetKernelScratchPartition() {
  static PYxPartition scratch("kernel scratch");
  return &scratch;
}

const standin::detail::FailurePoint g_failsScratch("PYxScratchPartition::GetScratchPartition");

PYxPartition* PYxScratchPartition::GetScratchPartition() {
  static PYxPartition handCleared("hand-cleared scratch");
  if (standin::detail::ShouldFail("PYxScratchPartition::GetScratchPartition")) return nullptr;
  return &handCleared;
}

PYxPartition* PYxGetActivePartition() {
  PYxPartition* active = activePartition();
  return active ? active : PYxGetKernelScratchPartition();
}

// The active partition is never null, so an entity that has no partition is not active either.
bool PYxIsActive(const PYxENTITY& entity) { return entity && entity->partition() == PYxGetActivePartition(); }

PYxPartitionScope::PYxPartitionScope(PYxPartition* partition) : m_previous(activePartition()) {
  activePartition() = partition;
}

PYxPartitionScope::~PYxPartitionScope() { activePartition() = m_previous; }
