#pragma once
// A document's units as the design-data library offers them: the unit manager
// gives the unit-system manager, whose current system gives the unit of
// lengths; a unit has a kind (see YKxUnitsSystem.h) and a scale, read inside a
// unit context of the manager.
//  1. KNxUnitManager* units = doc->GetUnitManager();
//  2. const KNxUnitSystem* system = units->System().CurrentUnitSystem();
//  3. const KNxUnit* length = system->Length();  // null: the system has none
//  4. KNxUnitContext context(*units); length->Scale(context); length->Kind().
// Here the manager is a view over the document's YKxUnitsSystem
// (standin::SetUnitsSystem), read afresh on every call; it owns nothing. The
// pointers it gives stay valid while the document lives and show the units of
// the last call.
#include "platform/yk/YKxUnitsSystem.h"

class KNxUnitManager;

class KNxUnitContext {
 public:
  explicit KNxUnitContext(const KNxUnitManager& manager) : m_manager(&manager) {}
  const KNxUnitManager& Manager() const { return *m_manager; }

 private:
  const KNxUnitManager* m_manager;
};

class KNxUnit {
 public:
  int Kind() const { return m_unit.kind; }
  double Scale(const KNxUnitContext& /*context*/) const { return m_unit.scale; }

 private:
  friend class KNxUnitSystem;
  YKxUnit m_unit;
};

class KNxUnitSystem {
 public:
  explicit KNxUnitSystem(const YKxUnitsSystem& units) : m_units(&units) {}
  const KNxUnit* Length() const {
    if (!m_units->GetLengthUnit(m_length.m_unit)) return nullptr;
    return &m_length;
  }

 private:
  const YKxUnitsSystem* m_units;
  mutable KNxUnit m_length;
};

class KNxUnitSystemManager {
 public:
  explicit KNxUnitSystemManager(const YKxUnitsSystem& units) : m_current(units) {}
  const KNxUnitSystem* CurrentUnitSystem() const { return &m_current; }

 private:
  KNxUnitSystem m_current;
};

class KNxUnitManager {
 public:
  explicit KNxUnitManager(const YKxUnitsSystem& units) : m_system(units) {}
  KNxUnitManager(const KNxUnitManager&) = delete;
  KNxUnitManager& operator=(const KNxUnitManager&) = delete;
  const KNxUnitSystemManager& System() const { return m_system; }

 private:
  KNxUnitSystemManager m_system;
};
