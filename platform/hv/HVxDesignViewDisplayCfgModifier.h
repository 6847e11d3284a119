#pragma once
// The display-configuration modifier of a design view (type 1): the view's
// camera, stored as eye, target, five values and up vector. The first two
// values are the camera's field width and height (its extents); all five are
// kept as given (GetValues). SetDocument tells the modifier which document it
// is read for; the host's use of it is its own, the stand-in keeps it and
// counts the calls.
#include <array>

#include "platform/hyge/HyGeVector3d.h"
#include "platform/wl/WLxWorldCamera.h"
#include "platform/yk/YKxDesignViewModifier.h"

class YKxSceneDoc;

class HVxDesignViewDisplayCfgModifier : public YKxDesignViewModifier {
 public:
  static constexpr ULONG kType = 1;

  HVxDesignViewDisplayCfgModifier(const HyGePoint3d& eye, const HyGePoint3d& target, double width, double height,
                                  double third, double fourth, double fifth, const HyGeVector3d& up)
      : YKxDesignViewModifier(kType), m_eye(eye), m_target(target), m_values{width, height, third, fourth, fifth},
        m_up(up) {}

  WLxWorldCamera GetData() const {
    WLxWorldCamera camera(m_values[0], m_values[1]);
    camera.SetPosition(m_eye);
    camera.SetTarget(m_target);
    camera.SetUpVector(m_up);
    return camera;
  }
  const std::array<double, 5>& GetValues() const { return m_values; }
  void SetDocument(YKxSceneDoc* document) {
    m_document = document;
    ++m_documentCalls;
  }
  YKxSceneDoc* GetDocument() const { return m_document; }
  int GetDocumentCalls() const { return m_documentCalls; }

 private:
  HyGePoint3d m_eye;
  HyGePoint3d m_target;
  std::array<double, 5> m_values;
  HyGeVector3d m_up;
  YKxSceneDoc* m_document = nullptr;
  int m_documentCalls = 0;
};
