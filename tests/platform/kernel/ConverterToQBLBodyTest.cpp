/*
 * Counts live interfaces to show that the converter passes its pointers on in order, null
 * included, and that its end frees none of them.
 */
#include "platform/kernel/ConverterToQBLBody.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The converter hands its interfaces out without owning them: they live until
// the receiver deletes them.
TEST(ConverterToQBLBody, HandsOutInterfacesItDoesNotOwn) {
  // The count is static, so the test compares with its starting value rather than with zero.
  int before = QBLDataInterface::LiveCount();
  std::vector<QBLDataInterface*> out;
  {
    ConverterToQBLBody converter;
    EXPECT_EQ(converter.GetDataInterfaceCount(), 0);
    converter.AddDataInterface(new QBLDataInterface);
    converter.AddDataInterface(nullptr);
    converter.AddDataInterface(new QBLDataInterface);
    EXPECT_EQ(QBLDataInterface::LiveCount(), before + 2);
    // The array must be sized from the count first: the call below gets a bare pointer and no
    // length.
    out.resize(static_cast<std::size_t>(converter.GetDataInterfaceCount()));
    converter.GetDataInterfaces(out.data());
  }
  EXPECT_EQ(QBLDataInterface::LiveCount(), before + 2);
  ASSERT_EQ(out.size(), 3u);
  EXPECT_EQ(out[1], nullptr);
  for (QBLDataInterface* dataInterface : out) delete dataInterface;
  EXPECT_EQ(QBLDataInterface::LiveCount(), before);
}

}  // namespace
