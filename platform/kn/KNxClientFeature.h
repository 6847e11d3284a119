#pragma once
// A client feature: a browser entry of a part's design data that a client
// (not the host's modeling) owns and draws with custom graphics. Made in the
// component's segment from the component's fragment, the client's annotation
// id, the client's type text and the host's flag, all kept as given. In an
// assembly the client makes a KNxClientObject instead.
#include <string>

#include "platform/kn/KNxFragment.h"
#include "platform/nhe/NHeIDed.h"
#include "platform/nhe/NHeRef.h"

class KNxClientFeature : public NHeIDed {
 public:
  KNxClientFeature(KNxFragment* fragment, int annotationId, const wchar_t* typeText, bool flag)
      : m_fragment(fragment), m_annotationId(annotationId), m_typeText(typeText ? typeText : L""), m_flag(flag) {}

  // The host's annotation id of client features.
  static int GetAnnotationID() { return 28700; }

  const NHeRef<KNxFragment>& GetFragment() const { return m_fragment; }
  int GetClientAnnotationID() const { return m_annotationId; }
  const std::wstring& GetTypeText() const { return m_typeText; }
  bool GetFlag() const { return m_flag; }
  void SetHighlightClientGraphicsWithFeature(bool highlight) { m_highlight = highlight; }
  bool GetHighlightClientGraphicsWithFeature() const { return m_highlight; }

 private:
  NHeRef<KNxFragment> m_fragment;
  int m_annotationId;
  std::wstring m_typeText;
  bool m_flag;
  bool m_highlight = false;
};

// The assembly form of a client feature.
class KNxClientObject : public KNxClientFeature {
 public:
  using KNxClientFeature::KNxClientFeature;
};
