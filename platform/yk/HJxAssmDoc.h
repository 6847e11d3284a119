#pragma once
// A host assembly document (document type 2).
#include "platform/yk/YKxSceneDoc.h"

class HJxAssmDoc : public YKxSceneDoc {
 public:
  HJxAssmDoc(const std::wstring& path, const std::wstring& title)
      : YKxSceneDoc(kYKxAssemblyDocument, path, title) {}
};
