/*
 * Stores an entity's colour as an attribute, where setting removes any earlier colour before
 * adding the new one, which keeps it to one per entity.
 */
#include "platform/kernel/QBIEntityRgb.h"

#include <cstdio>

#include "platform/kernel/PYxPartition.h"

std::string QBIRgbAttrib::SaveText() const {
  char text[96];
  // Seventeen significant digits are enough for a double to be read back unchanged.
  std::snprintf(text, sizeof text, "rgb %.17g %.17g %.17g", m_colour.red, m_colour.green, m_colour.blue);
  return text;
}

bool QBI_get_entity_rgb(const ENTITY* entity, bool& found, QBI_RGB& colour) {
  found = false;
  if (!entity) return false;
  std::vector<QBIRgbAttrib*> attributes = entity->attributes_of<QBIRgbAttrib>();
  // Having no colour still counts as success; found stays false and colour is left untouched.
  if (attributes.empty()) return true;
  found = true;
  colour = attributes.front()->colour();
  return true;
}

bool QBI_set_entity_rgb(ENTITY* entity, const QBI_RGB& colour) {
  if (!PYxIsActive(PYxENTITY(entity))) return false;
  entity->remove_attributes<QBIRgbAttrib>();
  entity->add_attribute(std::make_unique<QBIRgbAttrib>(colour));
  return true;
}

bool QBI_remove_entity_rgb(ENTITY* entity) {
  if (!PYxIsActive(PYxENTITY(entity))) return false;
  entity->remove_attributes<QBIRgbAttrib>();
  return true;
}
