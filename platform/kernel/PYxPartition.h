#pragma once
// Kernel partitions: the places bodies live in. A partition owns its bodies;
// deleting it (or Clear) deletes them with every entity below them.
//  - PYxGetKernelScratchPartition(): the kernel's own scratch partition,
//    active when nothing else is.
//  - PYxScratchPartition::GetScratchPartition(): the modeling interface's
//    scratch partition, which nothing empties but its owner (Clear, by hand);
//    null as "PYxScratchPartition::GetScratchPartition".
//  - Each part document holds one of its own (KYxPartDoc::GetPartition) that
//    goes with the document.
// One partition is active at a time. PYxPartitionScope makes one active for its
// lifetime and restores the previous one. Kernel calls that change an entity
// (data-exchange ids, RGB colours, passivation) fail unless the entity's
// partition is the active one (PYxIsActive).
#include <memory>
#include <string>
#include <vector>

#include "platform/kernel/PYxTypes.h"

class PYxPartition {
 public:
  explicit PYxPartition(std::string name) : m_name(std::move(name)) {}
  ~PYxPartition();
  PYxPartition(const PYxPartition&) = delete;
  PYxPartition& operator=(const PYxPartition&) = delete;

  const std::string& GetName() const { return m_name; }
  // A new empty body owned here.
  PYxBODY NewBody();
  // The bodies in creation order.
  std::vector<PYxBODY> GetBodies() const;
  bool Contains(const PYxENTITY& entity) const { return entity && entity->partition() == this; }
  // Deletes one body (false when it is not here) or all of them.
  bool DeleteBody(const PYxBODY& body);
  void Clear();

 private:
  std::string m_name;
  std::vector<std::unique_ptr<BODY>> m_bodies;
};

class PYxScratchPartition {
 public:
  static PYxPartition* GetScratchPartition();
};

PYxPartition* PYxGetKernelScratchPartition();

// The active partition: the scratch partition unless a scope says otherwise.
PYxPartition* PYxGetActivePartition();
// True when the entity is in the active partition.
bool PYxIsActive(const PYxENTITY& entity);

class PYxPartitionScope {
 public:
  explicit PYxPartitionScope(PYxPartition* partition);
  ~PYxPartitionScope();
  PYxPartitionScope(const PYxPartitionScope&) = delete;
  PYxPartitionScope& operator=(const PYxPartitionScope&) = delete;

 private:
  PYxPartition* m_previous;
};
