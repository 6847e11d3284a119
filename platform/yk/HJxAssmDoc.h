#pragma once
// A host assembly document (document type 2).
#include "platform/jp/HVxComponentNode.h"
#include "platform/yk/HVxSceneDoc.h"

namespace standin::detail {
struct ComponentNodeAccess;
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

  // The assembly's scene node, whose children show the assembly's features
  // (empty until a test makes one: standin::NewAssemblyScene).
 public:
  NHeRef<HVxComponentNode> GetAssemblyScene() const { return m_assemblyScene; }

 private:
  friend struct standin::detail::ComponentNodeAccess;
  NHeRef<HVxComponentNode> m_assemblyScene;
};
