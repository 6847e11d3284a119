#pragma once
// The import attribute a translator leaves on an entity: two texts (the
// translator's own; the second often a colour index). get_import_attribute
// copies them into two buffers of 512 characters, each cut to 511 characters
// and a NUL; false (buffers untouched) when the entity is null or has none.
// An entity has at most one: set_import_attribute replaces it.
#include <string>

#include "platform/kernel/ENTITY.h"

class PYxImportAttrib : public ATTRIB {
 public:
  PYxImportAttrib(std::string first, std::string second) : m_first(std::move(first)), m_second(std::move(second)) {}
  std::unique_ptr<ATTRIB> Clone() const override { return std::make_unique<PYxImportAttrib>(*this); }
  std::string SaveText() const override;
  const std::string& first() const { return m_first; }
  const std::string& second() const { return m_second; }

 private:
  std::string m_first;
  std::string m_second;
};

namespace pyx {

inline constexpr int kImportAttributeBufferSize = 512;

bool get_import_attribute(const ENTITY* entity, char (&first)[kImportAttributeBufferSize],
                          char (&second)[kImportAttributeBufferSize]);
bool set_import_attribute(ENTITY* entity, std::string first, std::string second);

}  // namespace pyx
