#pragma once
// Generic named attributes: a name and a text value on an entity, with the
// kernel's four actions (what happens to the attribute when its entity is
// split, merged, transformed or copied; numbers of the kernel, kept as given).
// An entity keeps them in the order they were added, duplicates included.
//   QBI_GENERIC_NAMED_ATTRIB::add(entity, "Color", "Red", 1, 1, 1, 2);
//   for (auto* a : QBI_GENERIC_NAMED_ATTRIB::find_all(entity)) a->name();
// add fails (false) for a null entity or a null name or value.
#include <string>
#include <vector>

#include "platform/kernel/ENTITY.h"

class QBI_GENERIC_NAMED_ATTRIB : public ATTRIB {
 public:
  QBI_GENERIC_NAMED_ATTRIB(std::string name, std::string value, int splitAction, int mergeAction,
                           int transformAction, int copyAction)
      : m_name(std::move(name)), m_value(std::move(value)),
        m_actions{splitAction, mergeAction, transformAction, copyAction} {}

  static bool add(ENTITY* entity, const char* name, const char* value, int splitAction, int mergeAction,
                  int transformAction, int copyAction);
  static std::vector<QBI_GENERIC_NAMED_ATTRIB*> find_all(const ENTITY* entity);

  std::unique_ptr<ATTRIB> Clone() const override { return std::make_unique<QBI_GENERIC_NAMED_ATTRIB>(*this); }
  std::string SaveText() const override;
  const std::string& name() const { return m_name; }
  const std::string& value() const { return m_value; }
  int split_action() const { return m_actions[0]; }
  int merge_action() const { return m_actions[1]; }
  int transform_action() const { return m_actions[2]; }
  int copy_action() const { return m_actions[3]; }

 private:
  std::string m_name;
  std::string m_value;
  int m_actions[4];
};
