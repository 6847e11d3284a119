// Units, matrices, line styles and id paths in the framework's terms.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "platform/standin/KnControls.h"
#include "platform/standin/YkControls.h"
#include "services/QLxZEPUtils.h"

namespace {

using Font = ZEP::IRenderStyle::CurveStyleFontTypeEnum;
using Pattern = NQxLineStyleEnum::ENativeStylePattern;

class Conversions : public ::testing::Test {
 protected:
  void SetUp() override { standin::Reset(); }
  void TearDown() override { standin::Reset(); }
};

// A row that expects this value checks that the converter left its output alone, which is
// different from writing kUnitTypeUnknown.
constexpr auto kKept = static_cast<ZEP::UnitTypeEnum>(-5);  // what `out` held before

TEST_F(Conversions, LengthAndAngleUnitsOfTheDocument) {
  struct Case {
    // An empty optional means that the document's system has no unit of that kind, and the output
    // then keeps its old value.
    std::optional<YKxUnit> length;
    std::optional<YKxUnit> angle;
    ZEP::UnitTypeEnum lengthType;
    ZEP::UnitTypeEnum angleType;
  } cases[] = {
      {YKxUnit{3002, 1.0}, YKxUnit{6002, 1.0}, ZEP::kUnitTypeMeter, ZEP::kUnitTypeRadian},
      {YKxUnit{3002, 0.01}, YKxUnit{6003, 1.0}, ZEP::kUnitTypeCentimeter, ZEP::kUnitTypeDegree},
      {YKxUnit{3002, 0.001}, YKxUnit{6001, 1.0}, ZEP::kUnitTypeMillimeter, ZEP::kUnitTypeUnknown},
      {YKxUnit{3002, 0.1}, std::nullopt, kKept, kKept},  // a metric scale without a framework unit
      {YKxUnit{3003, 1.0}, std::nullopt, ZEP::kUnitTypeMicrometer, kKept},
      {YKxUnit{3004, 1.0}, std::nullopt, ZEP::kUnitTypeInch, kKept},
      {YKxUnit{3005, 1.0}, std::nullopt, ZEP::kUnitTypeFoot, kKept},
      {YKxUnit{3006, 1.0}, std::nullopt, ZEP::kUnitTypeUnknown, kKept},
      {std::nullopt, YKxUnit{6002, 1.0}, kKept, ZEP::kUnitTypeRadian},
  };
  KYxPartDoc* doc = standin::NewPartDoc(L"D:\\m\\a.vhp");
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
    standin::SetUnitsSystem(doc, YKxUnitsSystem(c.length, c.angle));
    // Set anew for each case, or a unit from the case before could pass for an untouched output.
    ZEP::UnitTypeEnum length = kKept, angle = kKept;
    QLxZEPUtils::GetLengthUnitType(doc, length);
    QLxZEPUtils::GetAngleUnitType(doc, angle);
    EXPECT_EQ(length, c.lengthType);
    EXPECT_EQ(angle, c.angleType);
  }
  ZEP::UnitTypeEnum untouched = kKept;
  QLxZEPUtils::GetLengthUnitType(nullptr, untouched);
  QLxZEPUtils::GetAngleUnitType(nullptr, untouched);
  EXPECT_EQ(untouched, kKept);
}

// Fills entries by row and column; those not listed, such as the whole fourth row in the cases
// below, keep what the default constructor gave them.
HyGeMatrix3d Matrix(std::initializer_list<std::initializer_list<double>> rows) {
  HyGeMatrix3d m;
  int r = 0;
  for (auto row : rows) {
    int c = 0;
    for (double value : row) m(r, c++) = value;
    ++r;
  }
  return m;
}

TEST_F(Conversions, MatricesKeepWhereTheyMovePoints) {
  const double s = std::sqrt(0.5);
  const HyGeMatrix3d cases[] = {
      HyGeMatrix3d(),
      Matrix({{1, 0, 0, 10}, {0, 1, 0, -20}, {0, 0, 1, 30.5}}),
      Matrix({{0, -1, 0, 0}, {1, 0, 0, 0}, {0, 0, 1, 0}}),                // 90 degrees about z
      Matrix({{s, 0, s, 1}, {0, 2, 0, 2}, {-s, 0, s, 3}}),                // rotation, scale, move
      Matrix({{1, 0.5, 0, 0}, {0, 1, 0, 0}, {0.25, 0, 1, 0}}),            // shear
  };
  for (const HyGeMatrix3d& m : cases) {
    SCOPED_TRACE(testing::Message() << "case " << (&m - cases));
    ZEP::Matrix3d z = QLxZEPUtils::ToZEPMatrix3d(m);
    // Row and column keep their places, with the move in column 3 (10, -20, 30.5 in the second
    // case), so a transposed copy would fail.
    for (int row = 0; row < 3; ++row)
      for (int column = 0; column < 4; ++column) EXPECT_DOUBLE_EQ(z.Get(row, column), m(row, column));
    // The bottom row must be exactly 0, 0, 0, 1, whatever the rotation, scale or shear above it.
    for (int column = 0; column < 4; ++column) EXPECT_EQ(z.Get(3, column), column == 3 ? 1.0 : 0.0);
  }
}

TEST_F(Conversions, NativeLinePatternsAndFontsBothWays) {
  // The numbers run in step except for three: 28109 pairs with 11, 28110 with 9 and 28111 with 10.
  // Plain subtraction of 28100 would therefore get these wrong.
  const int fontOf[] = {1, 2, 3, 4, 5, 6, 7, 8, 11, 9, 10, 12, 13, 14};  // patterns 28101..28114
  for (int i = 0; i < 14; ++i) {
    auto pattern = static_cast<Pattern>(28101 + i);
    EXPECT_EQ(QLxZEPUtils::CurveStyleFontTypeEnumFromNQxLineStyleEnum(pattern), fontOf[i]) << pattern;
    EXPECT_EQ(QLxZEPUtils::NQxLineStyleEnumFromCurveStyleFontTypeEnum(static_cast<Font>(fontOf[i])), pattern);
  }
  for (int outside : {0, 28099, 28100, 28115, -28101})
    EXPECT_EQ(QLxZEPUtils::CurveStyleFontTypeEnumFromNQxLineStyleEnum(static_cast<Pattern>(outside)), 0) << outside;
  // Fonts outside 1 to 14 give 28100, which itself turns into 0 on the way back.
  for (int outside : {0, 15, -1, 28101})
    EXPECT_EQ(QLxZEPUtils::NQxLineStyleEnumFromCurveStyleFontTypeEnum(static_cast<Font>(outside)), 28100)
        << outside;
}

TEST_F(Conversions, HostLineStylesReadOnlyTheirLowByte) {
  struct Case {
    int style;
    int font;
  } cases[] = {{0, 0}, {1, 0}, {2, 2}, {3, 1}, {4, 6}, {5, 9}, {6, 0}, {255, 0}, {0x102, 2}, {0x7F05, 9}, {-251, 9}};
  // Only the lowest 8 bits count: 0x102 reads as 2 and gives font 2, while 0x7F05 and -251 both
  // end in the byte 05 and give font 9.
  for (const Case& c : cases) EXPECT_EQ(QLxZEPUtils::ConvertVarnholtLineStyleToZEP(c.style), c.font) << c.style;
}

TEST_F(Conversions, IdPathsAreBracketedIdsInOrder) {
  EXPECT_EQ(QLxZEPUtils::ConvertZEPPath(ZEP::IdSet{"a", "b"}), L"[a][b]");
  // The repeated x stays, since a path may name an id twice. The UTF-8 bytes between them decode
  // to two characters, one of them beyond the 16-bit range.
  EXPECT_EQ(QLxZEPUtils::ConvertZEPPath(ZEP::IdSet{"x", "\xC3\xA4\xF0\x9F\x98\x80", "x"}), L"[x][\u00E4\U0001F600][x]");
  EXPECT_EQ(QLxZEPUtils::ConvertZEPPath(ZEP::IdSet{}), L"");
}

}  // namespace
