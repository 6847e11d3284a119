#pragma once
// A host part document (document type 1).
#include "platform/yk/YKxSceneDoc.h"

class KYxPartDoc : public YKxSceneDoc {
 public:
  KYxPartDoc(const std::wstring& path, const std::wstring& title)
      : YKxSceneDoc(kYKxPartDocument, path, title) {}
};
