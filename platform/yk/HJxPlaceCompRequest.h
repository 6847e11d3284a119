#pragma once
// The request that places a component in an assembly: HJxPlaceCompRequest(
// assembly, component, transform, name, design-view name, flag, guid,
// grounding, value); the flag, the id, the grounding and the value are the
// host's, and so are SetSuppressAutomationEvents (off until set) and
// SetUpdateBOM (on until set). It makes, in the document's segment, an
// instance of the component named with the name and placed by the transform,
// lists it as a top-level instance of the assembly and gives it a scene node
// in the scene tag map under kJPxComponentInstanceTag; GetComponentInstance
// gives it afterwards (empty before, or when the request failed). A component
// finds its own scene node there under kJPxComponentTag. Journaled "Execute
// HJxPlaceCompRequest(name=<name>, view=<view>, <flag>, guid=<zero|set>,
// ground=<grounding>, value=<value>, events=<on|off>, bom=<on|off>)"; fails
// as "HJxPlaceCompRequest", and without an assembly or a component.
#include <string>

#include "platform/hyge/HyGeMatrix3d.h"
#include "platform/kn/KNxAssembly.h"
#include "platform/kn/KNxComponent.h"
#include "platform/kn/KNxComponentInstance.h"
#include "platform/nhe/NHeRef.h"
#include "platform/win/WinTypes.h"
#include "platform/yk/YKxChangeRequest.h"
#include "platform/zox/ZOxGUID.h"

inline constexpr int kJPxComponentTag = 21;
inline constexpr int kJPxComponentInstanceTag = 22;

class HJxPlaceCompRequest : public YKxChangeRequest {
 public:
  HJxPlaceCompRequest(const NHeRef<KNxAssembly>& assembly, const NHeRef<KNxComponent>& component,
                      const HyGeMatrix3d& transform, std::wstring name, std::wstring designView, bool flag,
                      const ZOxGUID& guid, int grounding, LONG value)
      : m_assembly(assembly),
        m_component(component),
        m_transform(transform),
        m_name(std::move(name)),
        m_designView(std::move(designView)),
        m_flag(flag),
        m_guid(guid),
        m_grounding(grounding),
        m_value(value) {}
  const char* GetRequestName() const override { return "HJxPlaceCompRequest"; }
  std::string GetJournalText() const override;
  void SetSuppressAutomationEvents(bool suppress) { m_suppressEvents = suppress; }
  void SetUpdateBOM(bool update) { m_updateBOM = update; }
  NHeRef<KNxComponentInstance> GetComponentInstance() const { return m_instance; }

 protected:
  ZOxResult _Execute(YKxSceneDoc* document) override;

 private:
  NHeRef<KNxAssembly> m_assembly;
  NHeRef<KNxComponent> m_component;
  HyGeMatrix3d m_transform;
  std::wstring m_name;
  std::wstring m_designView;
  bool m_flag;
  ZOxGUID m_guid;
  int m_grounding;
  LONG m_value;
  bool m_suppressEvents = false;
  bool m_updateBOM = true;
  NHeRef<KNxComponentInstance> m_instance;
};
