#pragma once
// A host assembly document (document type 2).
#include "platform/yk/YKxSceneDoc.h"

class HJxAssmDoc : public YKxSceneDoc {
 public:
  HJxAssmDoc(const std::wstring& path, const std::wstring& title)
      : YKxSceneDoc(kYKxAssemblyDocument, path, title) {}

  // Whether the document leaves its default design view alone when it loads.
  void SetIgnoreDefaultDesignView(bool ignore) { m_ignoreDefaultDesignView = ignore; }
  bool GetIgnoreDefaultDesignView() const { return m_ignoreDefaultDesignView; }

 private:
  bool m_ignoreDefaultDesignView = false;
};
