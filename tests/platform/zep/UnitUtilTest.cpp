/*
 * Fixes the factors that turn a length into centimetres and the numeric values of eight unit
 * enumerators.
 */
#include "platform/zep/UnitUtil.h"

#include <gtest/gtest.h>

namespace {

using namespace ZEP;

TEST(UnitUtil, LengthUnitsScaleToCentimetresOthersLeaveValuesAlone) {
  // The factor multiplies a value: 25.4 mm times 0.1 is 2.54 cm, one inch. Angles, the unknown
  // unit and a number outside the enumeration get 1.0, so multiplying leaves them unchanged.
  struct Case {
    UnitTypeEnum unit;
    bool length;
    double centimetres;
  } cases[] = {
      {kUnitTypeKilometer, true, 100000.0},  {kUnitTypeMeter, true, 100.0},
      {kUnitTypeDecimeter, true, 10.0},      {kUnitTypeCentimeter, true, 1.0},
      {kUnitTypeMillimeter, true, 0.1},      {kUnitTypeMicrometer, true, 1.0e-4},
      {kUnitTypeNanometer, true, 1.0e-7},    {kUnitTypeMil, true, 0.00254},
      {kUnitTypeInch, true, 2.54},           {kUnitTypeFoot, true, 30.48},
      {kUnitTypeYard, true, 91.44},          {kUnitTypeMile, true, 160934.4},
      {kUnitTypeRadian, false, 1.0},         {kUnitTypeDegree, false, 1.0},
      {kUnitTypeUnknown, false, 1.0},        {static_cast<UnitTypeEnum>(12345), false, 1.0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(UnitUtil::IsLengthUnit(c.unit), c.length) << c.unit;
    // The comparison allows a few units in the last place, as factors such as 0.1 have no exact
    // binary form.
    EXPECT_DOUBLE_EQ(UnitUtil::ScaleFactorToCM(c.unit), c.centimetres) << c.unit;
  }
}

// Inserting or reordering enumerators would shift these numbers and fail here.
TEST(UnitUtil, NumbersTheLibraryStoresAreFixed) {
  EXPECT_EQ(kUnitTypeMeter, 11);
  EXPECT_EQ(kUnitTypeCentimeter, 13);
  EXPECT_EQ(kUnitTypeMillimeter, 14);
  EXPECT_EQ(kUnitTypeMicrometer, 15);
  EXPECT_EQ(kUnitTypeInch, 28);
  EXPECT_EQ(kUnitTypeFoot, 31);
  EXPECT_EQ(kUnitTypeRadian, 34);
  EXPECT_EQ(kUnitTypeDegree, 35);
}

}  // namespace
