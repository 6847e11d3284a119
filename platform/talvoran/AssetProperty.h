#pragma once
// A property of an asset instance: name, type code, flags, the value its type
// calls for (AssetValue.h) and connection slots to other instances.
// SetConnectionCount(n) makes n empty slots (dropping what was connected);
// Connect fills the first empty slot and fails when none is. The instance
// count and instance i count the filled slots only, in slot order; the
// property is connected while it has slots. Connected instances belong to the
// asset library, not to the property.
// Journaled: "SetConnectionCount(<name>, <n>)", "Connect(<name>, <tag>)"; both
// fail by those names (standin::FailNext).
#include <memory>
#include <vector>

#include "platform/talvoran/AssetValue.h"

namespace talvoran::platform::assets {

class IAssetInstance;

class IProperty {
 public:
  IProperty(UTF8String name, int type, int flags);
  IProperty(const IProperty&) = delete;
  IProperty& operator=(const IProperty&) = delete;
  ~IProperty();

  const UTF8String& GetName() const { return m_name; }
  int GetType() const { return m_type; }
  int GetFlags() const { return m_flags; }
  IValue* GetValue() const { return m_value.get(); }

  bool IsConnected() const { return !m_slots.empty(); }
  int GetConnectedInstanceCount() const;
  IAssetInstance* GetConnectedInstance(int i) const;
  bool SetConnectionCount(int count);
  bool Connect(IAssetInstance* instance);

 private:
  UTF8String m_name;
  int m_type;
  int m_flags;
  std::unique_ptr<IValue> m_value;
  std::vector<IAssetInstance*> m_slots;
};

}  // namespace talvoran::platform::assets
