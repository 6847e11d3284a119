#pragma once
// A display-list item drawing a circular arc (a copy of the given one). The
// flag is the host's drawing option, kept as given.
#include "platform/hyge/HyGeCircArc3d.h"
#include "platform/jp/JPxDisplayListItem.h"

class JPxDisplayListArc : public JPxDisplayListItem {
 public:
  JPxDisplayListArc(JPxDisplayListItem* parent, const HyGeCircArc3d& arc, bool flag)
      : JPxDisplayListItem(parent), m_arc(arc), m_flag(flag) {}

  const HyGeCircArc3d& GetArc() const { return m_arc; }
  bool GetFlag() const { return m_flag; }

 private:
  HyGeCircArc3d m_arc;
  bool m_flag;
};
