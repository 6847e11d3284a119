#pragma once
// A host assembly document (document type 2).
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

 private:
  bool m_ignoreDefaultDesignView = false;

 public:
  // The top scene node of the assembly (null until the test controls give
  // one) and the document's component as an assembly (empty when it is none).
  JPxGroupNode* GetAssemblyScene() const { return m_assemblyScene.GetTarget(); }
  NHeRef<KNxAssembly> GetAssembly() const { return NHeRef<KNxAssembly>(GetComponent()); }

 private:
  friend struct standin::detail::DocSceneTopAccess;
  NHeRef<JPxGroupNode> m_assemblyScene;
};
