#pragma once
// The browser entry of a client feature in an assembly document
// (HVxSceneDoc::GetClientFeatureEntry). It starts with the feature's type text
// as its name; ResetName renames it, journaled "ResetName <name>".
#include <string>

#include "platform/kn/KNxClientFeature.h"
#include "platform/nhe/NHeIDed.h"
#include "platform/nhe/NHeRef.h"

class HJxClientFeatureEntry : public NHeIDed {
 public:
  explicit HJxClientFeatureEntry(KNxClientFeature* feature)
      : m_feature(feature), m_name(feature ? feature->GetTypeText() : std::wstring()) {}

  const NHeRef<KNxClientFeature>& GetFeature() const { return m_feature; }
  const std::wstring& GetName() const { return m_name; }
  void ResetName(const std::wstring& name);

 private:
  NHeRef<KNxClientFeature> m_feature;
  std::wstring m_name;
};
