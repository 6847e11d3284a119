#pragma once
// The desktop-platform connector the module registers with the host while it is
// attached, named "ZEP KSW Connector Object".
#include "platform/yk/YKxWNxKSWConnector.h"

class QLxKSWConnector : public YKxWNxKSWConnector {
 public:
  static constexpr const wchar_t* kName = L"ZEP KSW Connector Object";

  QLxKSWConnector() : YKxWNxKSWConnector(kName) {}

  bool Connect() override { return true; }
  void Disconnect() override {}
};
