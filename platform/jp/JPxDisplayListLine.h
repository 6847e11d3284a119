#pragma once
// A display-list item drawing a straight line from a start to an end point.
// Made in the list's segment with the list as parent, then added to it
// (JPxDisplayList::Add).
#include "platform/hyge/HyGeVector3d.h"
#include "platform/jp/JPxDisplayListItem.h"

class JPxDisplayListLine : public JPxDisplayListItem {
 public:
  JPxDisplayListLine(JPxDisplayListItem* parent, const HyGePoint3d& start, const HyGePoint3d& end)
      : JPxDisplayListItem(parent), m_start(start), m_end(end) {}

  const HyGePoint3d& GetStartPt() const { return m_start; }
  const HyGePoint3d& GetEndPt() const { return m_end; }

 private:
  HyGePoint3d m_start;
  HyGePoint3d m_end;
};
