// Tessellation presets, user-entered tessellation values, centimetre scales of
// import and document units, and the name of the template's length unit.
#include "document/QLxMeshUtil.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/standin/KnControls.h"
#include "platform/standin/YkControls.h"
#include "platform/standin/ZoxControls.h"
#include "VrnDocumentFixture.h"

namespace {

// Holds the four outputs in the order the utility takes them, so a table row can be written as one
// list.
struct Four {
  double v1, v2, v3, v4;
};

void ExpectFour(const Four& actual, const Four& expected) {
  // Allows for a few rounding steps, since the expected values are decimal fractions that a
  // division may miss by the last bit.
  EXPECT_DOUBLE_EQ(actual.v1, expected.v1);
  EXPECT_DOUBLE_EQ(actual.v2, expected.v2);
  EXPECT_DOUBLE_EQ(actual.v3, expected.v3);
  EXPECT_DOUBLE_EQ(actual.v4, expected.v4);
}

class QLxMeshUtilTest : public VrnDocumentFixture {};

TEST_F(QLxMeshUtilTest, PresetTessellationValues) {
  // The presets differ in the first two values; the last two are the same for each resolution.
  // Resolutions outside 0 to 2, including negative ones, fall back to medium.
  const Four fine{0.00005, 10, 1, 21.5}, medium{0.00016, 15, 1, 21.5}, coarse{0.0004, 30, 1, 21.5};
  const struct {
    int resolution;
    Four expected;
  } cases[] = {{0, fine}, {1, medium}, {2, coarse}, {3, medium}, {4, medium}, {7, medium}, {-1, medium}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.resolution);
    // No preset contains -1, so an output that was not written is noticed.
    Four out{-1, -1, -1, -1};
    QLxMeshUtil::GetPresetTessellationValues(static_cast<Resolution>(c.resolution), out.v1, out.v2, out.v3, out.v4);
    ExpectFour(out, c.expected);
  }
}

TEST_F(QLxMeshUtilTest, CustomTessellationValuesInAndOutsideAnAutomationCall) {
  // From the dialog the values are divided by 100000, 100, 100000 and 100: 16 becomes 0.00016 and
  // 2150 becomes 21.5. In an automation call the first and third are divided by 100 and the others
  // stay: 16 becomes 0.16 and 100000 becomes 1000. Zero and negative entries are scaled like the
  // rest, with no clamping.
  const struct {
    bool inApiCall;
    Four entered;
    Four expected;
  } cases[] = {
      {false, {16, 1500, 100000, 2150}, {0.00016, 15, 1, 21.5}},
      {false, {0, 0, 0, 0}, {0, 0, 0, 0}},
      {true, {16, 1500, 100000, 2150}, {0.16, 1500, 1000, 2150}},
      {true, {-5, 7, 2.5, 3}, {-0.05, 7, 0.025, 3}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.inApiCall ? "in an automation call" : "from the dialog");
    // The conversion learns of the call from this global state and not from an argument, so it is
    // set anew for each row.
    standin::SetInAPICall(c.inApiCall);
    // The conversion works in place, so it is given a copy of the entered values.
    Four values = c.entered;
    QLxMeshUtil::ConvertCustomTessellationValues(values.v1, values.v2, values.v3, values.v4);
    ExpectFour(values, c.expected);
  }
}

TEST_F(QLxMeshUtilTest, ImportUnitScales) {
  // A value no unit yields. A unit without a scale must leave the caller's variable as it was.
  constexpr double kUnchanged = -7.0;
  const struct {
    int unit;
    double expected;
  } cases[] = {{0, kUnchanged}, {2, 2.54}, {3, 30.48}, {4, 1.0}, {5, 0.1},
               {6, 100.0},      {7, 0.0001}, {8, kUnchanged}, {-1, kUnchanged}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.unit);
    double scale = kUnchanged;
    // These units have fixed scales in centimetres, such as 2.54 or 30.48, so no document is
    // needed.
    QLxMeshUtil::UnitCalculation(static_cast<ImportUnitType>(c.unit), scale, nullptr);
    EXPECT_EQ(scale, c.expected);
  }
}

// One table over the host's length-unit kinds and metric factors: the scale
// of a document in that unit (directly and as "document units"), and the unit
// name of a template in it. The template document is closed again.
TEST_F(QLxMeshUtilTest, DocumentScalesAndTemplateUnitNames) {
  constexpr double kUnchanged = -7.0;
  // Kinds 3000 to 3009 give a scale; 2999 and 3010 lie just outside and leave it unchanged, yet
  // their template is still named Millimeter. For kinds 3003 to 3005 the scale equals the metric
  // factor times 100, so 0.0254 gives 2.54. Kind 3002 is told apart by its factor: 1.0 is Meter,
  // 0.01 is Centimeter.
  const struct {
    std::optional<YKxUnit> length;  // none: the unit system has no length unit
    double scale;
    std::wstring name;
  } cases[] = {
      {YKxUnit{3000, 1.0}, 100.0, L"Millimeter"},
      {YKxUnit{3001, 0.5}, 100.0, L"Millimeter"},
      {YKxUnit{3002, 1.0}, 100.0, L"Meter"},
      {YKxUnit{3002, 0.01}, 1.0, L"Centimeter"},
      {YKxUnit{3002, 0.001}, 0.1, L"Millimeter"},
      {YKxUnit{3002, 0.1}, 1.0, L"Inch"},
      {YKxUnit{3003, 1e-6}, 0.0001, L"Micrometer"},
      {YKxUnit{3004, 0.0254}, 2.54, L"Inch"},
      {YKxUnit{3005, 0.3048}, 30.48, L"Foot"},
      {YKxUnit{3006, 1.0}, 100.0, L"Millimeter"},
      {YKxUnit{3009, 1.0}, 100.0, L"Millimeter"},
      {YKxUnit{2999, 1.0}, kUnchanged, L"Millimeter"},
      {YKxUnit{3010, 1.0}, kUnchanged, L"Millimeter"},
      {std::nullopt, kUnchanged, L"Millimeter"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.length ? std::to_string(c.length->kind) + " " + std::to_string(c.length->scale) : "no length unit");
    const YKxUnitsSystem units(c.length, YKxUnit{kYKxRadianAngle, 1.0});
    KYxPartDoc* document = standin::NewPartDoc();
    standin::SetUnitsSystem(document, units);
    double scale = kUnchanged;
    QLxMeshUtil::DocumentUnitToCMScale(scale, document);
    EXPECT_EQ(scale, c.scale);
    // Set back, so that the second path cannot pass on the result of the first.
    scale = kUnchanged;
    QLxMeshUtil::UnitCalculation(eImportUnitDocument, scale, document);
    EXPECT_EQ(scale, c.scale);
    standin::CloseDocument(document);

    // The template is a new document made inside the call, so its units come from this setting and
    // not from the document closed above.
    standin::SetNewDocumentUnitsSystem(units);
    // Removes the entries of the document made above, which would otherwise be counted as the
    // template's.
    standin::ClearJournal();
    EXPECT_EQ(QLxMeshUtil::GetTemplateUnitName(), c.name);
    EXPECT_TRUE(standin::OpenDocuments().empty()) << "the template document is released";
    // One creation and one closing, given that no document is left open.
    EXPECT_EQ(JournalLines({"KYxPartDoc::CreateNewDocument", "CloseDocument"}).size(), 2u);
  }
}

TEST_F(QLxMeshUtilTest, MissingDocumentOrTemplate) {
  double scale = 3.0;
  QLxMeshUtil::DocumentUnitToCMScale(scale, nullptr);
  QLxMeshUtil::UnitCalculation(eImportUnitDocument, scale, nullptr);
  EXPECT_EQ(scale, 3.0);

  // Without a template the name is empty, which a caller can tell from the Millimeter given when
  // the unit is not known.
  standin::FailNext("KYxPartDoc::CreateNewDocument");
  EXPECT_EQ(QLxMeshUtil::GetTemplateUnitName(), L"");
  EXPECT_TRUE(standin::OpenDocuments().empty());
}

}  // namespace
