#pragma once
// A kernel entity as the modeling library hands it out (HjRxAssembly::GetBodies):
// the entity (empty: none), the node id of the design node it belongs to, a
// reference to the host object it wraps (HasTarget false once that is gone,
// or when it wraps none) and its interfaces by id (QueryInterface: the
// component interface under ZOxGuidForWNxComponent when it has one, else null).
// A plain value. Its parts never change once made, so copies share them: a
// copy touches one count, not the wrapped object's lifeline and the
// component's, and wrappers made one after another keep their parts one
// after another in memory.
#include <memory>
#include <optional>
#include <utility>

#include "platform/kernel/PYxTypes.h"
#include "platform/nhe/NHeIDed.h"
#include "platform/nhe/NHeRef.h"
#include "platform/win/WinTypes.h"
#include "platform/wn/WNxComponent.h"

class NHeQueltEntityWrapper {
 public:
  NHeQueltEntityWrapper(PYxENTITY entity, ULONG nodeId, NHeRef<NHeIDed> target,
                        std::optional<WNxComponent> component = std::nullopt)
      : m_parts(std::make_shared<const Parts>(entity, nodeId, std::move(target), std::move(component))) {}
  // A move copies, so that a wrapper moved from still answers as before.
  NHeQueltEntityWrapper(const NHeQueltEntityWrapper&) = default;
  NHeQueltEntityWrapper& operator=(const NHeQueltEntityWrapper&) = default;

  PYxENTITY GetEntity() const { return m_parts->entity; }
  ULONG GetNodeId() const { return m_parts->nodeId; }
  bool HasTarget() const { return m_parts->target.HasTarget(); }
  const void* QueryInterface(const ZOxGUID& id) const {
    return id == ZOxGuidForWNxComponent && m_parts->component ? &*m_parts->component : nullptr;
  }

 private:
  struct Parts {
    Parts(PYxENTITY entityIn, ULONG nodeIdIn, NHeRef<NHeIDed> targetIn, std::optional<WNxComponent> componentIn)
        : entity(entityIn), nodeId(nodeIdIn), target(std::move(targetIn)), component(std::move(componentIn)) {}
    PYxENTITY entity;
    ULONG nodeId;
    NHeRef<NHeIDed> target;
    std::optional<WNxComponent> component;
  };
  std::shared_ptr<const Parts> m_parts;  // never null
};
