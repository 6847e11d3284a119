// The validation checks: the ratings by relative tolerance, the element layout
// and the number texts.
#include <gtest/gtest.h>

#include <cstdint>
#include <regex>
#include <string>

#include "platform/standin/Controls.h"
#include "report/QLxValidationPropertiesReporter.h"

namespace {

using Reporter = QLxValidationPropertiesReporter;

class ValidationProperties : public ::testing::Test {
 protected:
  void SetUp() override { standin::Reset(); }

  // The Status of the only check of the reporter.
  static std::wstring onlyStatus(const Reporter& reporter) {
    NQxXmlElement parent(L"Output");
    reporter.getReportData(parent);
    auto properties = parent.find(L"ValidationProperties");
    // Expects exactly one check, since the status is then taken from the first; each caller
    // therefore uses a new reporter per case. The check is non-fatal because the function returns
    // a value.
    EXPECT_EQ(properties->size(), 1u);
    return properties->begin()->find(L"Status")->value().as_str();
  }
  static std::wstring markup(const Reporter& reporter) {
    NQxXmlElement parent(L"Output");
    reporter.getReportData(parent);
    return parent.xml();
  }
};

// A difference must be strictly below 1 percent for Success and below 10 percent for Warning. For
// 100 imported, 99.5 passes, 101 differs by exactly 1 and is a Warning, and 90 differs by exactly
// 10 and is an Error. The limits use the size of the value, so -10 gives 0.1 and 1. For 0 both
// limits are 0, so equal values must count as Success on their own.
TEST_F(ValidationProperties, ScalarChecksRateByOneAndTenPercentOfTheImportedValue) {
  enum Kind { kVolume, kArea, kLength };
  struct Case {
    Kind kind;
    double imported, calculated;
    const wchar_t* status;
  } cases[] = {
      {kVolume, 100.0, 99.5, L"Success"},  {kVolume, 100.0, 95.0, L"Warning"}, {kVolume, 100.0, 80.0, L"Error"},
      {kVolume, 100.0, 101.0, L"Warning"}, {kVolume, 100.0, 90.0, L"Error"},   {kArea, 0.0, 0.0, L"Success"},
      {kArea, 0.0, 0.001, L"Error"},       {kLength, -10.0, -10.05, L"Success"}, {kLength, -10.0, -10.5, L"Warning"},
      {kLength, -10.0, 10.0, L"Error"},
  };
  for (const Case& c : cases) {
    Reporter reporter;
    // The kind picks the method under test; all three must rate alike, so the rows are spread over
    // them.
    if (c.kind == kVolume) reporter.addVolume(L"/body", c.imported, c.calculated);
    if (c.kind == kArea) reporter.addSurfaceArea(L"/face", c.imported, c.calculated);
    if (c.kind == kLength) reporter.addCurveLength(L"/edge", c.imported, c.calculated);
    EXPECT_EQ(onlyStatus(reporter), c.status) << c.kind << " " << c.imported << " " << c.calculated;
  }
}

// The limits are the whole-number quotients by 100 and 10. For 150 they are 1 and 15: a difference
// of 1 is a Warning and 15 is an Error. For 9 both are 0, so anything but equality is an Error.
// For 1000 the first limit is 10, and a difference of 5 passes.
TEST_F(ValidationProperties, PointsCountsRateByTruncatedThresholdsWithoutOverflow) {
  // Rows built on this value fail if the counts are narrowed to 32 bits, where 2^32 + 5 and 5 look
  // equal. The pairs in both directions also catch an unsigned subtraction that wraps below zero.
  constexpr std::uint64_t k2to32 = std::uint64_t{1} << 32;
  struct Case {
    std::uint64_t imported, calculated;
    const wchar_t* status;
  } cases[] = {
      {150, 150, L"Success"}, {150, 149, L"Warning"},  // 150 / 100 truncates to 1: 1 is not below 1
      {150, 135, L"Error"},   {9, 8, L"Error"},         // both thresholds truncate to 0
      {9, 9, L"Success"},     {1000, 1005, L"Success"}, {0, 1, L"Error"},
      // Counts a multiple of 2^32 apart are not equal.
      {k2to32, 0, L"Error"},  {0, k2to32, L"Error"},    {k2to32 + 5, 5, L"Error"},
      {UINT64_MAX, 0, L"Error"}, {UINT64_MAX, UINT64_MAX - 1, L"Success"},
  };
  for (const Case& c : cases) {
    Reporter reporter;
    reporter.addPointsCount(L"/points", c.imported, c.calculated);
    EXPECT_EQ(onlyStatus(reporter), c.status) << c.imported << " " << c.calculated;
  }
}

// The box from 5 to 15 has the same diagonal as the one from 0 to 10, so its place does not
// matter. The limits are tighter than for scalars: on a side of 10, being off by 0.005 passes, but
// 0.05, just half a percent of that side, is already a Warning and 0.5 an Error.
TEST_F(ValidationProperties, BoxesCompareTheirDiagonalsAndCentroidsTheirPoints) {
  struct Case {
    bool box;
    // For a centroid the two Min fields carry the imported and the calculated point, and the Max
    // fields stay at their defaults.
    HyGePoint3d importedMin, importedMax, calculatedMin, calculatedMax;
    const wchar_t* status;
  } cases[] = {
      {true, {0, 0, 0}, {10, 10, 10}, {5, 5, 5}, {15, 15, 15}, L"Success"},  // same size elsewhere
      {true, {0, 0, 0}, {10, 10, 10}, {0, 0, 0}, {10.005, 10, 10}, L"Success"},
      {true, {0, 0, 0}, {10, 10, 10}, {0, 0, 0}, {10.05, 10, 10}, L"Warning"},
      {true, {0, 0, 0}, {10, 10, 10}, {0, 0, 0}, {10.5, 10, 10}, L"Error"},
      // For a centroid only the first point of each pair counts.
      {false, {1, 2, 3}, {}, {1.005, 2, 3}, {}, L"Success"},
      {false, {1, 2, 3}, {}, {1, 2.05, 3}, {}, L"Warning"},
      {false, {1, 2, 3}, {}, {6, 7, 8}, {}, L"Error"},
  };
  for (const Case& c : cases) {
    Reporter reporter;
    if (c.box)
      reporter.addBoundingBox(L"/body", c.importedMin, c.importedMax, c.calculatedMin, c.calculatedMax);
    else
      reporter.addCentroidPosition(L"/body", c.importedMin, c.calculatedMin);
    EXPECT_EQ(onlyStatus(reporter), c.status) << c.box << " " << c.calculatedMin.x << " " << c.calculatedMax.x;
  }
}

TEST_F(ValidationProperties, EachCheckAppendsOnePropertyInTheLayoutOfItsKind) {
  Reporter reporter;
  // The one check here that is off, by 0.5 in Z, so the expected markup holds an Error among the
  // Success entries. The arguments go minimum first, while the element writes MaxPoint before
  // MinPoint.
  reporter.addBoundingBox(L"/a", {0, 0, 0}, {1, 2, 3}, {0, 0, 0}, {1, 2, 3.5});
  reporter.addCentroidPosition(L"/b", {1, 2, 3}, {1, 2, 3});
  reporter.addCurveLength(L"/c", 2.5, 2.5);
  reporter.addPointsCount(L"/d", 7, 7);
  reporter.addSurfaceArea(L"/e", 4, 4);
  reporter.addVolume(L"/f", 8, 8);
  // The entries stand in the order of the calls above. Type, Name and the elements inside Imported
  // and Calculated differ by kind, and Status comes last in each.
  const std::wstring expected =
      L"<Output><ValidationProperties>"
      L"<ValidationProperty><Path>/a</Path><Type>BoundingBoxValidationProperties</Type><Name>BoundingBox</Name>"
      L"<Imported><MaxPoint><X>1</X><Y>2</Y><Z>3</Z></MaxPoint><MinPoint><X>0</X><Y>0</Y><Z>0</Z></MinPoint>"
      L"</Imported><Calculated><MaxPoint><X>1</X><Y>2</Y><Z>3.5</Z></MaxPoint>"
      L"<MinPoint><X>0</X><Y>0</Y><Z>0</Z></MinPoint></Calculated><Status>Error</Status></ValidationProperty>"
      L"<ValidationProperty><Path>/b</Path><Type>BoundedGeomValidationProperties</Type><Name>Centroid</Name>"
      L"<Imported><X>1</X><Y>2</Y><Z>3</Z></Imported><Calculated><X>1</X><Y>2</Y><Z>3</Z></Calculated>"
      L"<Status>Success</Status></ValidationProperty>"
      L"<ValidationProperty><Path>/c</Path><Type>CurveGeomValidationProperties</Type><Name>CurveLength</Name>"
      L"<Imported><Length>2.5</Length></Imported><Calculated><Length>2.5</Length></Calculated>"
      L"<Status>Success</Status></ValidationProperty>"
      L"<ValidationProperty><Path>/d</Path><Type>PointGeomValidationProperties</Type><Name>PointsCount</Name>"
      L"<Imported><Count>7</Count></Imported><Calculated><Count>7</Count></Calculated>"
      L"<Status>Success</Status></ValidationProperty>"
      L"<ValidationProperty><Path>/e</Path><Type>SurfaceGeomValidationProperties</Type><Name>SurfaceArea</Name>"
      L"<Imported><Area>4</Area></Imported><Calculated><Area>4</Area></Calculated>"
      L"<Status>Success</Status></ValidationProperty>"
      L"<ValidationProperty><Path>/f</Path><Type>SolidGeomValidationProperties</Type><Name>Volume</Name>"
      L"<Imported><Volume>8</Volume></Imported><Calculated><Volume>8</Volume></Calculated>"
      L"<Status>Success</Status></ValidationProperty>"
      L"</ValidationProperties></Output>";
  EXPECT_EQ(std::regex_replace(markup(reporter), std::wregex(L">\\s+<"), L"><"), expected);
}

// 123.4567891 is rounded to 123.457. A number whose whole part needs more than six digits changes
// to an exponent, so 999999 is written out and 1000000 becomes 1e+06. On the small side -0.0001 is
// still written out and 0.00001 becomes 1e-05.
TEST_F(ValidationProperties, NumbersAreWrittenWithSixSignificantDigits) {
  struct Case {
    double value;
    const wchar_t* text;
  } cases[] = {
      {1.0, L"1"},           {0.5, L"0.5"},         {123.4567891, L"123.457"}, {999999.0, L"999999"},
      {1000000.0, L"1e+06"}, {1234567.0, L"1.23457e+06"}, {-0.0001, L"-0.0001"}, {0.00001, L"1e-05"},
  };
  for (const Case& c : cases) EXPECT_EQ(Reporter::DoubleToText(c.value), c.text) << c.value;
  // Counts keep all 20 digits; going through the double text would give 1.84467e+19.
  EXPECT_EQ(Reporter::CountToText(UINT64_MAX), L"18446744073709551615");
}

TEST_F(ValidationProperties, CopiesAndHandedOutElementsAreIndependent) {
  Reporter reporter;
  reporter.addVolume(L"/a", 1, 1);
  Reporter copy = reporter;
  NQxXmlElement first(L"Output");
  reporter.getReportData(first);
  reporter.addVolume(L"/b", 1, 1);
  // The copy made earlier is overwritten here, so it must now hold "/a" and "/b". "/c" is added to
  // the source afterwards and must not reach it, which is why 2 is expected below.
  copy = reporter;
  reporter.addVolume(L"/c", 1, 1);
  NQxXmlElement second(L"Output");
  copy.getReportData(second);
  EXPECT_EQ(first.begin()->size(), 1u);  // handed out before the later checks
  EXPECT_EQ(second.begin()->size(), 2u);
}

}  // namespace
