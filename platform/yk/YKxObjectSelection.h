#pragma once
// The selections of displayed design objects: a body (KYxBodySelection), a 2D
// sketch (QWxSketchObjectSelection) and a 3D sketch
// (V7xSketch3dObjectSelection). Each keeps its object, the scene path it was
// picked at, the pick point and (bodies) the highlight overrides; the journal
// shows the object's node id: "KYxBodySelection(body=7)".
#include <string>
#include <utility>

#include "platform/hv/HVxHighlightOptionOverrides.h"
#include "platform/hyge/HyGeVector3d.h"
#include "platform/jp/JPxScenePath.h"
#include "platform/kn/KNxBody.h"
#include "platform/kn/KNxSketch3d.h"
#include "platform/nhe/NHeRef.h"
#include "platform/yk/YKxSelection.h"

template <class Object>
class YKxObjectSelection : public YKxSelection {
 public:
  YKxObjectSelection(NHeRef<Object> object, JPxScenePath path, const HyGePoint3d& point)
      : m_object(std::move(object)), m_path(std::move(path)), m_point(point) {}

  NHeRef<Object> GetObject() const { return m_object; }
  const JPxScenePath& GetPath() const { return m_path; }
  const HyGePoint3d& GetPoint() const { return m_point; }

 protected:
  std::string DescribeAs(const char* kind, const char* role) const {
    return std::string(kind) + "(" + role + "=" +
           (m_object.HasTarget() ? std::to_string(m_object->GetNodeId()) : std::string("none")) + ")";
  }

 private:
  NHeRef<Object> m_object;
  JPxScenePath m_path;
  HyGePoint3d m_point;
};

class KYxBodySelection : public YKxObjectSelection<KNxBody> {
 public:
  KYxBodySelection(NHeRef<KNxBody> body, JPxScenePath path, const HyGePoint3d& point,
                   const HVxHighlightOptionOverrides& overrides)
      : YKxObjectSelection(std::move(body), std::move(path), point), m_overrides(overrides) {}
  const HVxHighlightOptionOverrides& GetOverrides() const { return m_overrides; }
  std::string Describe() const override { return DescribeAs("KYxBodySelection", "body"); }

 private:
  HVxHighlightOptionOverrides m_overrides;
};

class QWxSketchObjectSelection : public YKxObjectSelection<KNxNode> {
 public:
  using YKxObjectSelection::YKxObjectSelection;
  std::string Describe() const override { return DescribeAs("QWxSketchObjectSelection", "sketch"); }
};

class V7xSketch3dObjectSelection : public YKxObjectSelection<KNxSketch3d> {
 public:
  using YKxObjectSelection::YKxObjectSelection;
  std::string Describe() const override { return DescribeAs("V7xSketch3dObjectSelection", "sketch"); }
};
