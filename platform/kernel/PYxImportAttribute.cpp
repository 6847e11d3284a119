/*
 * Hangs a pair of texts on an entity as one attribute, reads it back into fixed buffers and
 * replaces it as a whole.
 */
#include "platform/kernel/PYxImportAttribute.h"

#include "platform/kernel/PYxSaveText.h"
#include "platform/kernel/PYxTextBuffer.h"

std::string PYxImportAttrib::SaveText() const {
  return "import " + pyx::detail::Quote(m_first) + " " + pyx::detail::Quote(m_second);
}

namespace pyx {

bool get_import_attribute(const ENTITY* entity, char (&first)[kImportAttributeBufferSize],
                          char (&second)[kImportAttributeBufferSize]) {
  if (!entity) return false;
  std::vector<PYxImportAttrib*> found = entity->attributes_of<PYxImportAttrib>();
  if (found.empty()) return false;
  // The attribute keeps the full text and only this copy is cut, so a text of 600 characters comes
  // back as its first 511.
  detail::WriteBuffer(first, found.front()->first());
  detail::WriteBuffer(second, found.front()->second());
  return true;
}

bool set_import_attribute(ENTITY* entity, std::string first, std::string second) {
  if (!entity) return false;
  // Removing before adding keeps the pair single, which is why the getter can simply take the
  // front one.
  entity->remove_attributes<PYxImportAttrib>();
  entity->add_attribute(std::make_unique<PYxImportAttrib>(std::move(first), std::move(second)));
  return true;
}

}  // namespace pyx
