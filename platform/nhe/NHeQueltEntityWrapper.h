#pragma once
// A kernel entity as the modeling library hands it out (HjRxAssembly::GetBodies):
// the entity (empty: none), the node id of the design node it belongs to, a
// reference to the host object it wraps (HasTarget false once that is gone,
// or when it wraps none) and its interfaces by id (QueryInterface: the
// component interface under ZOxGuidForWNxComponent when it has one, else null).
// A plain value.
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
      : m_entity(entity), m_nodeId(nodeId), m_target(std::move(target)), m_component(std::move(component)) {}

  PYxENTITY GetEntity() const { return m_entity; }
  ULONG GetNodeId() const { return m_nodeId; }
  bool HasTarget() const { return m_target.HasTarget(); }
  const void* QueryInterface(const ZOxGUID& id) const {
    return id == ZOxGuidForWNxComponent && m_component ? &*m_component : nullptr;
  }

 private:
  PYxENTITY m_entity;
  ULONG m_nodeId;
  NHeRef<NHeIDed> m_target;
  std::optional<WNxComponent> m_component;
};
