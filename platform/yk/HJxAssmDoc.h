#pragma once
// A host assembly document (document type 2).
#include "platform/yk/HVxSceneDoc.h"

class HJxAssmDoc : public HVxSceneDoc {
 public:
  HJxAssmDoc(const std::wstring& path, const std::wstring& title)
      : HVxSceneDoc(kYKxAssemblyDocument, path, title) {}

  // Whether the document leaves its default design view alone when it loads.
  void SetIgnoreDefaultDesignView(bool ignore) { m_ignoreDefaultDesignView = ignore; }
  bool GetIgnoreDefaultDesignView() const { return m_ignoreDefaultDesignView; }

 private:
  bool m_ignoreDefaultDesignView = false;
};
