#pragma once
// An RGB colour a translator attached to an entity (components 0 to 1; at most
// one per entity).
//  - QBI_get_entity_rgb(entity, found, colour): true when asked of an entity;
//    found tells whether it has a colour, written to colour.
//  - QBI_set_entity_rgb replaces the colour, QBI_remove_entity_rgb removes it;
//    both change the entity, so they fail (false) unless its partition is the
//    active one.
#include "platform/kernel/ENTITY.h"

struct QBI_RGB {
  double red = 0.0;
  double green = 0.0;
  double blue = 0.0;
  bool operator==(const QBI_RGB&) const = default;
};

class QBIRgbAttrib : public ATTRIB {
 public:
  explicit QBIRgbAttrib(QBI_RGB colour) : m_colour(colour) {}
  std::unique_ptr<ATTRIB> Clone() const override { return std::make_unique<QBIRgbAttrib>(*this); }
  std::string SaveText() const override;
  const QBI_RGB& colour() const { return m_colour; }

 private:
  QBI_RGB m_colour;
};

bool QBI_get_entity_rgb(const ENTITY* entity, bool& found, QBI_RGB& colour);
bool QBI_set_entity_rgb(ENTITY* entity, const QBI_RGB& colour);
bool QBI_remove_entity_rgb(ENTITY* entity);
