#pragma once
// Data-exchange ids on kernel entities: an ordered list of records, each an id
// text and a name text, in DXID_DATA's two fixed buffers of 512 characters (so
// at most 511 characters and a NUL each).
//  - qbi_get_datax_id(entity, records): the entity's records in order (empty
//    when it has none); false for a null entity.
//  - qbi_set_datax_id(entity, record): appends the record. A buffer is read up
//    to its NUL or its 512th character, whichever comes first.
//  - qbi_remove_datax_id(entity): removes all of the entity's records.
// Setting and removing change the entity, so they fail (false, nothing done)
// unless its partition is the active one (PYxPartition.h). Both are journaled
// with the entity's kind and tag, done or not: "qbi_set_datax_id <kind> <tag>
// <id>", "qbi_remove_datax_id <kind> <tag>".
#include <string>
#include <vector>

#include "platform/kernel/ENTITY.h"

struct DXID_DATA {
  static constexpr int kBufferSize = 512;
  char id[kBufferSize] = {};
  char name[kBufferSize] = {};
};

class DataxIdAttrib : public ATTRIB {
 public:
  DataxIdAttrib(std::string id, std::string name) : m_id(std::move(id)), m_name(std::move(name)) {}
  std::unique_ptr<ATTRIB> Clone() const override { return std::make_unique<DataxIdAttrib>(*this); }
  std::string SaveText() const override;
  const std::string& id() const { return m_id; }
  const std::string& name() const { return m_name; }

 private:
  std::string m_id;
  std::string m_name;
};

bool qbi_get_datax_id(ENTITY* entity, std::vector<DXID_DATA>& records);
bool qbi_set_datax_id(ENTITY* entity, const DXID_DATA& record);
bool qbi_remove_datax_id(ENTITY* entity);
