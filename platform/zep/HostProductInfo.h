#pragma once
// Describes the host application to the framework at the start of a
// translation: the product's name and version, and whether the host runs
// with its desktop platform's services available. A value type; the
// processor keeps a copy.
#include "platform/zep/UTF16String.h"
#include "platform/zep/UTF8String.h"

namespace ZEP {

class HostProductInfo {
 public:
  HostProductInfo() = default;
  HostProductInfo(const UTF16String& productName, const UTF8String& productVersion, bool platformAvailable)
      : m_productName(productName), m_productVersion(productVersion), m_platformAvailable(platformAvailable) {}

  const UTF16String& ProductName() const { return m_productName; }
  const UTF8String& ProductVersion() const { return m_productVersion; }
  bool PlatformAvailable() const { return m_platformAvailable; }

  friend bool operator==(const HostProductInfo&, const HostProductInfo&) = default;

 private:
  UTF16String m_productName;
  UTF8String m_productVersion;
  bool m_platformAvailable = false;
};

}  // namespace ZEP
