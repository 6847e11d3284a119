#pragma once
// A host assembly document (document type 2). Its assembly is its design-data
// component viewed as an assembly (empty when it holds none or another kind;
// a test gives it one with standin::NewDocAssembly).
#include "platform/jp/JPxGroupNode.h"
#include "platform/kn/KNxAssembly.h"
#include "platform/yk/HVxSceneDoc.h"

namespace standin::detail {
struct DocSceneTopAccess;
}

class HJxAssmDoc : public HVxSceneDoc {
 public:
  HJxAssmDoc(const std::wstring& path, const std::wstring& title)
      : HVxSceneDoc(kYKxAssemblyDocument, path, title) {}

  // Whether the document leaves its default design view alone when it loads.
  void SetIgnoreDefaultDesignView(bool ignore) { m_ignoreDefaultDesignView = ignore; }
  bool GetIgnoreDefaultDesignView() const { return m_ignoreDefaultDesignView; }
  NHeRef<KNxAssembly> GetAssembly() const { return NHeRef<KNxAssembly>(GetComponent()); }

 private:
  bool m_ignoreDefaultDesignView = false;

 public:
  // The top scene node of the assembly (null until the test controls give
  // one).
  JPxGroupNode* GetAssemblyScene() const { return m_assemblyScene.GetTarget(); }

 private:
  friend struct standin::detail::DocSceneTopAccess;
  NHeRef<JPxGroupNode> m_assemblyScene;
};
