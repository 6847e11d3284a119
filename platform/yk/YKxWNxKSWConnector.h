#pragma once
// Base of the desktop-platform connectors that modules register with the host.
// The host keeps a process-wide registry of registered connectors, in
// registration order (read by standin::RegisteredConnectors()).
//  1. A module creates its connector (a class derived from this one) with the
//     connector's name.
//  2. Register() adds it to the registry; Revoke() takes it out. Both journal
//     "<Register|Revoke> YKxWNxKSWConnector(<name>)" and answer whether the
//     registry changed. "YKxWNxKSWConnector::Register" can be made to fail.
//  3. The module deletes it. A connector deleted while registered leaves the
//     registry and journals "Destroy registered YKxWNxKSWConnector(<name>)".
#include <string>

class YKxWNxKSWConnector {
 public:
  explicit YKxWNxKSWConnector(const std::wstring& name) : m_name(name) {}
  virtual ~YKxWNxKSWConnector();
  YKxWNxKSWConnector(const YKxWNxKSWConnector&) = delete;
  YKxWNxKSWConnector& operator=(const YKxWNxKSWConnector&) = delete;

  virtual bool Connect() { return true; }
  virtual void Disconnect() {}

  bool Register();
  bool Revoke();
  const std::wstring& GetName() const { return m_name; }

 private:
  std::wstring m_name;
};
