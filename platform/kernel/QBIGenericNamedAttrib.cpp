/*
 * Attaches name and value texts with four action numbers to entities, and finds them again by
 * attribute type.
 */
#include "platform/kernel/QBIGenericNamedAttrib.h"

#include "platform/kernel/PYxSaveText.h"

bool QBI_GENERIC_NAMED_ATTRIB::add(ENTITY* entity, const char* name, const char* value, int splitAction,
                                   int mergeAction, int transformAction, int copyAction) {
  // The pointers are checked first because a std::string must not be built from null.
  if (!entity || !name || !value) return false;
  entity->add_attribute(
      std::make_unique<QBI_GENERIC_NAMED_ATTRIB>(name, value, splitAction, mergeAction, transformAction, copyAction));
  return true;
}

std::vector<QBI_GENERIC_NAMED_ATTRIB*> QBI_GENERIC_NAMED_ATTRIB::find_all(const ENTITY* entity) {
  if (!entity) return {};
  return entity->attributes_of<QBI_GENERIC_NAMED_ATTRIB>();
}

std::string QBI_GENERIC_NAMED_ATTRIB::SaveText() const {
  // The actions follow in the order split, merge, transform, copy, so 1, 1, 1, 2 ends the text
  // with "1 1 1 2".
  return "named " + pyx::detail::Quote(m_name) + " " + pyx::detail::Quote(m_value) + " " +
         std::to_string(m_actions[0]) + " " + std::to_string(m_actions[1]) + " " + std::to_string(m_actions[2]) +
         " " + std::to_string(m_actions[3]);
}
