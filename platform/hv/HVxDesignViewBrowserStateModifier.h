#pragma once
// The browser-state modifier of a design view (type 16): the expanded state of
// the browser tree kept with the view. ClearTreeState forgets it.
#include "platform/yk/YKxDesignViewModifier.h"

class HVxDesignViewBrowserStateModifier : public YKxDesignViewModifier {
 public:
  static constexpr ULONG kType = 16;

  HVxDesignViewBrowserStateModifier() : YKxDesignViewModifier(kType) {}
  void ClearTreeState() {
    m_hasTreeState = false;
    ++m_clears;
  }
  bool HasTreeState() const { return m_hasTreeState; }
  int GetClearCount() const { return m_clears; }

 private:
  bool m_hasTreeState = true;
  int m_clears = 0;
};
