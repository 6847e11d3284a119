/*
 * Keeps data-exchange ids as DataxIdAttrib attributes on an entity, converting between the fixed
 * buffers of DXID_DATA and the strings an attribute holds. Setting adds one attribute and leaves
 * earlier ones in place, so reading can yield several records. Reading needs no active partition,
 * while both changing calls do.
 */
#include "platform/kernel/QBIDataxId.h"

#include "platform/kernel/PYxPartition.h"
#include "platform/kernel/PYxSaveText.h"
#include "platform/kernel/PYxTextBuffer.h"
#include "platform/standin/Controls.h"

std::string DataxIdAttrib::SaveText() const {
  return "datax-id " + pyx::detail::Quote(m_id) + " " + pyx::detail::Quote(m_name);
}

bool qbi_get_datax_id(ENTITY* entity, std::vector<DXID_DATA>& records) {
  // Cleared before the null check, so a failed call leaves no records from an earlier one.
  records.clear();
  if (!entity) return false;
  for (const DataxIdAttrib* attribute : entity->attributes_of<DataxIdAttrib>()) {
    DXID_DATA& record = records.emplace_back();
    pyx::detail::WriteBuffer(record.id, attribute->id());
    pyx::detail::WriteBuffer(record.name, attribute->name());
  }
  return true;
}

namespace {
// A null entity is written as "null 0", which lets callers journal before they check it.
std::string Named(const char* call, const ENTITY* entity) {
  return std::string(call) + " " + (entity ? entity->kind() : "null") + " " + std::to_string(entity ? entity->tag() : 0);
}
}  // namespace

bool qbi_set_datax_id(ENTITY* entity, const DXID_DATA& record) {
  standin::detail::Record(Named("qbi_set_datax_id", entity) + " " + pyx::detail::ReadBuffer(record.id));
  if (!PYxIsActive(PYxENTITY(entity))) return false;
  entity->add_attribute(
      std::make_unique<DataxIdAttrib>(pyx::detail::ReadBuffer(record.id), pyx::detail::ReadBuffer(record.name)));
  return true;
}

bool qbi_remove_datax_id(ENTITY* entity) {
  standin::detail::Record(Named("qbi_remove_datax_id", entity));
  if (!PYxIsActive(PYxENTITY(entity))) return false;
  entity->remove_attributes<DataxIdAttrib>();
  return true;
}
