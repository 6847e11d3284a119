#pragma once
// The host's upstream visitor of a design view: given to YKxDesignView::Accept,
// it keeps the first modifier its filter lets through and stops the walk
// there. The document and the mask (which modifiers the host looks through
// upstream) are the host's and are kept as given.
#include "platform/nhe/NHeRef.h"
#include "platform/win/WinTypes.h"
#include "platform/yk/YKxDesignViewVisitor.h"

class YKxSceneDoc;

class HVxDVUpstreamVisitor : public YKxDesignViewVisitor {
 public:
  HVxDVUpstreamVisitor(YKxSceneDoc* document, ULONG mask, YKxDesignViewModifierFilter* filter)
      : YKxDesignViewVisitor(filter), m_document(document), m_mask(mask) {}
  bool Visit(const NHeRef<YKxDesignViewModifier>& modifier) override {
    m_modifier = modifier;
    return true;
  }

  // The kept modifier; empty when none was offered.
  const NHeRef<YKxDesignViewModifier>& GetModifier() const { return m_modifier; }
  YKxSceneDoc* GetDocument() const { return m_document; }
  ULONG GetMask() const { return m_mask; }

 private:
  YKxSceneDoc* m_document;
  ULONG m_mask;
  NHeRef<YKxDesignViewModifier> m_modifier;
};
