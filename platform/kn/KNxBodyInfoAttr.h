#pragma once
// The host's information attribute of a design body: whether the body was
// found sick and whether its source is unknown. Create makes one in the
// segment given and attaches it to the body (after any it has); null for an
// empty body or a segment of none, and when a test asks
// ("KNxBodyInfoAttr::Create"). Journaled "KNxBodyInfoAttr::Create <node id>".
#include "platform/kn/KNxBody.h"
#include "platform/nhe/NHeIDed.h"
#include "platform/nhe/NHeRef.h"

class NHeSegment;

class KNxBodyInfoAttr : public NHeIDed {
 public:
  KNxBodyInfoAttr() = default;
  static KNxBodyInfoAttr* Create(NHeSegment* segment, const NHeRef<KNxBody>& body);

  bool IsSick() const { return m_sick; }
  void MarkSick() { m_sick = true; }
  bool IsSourceUnknown() const { return m_sourceUnknown; }
  void MarkSourceUnknown() { m_sourceUnknown = true; }

 private:
  bool m_sick = false;
  bool m_sourceUnknown = false;
};
