/*
 * Gives each kind of work feature a proxy class and a selection class that differ only in their
 * names and journal role. A selection shares its proxy through a SmartPtr, and the proxy holds
 * references to the component and the feature's node. Describe runs down that chain: the selection
 * wraps the proxy's text, and the proxy reads the node id at that moment, so the text can change
 * once the node is gone.
 */
#pragma once
// The selections of work features, each over a counted proxy of the feature
// (its component and design node): HVxWorkplaneSelection(HVxWorkplaneProxy),
// HVxWorkaxisSelection(HVxWorkaxisProxy), HVxWorkpointSelection
// (HVxWorkpointProxy) and HVxUCSSelection(HVxUCSProxy). The journal shows the
// feature's node id: "HVxWorkplaneSelection(HVxWorkplaneProxy(plane=8))".
#include <string>
#include <utility>

#include "platform/kn/KNxComponent.h"
#include "platform/kn/KNxNode.h"
#include "platform/nhe/NHeRef.h"
#include "platform/yk/SmartPtr.h"
#include "platform/yk/YKxSelection.h"

class HVxWorkFeatureProxy {
 public:
  HVxWorkFeatureProxy(NHeRef<KNxComponent> component, NHeRef<KNxNode> feature)
      : m_component(std::move(component)), m_feature(std::move(feature)) {}
  virtual ~HVxWorkFeatureProxy() = default;
  // Copying is barred because a copy would take over a count that belongs to the references held
  // on another object.
  HVxWorkFeatureProxy(const HVxWorkFeatureProxy&) = delete;
  HVxWorkFeatureProxy& operator=(const HVxWorkFeatureProxy&) = delete;

  void IncRef() { ++m_refCount; }
  // Only lowers the count and deletes nothing; the holder that drops the last reference has to ask
  // UnReferenced.
  void DecRef() { --m_refCount; }
  bool UnReferenced() const { return m_refCount == 0; }

  NHeRef<KNxComponent> GetComponent() const { return m_component; }
  NHeRef<KNxNode> GetFeature() const { return m_feature; }
  virtual std::string Describe() const = 0;

 protected:
  // A node 12 with role "line" gives "HVxWorkaxisProxy(line=12)"; once the node is gone it gives
  // "line=none".
  std::string DescribeAs(const char* kind, const char* role) const {
    return std::string(kind) + "(" + role + "=" +
           (m_feature.HasTarget() ? std::to_string(m_feature->GetNodeId()) : std::string("none")) + ")";
  }

 private:
  int m_refCount = 0;
  NHeRef<KNxComponent> m_component;
  NHeRef<KNxNode> m_feature;
};

// #Proxy turns the class name into the journal text, so renaming a proxy class changes the journal
// too.
#define QLX_HVX_WORK_FEATURE_PROXY(Proxy, role)                                      \
  class Proxy : public HVxWorkFeatureProxy {                                          \
   public:                                                                            \
    using HVxWorkFeatureProxy::HVxWorkFeatureProxy;                                   \
    std::string Describe() const override { return DescribeAs(#Proxy, role); }       \
  };
QLX_HVX_WORK_FEATURE_PROXY(HVxWorkplaneProxy, "plane")
QLX_HVX_WORK_FEATURE_PROXY(HVxWorkaxisProxy, "line")
QLX_HVX_WORK_FEATURE_PROXY(HVxWorkpointProxy, "point")
QLX_HVX_WORK_FEATURE_PROXY(HVxUCSProxy, "ucs")
#undef QLX_HVX_WORK_FEATURE_PROXY

template <class Proxy>
class HVxProxySelection : public YKxSelection {
 public:
  explicit HVxProxySelection(SmartPtr<Proxy> proxy) : m_proxy(std::move(proxy)) {}
  const SmartPtr<Proxy>& GetProxy() const { return m_proxy; }

 protected:
  std::string DescribeAs(const char* kind) const {
    // A selection built on a null proxy still describes itself, as "HVxWorkplaneSelection(none)"
    // for instance.
    return std::string(kind) + "(" + (m_proxy ? m_proxy->Describe() : std::string("none")) + ")";
  }

 private:
  SmartPtr<Proxy> m_proxy;
};

#define QLX_HVX_WORK_FEATURE_SELECTION(Selection, Proxy)                        \
  class Selection : public HVxProxySelection<Proxy> {                           \
   public:                                                                      \
    using HVxProxySelection::HVxProxySelection;                                 \
    std::string Describe() const override { return DescribeAs(#Selection); }    \
  };
QLX_HVX_WORK_FEATURE_SELECTION(HVxWorkplaneSelection, HVxWorkplaneProxy)
QLX_HVX_WORK_FEATURE_SELECTION(HVxWorkaxisSelection, HVxWorkaxisProxy)
QLX_HVX_WORK_FEATURE_SELECTION(HVxWorkpointSelection, HVxWorkpointProxy)
QLX_HVX_WORK_FEATURE_SELECTION(HVxUCSSelection, HVxUCSProxy)
#undef QLX_HVX_WORK_FEATURE_SELECTION
