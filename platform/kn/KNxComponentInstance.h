#pragma once
// An occurrence of a component in an assembly: a node of the assembly's tree.
// An instance of a file-based component has a file instance (empty for one
// that is not placed from a file).
// A placed instance knows the component it places (empty when not known),
// its transform in the assembly (identity until placed or moved), whether it
// is independent adaptive, and whether it is grounded; SetGrounded is the
// host's call (the three further values are the host's), journaled
// "KNxComponentInstance::SetGrounded <grounded> <a> <b> <c>".
// It caches its component's name and carries the host's states: suppressed,
// unresolved (its file was not found), adaptive, virtual (a component with no
// document of its own). Its component definition (GetComponentDef) is the
// component it places.
#include <string>
#include <utility>

#include "platform/hyge/HyGeMatrix3d.h"
#include "platform/kn/KNxComponent.h"
#include "platform/kn/KNxFileInstance.h"
#include "platform/kn/KNxNode.h"
#include "platform/nhe/NHeRef.h"

class KNxComponentInstance : public KNxNode {
 public:
  explicit KNxComponentInstance(NHeRef<KNxFileInstance> fileInstance = {}, ULONG nodeId = 0)
      : KNxNode(nodeId), m_fileInstance(std::move(fileInstance)) {}

  NHeRef<KNxFileInstance> GetFileInstance() const { return m_fileInstance; }

  const std::wstring& GetKDWxCachedCompName() const { return m_cachedCompName; }
  void SetKDWxCachedCompName(std::wstring name) { m_cachedCompName = std::move(name); }
  bool IsSuppressed() const { return m_suppressed; }
  void SetSuppressed(bool suppressed) { m_suppressed = suppressed; }
  bool IsUnresolved() const { return m_unresolved; }
  void SetUnresolved(bool unresolved) { m_unresolved = unresolved; }
  bool IsAnyAdaptive() const { return m_adaptive; }
  void SetAnyAdaptive(bool adaptive) { m_adaptive = adaptive; }

 private:
  NHeRef<KNxFileInstance> m_fileInstance;

  // --- placement ---
 public:
  NHeRef<KNxComponent> GetComponent() const { return m_component; }
  NHeRef<KNxComponent> GetComponentDef() const { return m_component; }
  bool IsVirtualCompInstance() const { return m_virtual; }
  void SetVirtualCompInstance(bool isVirtual) { m_virtual = isVirtual; }
  void SetComponent(const NHeRef<KNxComponent>& component) { m_component = component; }
  const HyGeMatrix3d& GetTransform() const { return m_transform; }
  void SetTransform(const HyGeMatrix3d& transform) { m_transform = transform; }
  bool IsIndependentAdaptive() const { return m_independentAdaptive; }
  void SetIndependentAdaptive(bool adaptive) { m_independentAdaptive = adaptive; }
  bool IsGrounded() const { return m_grounded; }
  void SetGrounded(bool grounded, bool a, bool b, bool c);

 private:
  NHeRef<KNxComponent> m_component;
  HyGeMatrix3d m_transform;
  bool m_independentAdaptive = false;
  bool m_grounded = false;

  std::wstring m_cachedCompName;
  bool m_suppressed = false;
  bool m_unresolved = false;
  bool m_adaptive = false;
  bool m_virtual = false;
};
