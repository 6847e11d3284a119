#pragma once
// Scope guard of one export step that may switch design views or move the
// camera: made before, it notes the document's active design view and the
// current graphics camera; destroyed after, it activates the noted view again
// (when another or none is active) and puts the noted camera back. A camera is
// written back only when one was noted, so a saver made while there was no
// graphics camera leaves the camera alone. Copies note the same things and
// each restores when it goes.
#include <string>

#include "platform/nhe/NHeRef.h"
#include "platform/wl/WLxWorldCamera.h"
#include "platform/yk/YKxDesignView.h"

class YKxSceneDoc;

class QLxDesignViewSaver {
 public:
  explicit QLxDesignViewSaver(YKxSceneDoc* document);
  virtual ~QLxDesignViewSaver();
  QLxDesignViewSaver(const QLxDesignViewSaver&) = default;
  QLxDesignViewSaver& operator=(const QLxDesignViewSaver&) = default;

  const WLxWorldCamera& ActiveCamera() const { return m_camera; }
  const NHeRef<YKxDesignView>& ActiveDesignView() const { return m_activeView; }

 private:
  std::wstring m_activeViewName;
  WLxWorldCamera m_camera{2.0, 2.0};
  YKxSceneDoc* m_document;
  NHeRef<YKxDesignView> m_activeView;
  bool m_cameraNoted = false;
};
