#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "document/QLxColorWithTexture.h"
#include "document/QLxRGBColor.h"
#include "document/QLxVrnUtils.h"
#include "platform/nhe/NHeSegment.h"
#include "platform/standin/Controls.h"
#include "platform/standin/YkControls.h"
#include "platform/wl/WLxMaterial.h"
#include "platform/yk/YKxRenderingStyle.h"

namespace {

// The constructor and the three setters must clamp alike, so each case goes through both. Values
// already in range come back exactly, which is why plain equality is enough: 2.0 becomes 1.0,
// while 0.999 stays 0.999.
TEST(QLxRGBColorTest, ChannelsAreClampedIntoZeroToOne) {
  struct Case {
    double in[3];
    double out[3];
  };
  const Case cases[] = {
      {{-0.5, 0.5, 2.0}, {0.0, 0.5, 1.0}},
      {{1.0000001, -0.0000001, 0.25}, {1.0, 0.0, 0.25}},
      {{0.0, 1.0, 0.999}, {0.0, 1.0, 0.999}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.in[0]) + " " + std::to_string(c.in[1]) + " " + std::to_string(c.in[2]));
    const QLxRGBColor made(c.in[0], c.in[1], c.in[2]);
    QLxRGBColor set;
    set.SetRed(c.in[0]);
    set.SetGreen(c.in[1]);
    set.SetBlue(c.in[2]);
    // The cast gives both list elements the type const QLxRGBColor*; without it the loop's list
    // type could not be deduced.
    for (const QLxRGBColor* color : {&made, static_cast<const QLxRGBColor*>(&set)}) {
      EXPECT_EQ(color->GetRed(), c.out[0]);
      EXPECT_EQ(color->GetGreen(), c.out[1]);
      EXPECT_EQ(color->GetBlue(), c.out[2]);
    }
  }
  const QLxRGBColor black;
  // Channels cannot be negative after clamping, so a sum of zero means that each one is zero.
  EXPECT_EQ(black.GetRed() + black.GetGreen() + black.GetBlue(), 0.0);
}

TEST(QLxRGBColorTest, EqualWhileEveryChannelDiffersByLessThanATenThousandth) {
  struct Case {
    int channel;
    double difference;
    // An int, because the operators' results are compared as numbers and 1 - equal is the answer
    // expected from !=.
    int equal;
  };
  const Case cases[] = {
      {0, 0.00005, 1}, {1, 0.00005, 1}, {2, -0.00005, 1},
      {0, 0.0002, 0},  {1, -0.0002, 0}, {2, 0.0002, 0},
      {0, 0.0, 1},
  };
  const QLxRGBColor base(0.5, 0.5, 0.5);
  for (const Case& c : cases) {
    SCOPED_TRACE("channel " + std::to_string(c.channel) + " by " + std::to_string(c.difference));
    double channels[3] = {0.5, 0.5, 0.5};
    channels[c.channel] += c.difference;
    const QLxRGBColor other(channels[0], channels[1], channels[2]);
    // Both orders are compared, so a tolerance test that forgot the absolute value would fail on
    // one of them.
    EXPECT_EQ(base == other, c.equal);
    EXPECT_EQ(other == base, c.equal);
    EXPECT_EQ(base != other, 1 - c.equal);
  }
}

// Red sits in the lowest byte and blue in the third. For (0.2, 0.4, 0.6) the bytes are 51, 102 and
// 153, or 0x33, 0x66 and 0x99, which gives 0x00996633. Truncation shows in the last case: 0.0039 *
// 255 is 0.99 and gives 0, while 0.004 * 255 is 1.02 and gives 1.
TEST(QLxRGBColorTest, WindowsColorTruncatesEachChannelToAByte) {
  struct Case {
    double r, g, b;
    DWORD windows;
  };
  const Case cases[] = {
      {1.0, 0.5, 0.0, 0x00007FFF},  // 127.5 truncates to 127
      {0.0, 0.0, 1.0, 0x00FF0000},
      {0.999, 0.999, 0.999, 0x00FEFEFE},
      {0.2, 0.4, 0.6, 0x00996633},
      {0.003, 0.0039, 0.004, 0x00010000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.r) + " " + std::to_string(c.g) + " " + std::to_string(c.b));
    EXPECT_EQ(QLxRGBColor(c.r, c.g, c.b).GetWindowsColor(), c.windows);
  }
}

TEST(SameColorTest, DiffuseChannelsCompareRoundedToBytes) {
  struct Case {
    const char* name;
    WLxColor first, second;
    bool same;
  };
  const Case cases[] = {
      {"0.5 and 0.501 both give 128", {0.5f, 0.2f, 0.2f, 1.0f}, {0.501f, 0.2f, 0.2f, 1.0f}, true},
      {"0.5 and 0.497 give 128 and 127", {0.5f, 0.2f, 0.2f, 1.0f}, {0.497f, 0.2f, 0.2f, 1.0f}, false},
      {"green", {0.2f, 0.5f, 0.2f, 1.0f}, {0.2f, 0.497f, 0.2f, 1.0f}, false},
      {"blue", {0.2f, 0.2f, 0.5f, 1.0f}, {0.2f, 0.2f, 0.497f, 1.0f}, false},
      {"alpha", {0.2f, 0.2f, 0.2f, 0.5f}, {0.2f, 0.2f, 0.2f, 0.497f}, false},
      {"alpha within a byte", {0.2f, 0.2f, 0.2f, 0.5f}, {0.2f, 0.2f, 0.2f, 0.501f}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(QLxVrnUtils::IsSameColor(WLxMaterial(c.first), WLxMaterial(c.second)), c.same);
  }
  // Only the diffuse colour counts.
  const WLxColor diffuse(0.4f, 0.4f, 0.4f);
  const WLxMaterial plain(diffuse);
  const WLxMaterial shiny({1, 1, 1}, diffuse, {0.9f, 0.1f, 0.1f}, {1, 1, 1}, 100.0f);
  EXPECT_TRUE(QLxVrnUtils::IsSameColor(plain, shiny));
  // NotAMaterial has no colour to match, so the answer is false.
  EXPECT_FALSE(QLxVrnUtils::IsSameColor(plain, WLxMaterial::NotAMaterial()));
}

class RenderStyleColor : public ::testing::Test {
 protected:
  // The texture averages live in a singleton, so one left by an earlier test would answer for a
  // file of the same name here. TearDown clears them again for whatever test runs next.
  void SetUp() override {
    standin::Reset();
    QLxColorWithTexture::Get().Reset();
  }
  void TearDown() override { QLxColorWithTexture::Get().Reset(); }

  // The style is created in the fixture's segment, which every test gets anew; callers do not
  // delete it.
  YKxRenderingStyle* styleOf(const WLxMaterial& material) {
    auto* style = segment.Create<YKxRenderingStyle>(L"Look", true);
    style->SetRenderAttributes(material);
    return style;
  }
  // A texture of two pixels whose average is `first` and `second` halfway.
  static WLxImage picture(std::uint8_t first, std::uint8_t second, std::uint8_t alpha = 255) {
    // Four bytes make a pixel: 0 to 2 and 4 to 6 are the colour channels, 3 and 7 the alphas. With
    // 0 and 255 the average is 127.5, or 0.5 on the scale of the colours.
    WLxImage image(2, 1);
    for (int i = 0; i < 3; ++i) {
      image.GetPixels()[i] = first;
      image.GetPixels()[4 + i] = second;
    }
    image.GetPixels()[3] = image.GetPixels()[7] = alpha;
    return image;
  }
  // Counts whole journal lines equal to the request for this file, so requests for other files do
  // not add to it.
  static int textureAsks(const std::string& file) {
    int asks = 0;
    for (const std::string& line : standin::Journal())
      if (line == "YKxRenderingStyle::GetTextureAverageColor " + file) ++asks;
    return asks;
  }

  NHeSegment segment;
};

// The order of the rules matters. White emissive wins first, then white ambient with every
// emissive channel above 0.5. After that a colour whose three channels all lie below 0.3 is dark
// and drops out of the mean; with none dark, all three are averaged.
TEST_F(RenderStyleColor, BaseColourTakesTheFirstRuleThatApplies) {
  struct Case {
    const char* name;
    WLxColor ambient, diffuse, emissive;
    double r, g, b;
  };
  // Grey is neither white nor dark, so a missed white rule would show: emissive white would then
  // give (0.5 + 0.5 + 1) / 3 = 0.67 instead of 1. Dim counts as dark and sends a case to the mean
  // of ambient and emissive.
  const WLxColor grey(0.5f, 0.5f, 0.5f);
  const WLxColor dim(0.1f, 0.1f, 0.1f);
  const Case cases[] = {
      {"emissive white", grey, grey, {1.0f, 1.0f, 1.0f}, 1.0, 1.0, 1.0},
      {"emissive within a ten-thousandth of white", grey, grey, {0.99991f, 0.99995f, 1.0f}, 1.0, 1.0, 1.0},
      // 0.9999f lies just below 0.9999: no longer white, and with a dim
      // diffuse colour the mean of ambient and emissive.
      {"emissive at 0.9999", grey, dim, {0.9999f, 1.0f, 1.0f}, (0.5 + 0.9999f) / 2, 0.75, 0.75},
      {"ambient white, emissive above a half", {1.0f, 1.0f, 1.0f}, grey, {0.6f, 0.51f, 0.51f}, 1.0, 1.0, 1.0},
      {"ambient white, emissive red at a half", {1.0f, 1.0f, 1.0f}, dim, {0.5f, 0.6f, 0.6f}, 0.75, 0.8, 0.8},
      {"ambient white, emissive green at a half", {1.0f, 1.0f, 1.0f}, dim, {0.6f, 0.5f, 0.6f}, 0.8, 0.75, 0.8},
      {"ambient white, emissive blue at a half", {1.0f, 1.0f, 1.0f}, dim, {0.6f, 0.6f, 0.5f}, 0.8, 0.8, 0.75},
      {"ambient at 0.9999", {0.9999f, 0.9999f, 0.9999f}, dim, {0.6f, 0.6f, 0.6f}, (0.9999f + 0.6f) / 2,
       (0.9999f + 0.6f) / 2, (0.9999f + 0.6f) / 2},
      {"emissive dark: ambient and diffuse", {0.2f, 0.4f, 0.6f}, {0.4f, 0.6f, 0.8f}, {0.29f, 0.0f, 0.1f},
       (0.2f + 0.4f) / 2.0, (0.4f + 0.6f) / 2.0, (0.6f + 0.8f) / 2.0},
      // 0.3f lies just above 0.3: emissive is not dark.
      {"emissive at 0.3", {0.4f, 0.4f, 0.4f}, {0.5f, 0.5f, 0.5f}, {0.3f, 0.0f, 0.0f}, (0.4f + 0.5f + 0.3f) / 3.0,
       0.3, 0.3},
      {"diffuse dark: ambient and emissive", {0.4f, 0.4f, 0.4f}, {0.29f, 0.29f, 0.29f}, {0.8f, 0.6f, 0.4f},
       (0.4f + 0.8f) / 2.0, 0.5, (0.4f + 0.4f) / 2.0},
      {"diffuse at 0.3", {0.4f, 0.4f, 0.4f}, {0.3f, 0.29f, 0.29f}, {0.8f, 0.8f, 0.8f}, (0.4f + 0.3f + 0.8f) / 3.0,
       (0.4f + 0.29f + 0.8f) / 3.0, (0.4f + 0.29f + 0.8f) / 3.0},
      {"ambient dark: emissive and diffuse", {0.1f, 0.2f, 0.29f}, {0.6f, 0.6f, 0.6f}, {0.8f, 0.8f, 0.8f}, 0.7, 0.7,
       0.7},
      {"ambient at 0.3", {0.3f, 0.2f, 0.2f}, {0.6f, 0.6f, 0.6f}, {0.9f, 0.9f, 0.9f}, (0.3f + 0.6f + 0.9f) / 3.0,
       (0.2f + 0.6f + 0.9f) / 3.0, (0.2f + 0.6f + 0.9f) / 3.0},
      {"none dark: the mean of all three", {0.4f, 0.5f, 0.6f}, {0.5f, 0.6f, 0.7f}, {0.6f, 0.7f, 0.8f}, 0.5, 0.6,
       0.7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The specular colour is pure blue, but a shininess of 20 is too low for it to blend in, so it
    // must not show in the blue result.
    WLxMaterial material(c.ambient, c.diffuse, c.emissive, {0.0f, 0.0f, 1.0f}, 20.0f);
    material.SetTransparency(0.25f);
    // No channel can be -1, so an output left unwritten fails the checks below.
    double r = -1, g = -1, b = -1, a = -1;
    ASSERT_TRUE(QLxVrnUtils::GetColorFromRenderStyle(styleOf(material), r, g, b, a));
    EXPECT_NEAR(r, c.r, 1e-6);
    EXPECT_NEAR(g, c.g, 1e-6);
    EXPECT_NEAR(b, c.b, 1e-6);
    EXPECT_EQ(a, 0.25);
  }
}

// The specular share is (shininess - 50) / 50, and zero up to 50. At 60 it is 0.2, so red is 0.4 *
// 0.8 + 1 * 0.2 = 0.52 and blue 0.4 * 0.8 = 0.32.
TEST_F(RenderStyleColor, ShininessAboveFiftyBlendsTowardsTheSpecularColour) {
  struct Case {
    float shininess;
    double r, b;
  };
  // Base (0.4, 0.4, 0.4); specular (1, 0, 0).
  const Case cases[] = {
      {0.0f, 0.4, 0.4}, {50.0f, 0.4, 0.4}, {75.0f, 0.7, 0.2}, {100.0f, 1.0, 0.0}, {60.0f, 0.52, 0.32},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shininess);
    const WLxColor grey(0.4f, 0.4f, 0.4f);
    const WLxMaterial material(grey, grey, {0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, c.shininess);
    double r, g, b, a;
    ASSERT_TRUE(QLxVrnUtils::GetColorFromRenderStyle(styleOf(material), r, g, b, a));
    EXPECT_NEAR(r, c.r, 1e-6);
    EXPECT_NEAR(b, c.b, 1e-6);
    // Green and blue start from the same base and the same specular value, so they must stay
    // together.
    EXPECT_NEAR(g, b, 1e-12);
  }
}

TEST_F(RenderStyleColor, NoMaterialGivesFalseWithTheStartValues) {
  for (YKxRenderingStyle* style : {styleOf(WLxMaterial::NotAMaterial()), static_cast<YKxRenderingStyle*>(nullptr)}) {
    SCOPED_TRACE(style ? "not a material" : "no style");
    // The nines show that a failing call still writes its outputs: black with alpha 1, not the
    // caller's old values.
    double r = 9, g = 9, b = 9, a = 9;
    EXPECT_FALSE(QLxVrnUtils::GetColorFromRenderStyle(style, r, g, b, a));
    EXPECT_EQ(r + g + b, 0.0);
    EXPECT_EQ(a, 1.0);
  }
}

TEST_F(RenderStyleColor, TextureAverageIsTintedByTheDiffuseColourAndAskedOnceUntilReset) {
  // The zero green makes the tint visible: an average of 0.5 in each channel times (1, 0, 1) gives
  // (0.5, 0, 0.5).
  WLxMaterial pink({0, 0, 0}, {1.0f, 0.0f, 1.0f, 0.8f}, {0, 0, 0}, {0, 0, 0}, 0.0f);
  YKxRenderingStyle* wood = styleOf(pink);
  standin::SetTexture(wood, L"wood.png", picture(0, 255, 0));
  double r, g, b, a;
  ASSERT_TRUE(QLxVrnUtils::GetColorFromRenderStyle(wood, r, g, b, a));
  EXPECT_NEAR(r, 0.5, 1e-6);
  EXPECT_EQ(g, 0.0);
  EXPECT_NEAR(b, 0.5, 1e-6);
  EXPECT_NEAR(a, 0.8, 1e-6) << "the diffuse alpha, not the average's";

  // Another style of the same texture file whose picture is darker: the
  // first average stands, and the host is not asked again.
  YKxRenderingStyle* later = styleOf(WLxMaterial(WLxColor(1.0f, 1.0f, 1.0f)));
  standin::SetTexture(later, L"wood.png", picture(0, 0));
  ASSERT_TRUE(QLxVrnUtils::GetColorFromRenderStyle(later, r, g, b, a));
  EXPECT_NEAR(r, 0.5, 1e-6);
  EXPECT_EQ(textureAsks("wood.png"), 1);

  QLxColorWithTexture::Get().Reset();
  ASSERT_TRUE(QLxVrnUtils::GetColorFromRenderStyle(later, r, g, b, a));
  EXPECT_EQ(r, 0.0);
  EXPECT_EQ(a, 1.0);
  // The journal was not cleared in between, so the count covers both requests, one before and one
  // after the reset.
  EXPECT_EQ(textureAsks("wood.png"), 2);
}

TEST_F(RenderStyleColor, TextureWithoutAnAverageFallsBackToTheMaterial) {
  struct Case {
    const char* name;
    const wchar_t* file;
    int pixels;
    int asks;
  };
  const Case cases[] = {{"no texture file", L"", 2, 0}, {"a texture the host cannot average", L"blank.png", 0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The check below counts every journal line, not just texture requests, so lines from the
    // previous case have to go first.
    standin::ClearJournal();
    QLxColorWithTexture::Get().Reset();
    YKxRenderingStyle* style = styleOf(WLxMaterial(WLxColor(0.2f, 0.4f, 0.6f, 0.5f)));
    standin::SetTexture(style, c.file, WLxImage(c.pixels, 1));
    double r, g, b, a;
    ASSERT_TRUE(QLxVrnUtils::GetColorFromRenderStyle(style, r, g, b, a));
    EXPECT_NEAR(r, 0.2, 1e-6);
    EXPECT_NEAR(b, 0.6, 1e-6);
    EXPECT_EQ(a, 0.5);
    // Counted before the direct call below, so that nothing this call might journal gets into the
    // number.
    EXPECT_EQ(static_cast<int>(standin::Journal().size()), c.asks);
    WLxColor unused;
    EXPECT_FALSE(QLxColorWithTexture::Get().AverageColorWithTexture(style, unused));
  }
  WLxColor unused;
  EXPECT_FALSE(QLxColorWithTexture::Get().AverageColorWithTexture(nullptr, unused));
}

}  // namespace
