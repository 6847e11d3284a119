#pragma once
// A display-list item drawing an elliptic arc (a copy of the given one). The
// flag is the host's drawing option, kept as given.
#include "platform/hyge/HyGeEllipArc3d.h"
#include "platform/jp/JPxDisplayListItem.h"

class JPxDisplayListEllipArc : public JPxDisplayListItem {
 public:
  JPxDisplayListEllipArc(JPxDisplayListItem* parent, const HyGeEllipArc3d& arc, bool flag)
      : JPxDisplayListItem(parent), m_arc(arc), m_flag(flag) {}

  const HyGeEllipArc3d& GetArc() const { return m_arc; }
  bool GetFlag() const { return m_flag; }

 private:
  HyGeEllipArc3d m_arc;
  bool m_flag;
};
