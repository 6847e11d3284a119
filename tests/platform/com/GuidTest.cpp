/*
 * Tests the ways a GUID is made, printed and compared. The _guid literal works at compile time,
 * with or without braces and in either case, while CLSIDFromString is stricter and insists on the
 * braces. StringFromGUID2 writes the braced form in capitals.
 */
#include "platform/com/Guid.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/com/ComErrors.h"

namespace {

constexpr CLSID kFreeThreadedDomDocument = "88D96A06-F192-11D4-A65F-0040963251E5"_guid;

// The first three groups are numbers, but the last two are read as one run of bytes: A65F and
// 0040963251E5 fill Data4 from 0xA6 at index 0 to 0xE5 at index 7.
TEST(Guid, LiteralsFillTheFieldsInRegistryOrder) {
  static_assert(kFreeThreadedDomDocument.Data1 == 0x88D96A06u);
  static_assert(kFreeThreadedDomDocument.Data2 == 0xF192 && kFreeThreadedDomDocument.Data3 == 0x11D4);
  static_assert(kFreeThreadedDomDocument.Data4[0] == 0xA6 && kFreeThreadedDomDocument.Data4[1] == 0x5F);
  static_assert(kFreeThreadedDomDocument.Data4[7] == 0xE5);
  static_assert("{88d96a06-f192-11d4-a65f-0040963251e5}"_guid == kFreeThreadedDomDocument);
  static_assert("88D96A05-F192-11D4-A65F-0040963251E5"_guid < kFreeThreadedDomDocument);
  static_assert(sizeof(GUID) == 16);
  EXPECT_TRUE(IsEqualCLSID(kFreeThreadedDomDocument, "88D96A06-F192-11D4-A65F-0040963251E5"_guid));
  EXPECT_FALSE(IsEqualGUID(kFreeThreadedDomDocument, GUID_NULL));
}

TEST(Guid, RegistryFormBothWays) {
  // The braced form has 38 characters, and the terminator makes 39. One less yields 0 instead of a
  // shortened text.
  wchar_t text[39];
  EXPECT_EQ(StringFromGUID2("88d96a06-f192-11d4-a65f-0040963251e5"_guid, text, 39), 39);
  EXPECT_STREQ(text, L"{88D96A06-F192-11D4-A65F-0040963251E5}");
  EXPECT_EQ(StringFromGUID2(GUID_NULL, text, 38), 0);

  struct Case {
    const wchar_t* text;
    HRESULT hr;
  } cases[] = {
      {L"{88D96A06-F192-11D4-A65F-0040963251E5}", S_OK},
      {L"{88d96a06-f192-11d4-a65f-0040963251e5}", S_OK},
      {L"88D96A06-F192-11D4-A65F-0040963251E5", CO_E_CLASSSTRING},
      {L"{88D96A06-F192-11D4-A65F-0040963251E}", CO_E_CLASSSTRING},
      {L"{88D96A06+F192-11D4-A65F-0040963251E5}", CO_E_CLASSSTRING},
      {L"{88D96A06-F192-11D4-A65F-0040963251EG}", CO_E_CLASSSTRING},
      {L"", CO_E_CLASSSTRING},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::wstring(c.text)));
    // Reset for each row, so an id left over from an earlier row cannot make a failed parse look
    // successful.
    CLSID id = GUID_NULL;
    EXPECT_EQ(CLSIDFromString(c.text, &id), c.hr);
    EXPECT_EQ(id == kFreeThreadedDomDocument, c.hr == S_OK);
  }
}

TEST(Guid, OrdersAsAMapKey) {
  // The larger key is inserted first, and the two differ only in the last byte, so the ordering
  // has to compare right to the end of Data4.
  std::map<GUID, int> byId{{"00000000-0000-0000-0000-000000000002"_guid, 2},
                           {"00000000-0000-0000-0000-000000000001"_guid, 1}};
  EXPECT_EQ(byId.begin()->second, 1);
}

}  // namespace
