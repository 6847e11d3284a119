/*
 * Keeps an atomic count of live data interfaces and copies the converter's stored pointers out.
 */
#include "platform/kernel/ConverterToQBLBody.h"

#include <atomic>

namespace {

std::atomic<int>& liveCount() {
  static std::atomic<int> count{0};
  return count;
}

}  // namespace

QBLDataInterface::QBLDataInterface() { ++liveCount(); }
QBLDataInterface::~QBLDataInterface() { --liveCount(); }
int QBLDataInterface::LiveCount() { return liveCount(); }

void ConverterToQBLBody::GetDataInterfaces(QBLDataInterface** out) const {
  if (!out) return;
  // No length is passed, so the array must have room for GetDataInterfaceCount() pointers.
  for (std::size_t i = 0; i < m_interfaces.size(); ++i) out[i] = m_interfaces[i];
}
