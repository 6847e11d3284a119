#pragma once
// What a source support makes to preview a file before it is opened: the
// support fills it, the target support turns it into a preview scene, and the
// caller deletes it. The base keeps the preview mode handed to it.
#include "platform/win/WinTypes.h"

class YKxPreviewObject {
 public:
  YKxPreviewObject() = default;
  YKxPreviewObject(const YKxPreviewObject&) = delete;
  YKxPreviewObject& operator=(const YKxPreviewObject&) = delete;
  virtual ~YKxPreviewObject();

  virtual void SetPreviewMode(LONG mode) { m_mode = mode; }
  LONG GetPreviewMode() const { return m_mode; }

 private:
  LONG m_mode = 0;
};
