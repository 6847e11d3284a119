/*
 * Checks the table that maps a message type, made of an error class and a code, to the id of a
 * resource string. The first test compares the shared map with a full list of expected entries,
 * the second tries the insertion rules on a copy, and the last covers the ordering and validity of
 * the key type. A lookup that finds nothing returns 0, and for that reason 0 cannot be stored as
 * an id.
 */
#include "services/QLxResourceIdMapInterface.h"

#include <gtest/gtest.h>

#include "services/QLxQBLConverterResult.h"
#include "services/QLxResourceMapHandle.h"
#include "services/QLxTransResult.h"
#include "support/AttachedModule.h"

namespace {

struct IdCase {
  int errorClass;
  int code;
  ULONG id;  // 0: no entry
};

// Both tables as the module fills them, with the codes that have no entry.
const IdCase kIds[] = {
    {1, 0, 0x604A01A1},  {1, 1, 0x604A019D},  {1, 2, 0x604A0198},  {1, 3, 0},
    {1, 4, 0x604A0192},  {1, 5, 0x604A0196},  {1, 6, 0x604A019E},  {1, 7, 0x604A0197},
    {1, 8, 0x604A01A3},  {1, 9, 0x604A01BD},  {1, 10, 0x604A01BE}, {1, 11, 0x604A01BF},
    {1, 12, 0x604A01AE}, {1, 13, 0x604A01A4}, {1, 14, 0x604A01AB}, {1, 15, 0x604A01A9},
    {1, 16, 0x604A01A8}, {1, 17, 0x604A01A6}, {1, 18, 0x604A01B1}, {1, 19, 0x604A01B3},
    {1, 20, 0x604A01B4}, {1, 21, 0x604A01C1}, {1, 22, 0x604A01C2}, {1, 23, 0x604A01C4},
    {1, 24, 0x604A01CA}, {1, 25, 0x604A01B9}, {1, 26, 0x604A01AC}, {1, 27, 0x604A01BB},
    {1, 28, 0x604A01C5}, {1, 29, 0x604A01C7}, {1, 30, 0x604A01BA}, {1, 31, 0x604A01C6},
    {1, 32, 0x604A01C8}, {1, 33, 0x604A01A5}, {1, 34, 0x604A01AD}, {1, 35, 0x604A0193},
    {1, 36, 0x604A01B2}, {1, 37, 0x604A019C}, {1, 38, 0x604A0195}, {1, 39, 0x604A019A},
    {1, 40, 0x604A0191}, {1, 41, 0x604A019B}, {1, 42, 0x604A01A7}, {1, 43, 0x604A0194},
    {1, 44, 0x604A01B5}, {1, 45, 0},          {1, 46, 0x604A01C0}, {1, 47, 0x604A0190},
    {1, 48, 0x604A024B}, {1, 49, 0x604A024D}, {1, 50, 0x604A024E}, {1, 51, 0},
    {1, -1, 0},
    {2, 0, 0},           {2, 1, 0x604A01CB},  {2, 2, 0x604A01CC},  {2, 3, 0x604A01CD},
    {2, 4, 0x604A01CE},  {2, 5, 0x604A01CF},  {2, 6, 0x604A01D0},  {2, 7, 0x604A01D1},
    {2, 8, 0x604A01D2},  {2, 9, 0x604A01D3},  {2, 10, 0x604A01D4}, {2, 11, 0x604A01D5},
    {2, 12, 0x604A01D6}, {2, 13, 0x604A01D7}, {2, 14, 0x604A01D8}, {2, 15, 0x604A01DB},
    {2, 16, 0x604A01D3}, {2, 17, 0x604A01D9}, {2, 18, 0x604A01DA}, {2, 19, 0x604A0250},
    {2, 20, 0x604A025A}, {2, 21, 0x604A025B}, {2, 22, 0x604A0267}, {2, 23, 0x604A0268},
    {2, 24, 0x604A028A}, {2, 25, 0},
    {3, 1, 0},           {0, 1, 0},           {-1, -1, 0},
};

using ResourceIdMap = AttachedModule;

// Ids need not be unique: codes 9 and 16 of class 2 share one. The list also asks for codes just
// outside each range and for classes without a table, which must all give 0.
TEST_F(ResourceIdMap, BothTablesAsFilledAtAttach) {
  const QLxResourceIdMapInterface& map = QLxResourceMapHandle::Get();
  int entries = 0;
  for (const IdCase& c : kIds) {
    SCOPED_TRACE(testing::Message() << "class " << c.errorClass << " code " << c.code);
    EXPECT_EQ(map.GetResourceStringKey(QLxMsgType(c.code, QLxErrorClass(c.errorClass))), c.id);
    // Counts the expected ids that are not 0.
    entries += c.id != 0;
  }
  // Class 1 covers codes 0 to 50 without 3 and 45, which makes 49; class 2 covers 1 to 24. The sum
  // guards the list above against a row being dropped by accident.
  EXPECT_EQ(entries, 49 + 24);
}

TEST_F(ResourceIdMap, AddToMapIgnoresBadTypesAndZeroIdsAndReplacesIds) {
  QLxResourceIdMapInterface map = QLxResourceMapHandle::Get();  // a copy to play with
  const QLxMsgType fresh(7, QLxErrorClass(9));
  // None of these three calls may add an entry: the first has a zero id, the second class 0 and
  // the third a negative code.
  map.AddToMap(fresh, 0);
  map.AddToMap(QLxMsgType(7, QLxErrorClass(0)), 0x604A0001);
  map.AddToMap(QLxMsgType(-1, QLxErrorClass(9)), 0x604A0001);
  EXPECT_EQ(map.GetResourceStringKey(fresh), 0u);
  EXPECT_EQ(map.GetResourceStringKey(QLxMsgType(7, QLxErrorClass(0))), 0u);

  map.AddToMap(fresh, 0x604A0001);
  // A second insertion under the same key wins, so the lookup gives the id ending in 2.
  map.AddToMap(fresh, 0x604A0002);
  EXPECT_EQ(map.GetResourceStringKey(fresh), 0x604A0002u);
  EXPECT_EQ(QLxResourceMapHandle::Get().GetResourceStringKey(fresh), 0u);  // the copy is apart
}

// The class is compared before the code, so class 1 with code 5 sorts ahead of class 2 with code
// 4. Code 0 is valid as long as the class is not 0.
TEST(QLxMsgType, OrderAndEqualityByClassThenCode) {
  QLxMsgType a(5, QLxErrorClass(1)), b(5, QLxErrorClass(1)), c(4, QLxErrorClass(2));
  EXPECT_TRUE(a == b);
  EXPECT_TRUE(a < c);
  EXPECT_FALSE(c < a);
  EXPECT_FALSE(QLxMsgType().IsValid());
  EXPECT_FALSE(QLxMsgType(0, QLxErrorClass(0)).IsValid());
  EXPECT_TRUE(QLxMsgType(0, QLxErrorClass(1)).IsValid());
}

}  // namespace
