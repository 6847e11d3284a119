#pragma once
// A finish of a part: a scene attribute on the part's node (its attribute
// stack) that colours the body a scene path names. It holds that path, the
// body's colour-style name and, per passive face id (pyx::passivate_face), the
// colour-style name of a face coloured apart from the body.
#include <map>
#include <string>
#include <utility>

#include "platform/jp/JPxSceneAttr.h"
#include "platform/jp/JPxScenePath.h"

class KYxFaceColorAttr : public JPxSceneAttr {
 public:
  KYxFaceColorAttr(JPxScenePath path, std::wstring bodyColor, std::map<int, std::wstring> faceColors = {})
      : JPxSceneAttr(kFaceColorKind),
        m_path(std::move(path)),
        m_bodyColor(std::move(bodyColor)),
        m_faceColors(std::move(faceColors)) {}

  const JPxScenePath& GetScenePath() const { return m_path; }
  const std::wstring& GetBodyColorName() const { return m_bodyColor; }
  const std::map<int, std::wstring>& GetFaceColorMap() const { return m_faceColors; }

 private:
  JPxScenePath m_path;
  std::wstring m_bodyColor;
  std::map<int, std::wstring> m_faceColors;
};
