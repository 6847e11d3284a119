#pragma once
// The host's desktop-platform utility, a static interface of the object store
// (NHeStaticInterfaceSet) under ZOxGuidForWNxKSWUtil: whether the host runs
// with its desktop platform's services, and that platform's product name and
// version. The stand-in host registers it once per process; it reports no
// platform until a test describes one (standin::SetDesktopPlatform), and
// standin::FailNext("NHeStaticInterfaceSet::GetInterface") makes it missing for
// one look-up.
#include <string>

#include "platform/nhe/NHeStaticInterfaceSet.h"
#include "platform/zox/ZOxGUID.h"

inline constexpr ZOxGUID ZOxGuidForWNxKSWUtil = {
    0x3C7D5E91, 0x2A64, 0x4B0F, {0x8E, 0x13, 0x6D, 0x95, 0xA2, 0x40, 0xC7, 0x1B}};

class WNxKSWUtil : public NHeStaticInterface {
 public:
  virtual bool IsAvailable() const;
  // Empty when the platform is not available.
  virtual std::wstring GetProductName() const;
  virtual std::wstring GetVersion() const;
};
