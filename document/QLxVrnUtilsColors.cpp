// The colour of a rendering style and the same-colour rule.
#include "document/QLxColorWithTexture.h"
#include "document/QLxVrnUtils.h"
#include "platform/wl/WLxMaterial.h"
#include "platform/yk/YKxRenderingStyle.h"

namespace {

struct Rgb {
  double r;
  double g;
  double b;
};

Rgb rgbOf(const WLxColor& color) { return {color.Red(), color.Green(), color.Blue()}; }

// Both tests are strict and need all three channels: one channel exactly at the limit makes them
// false.
bool allAbove(const Rgb& c, double limit) { return c.r > limit && c.g > limit && c.b > limit; }
bool allBelow(const Rgb& c, double limit) { return c.r < limit && c.g < limit && c.b < limit; }
Rgb half(const Rgb& a, const Rgb& b) { return {(a.r + b.r) * 0.5, (a.g + b.g) * 0.5, (a.b + b.b) * 0.5}; }

// The host's base colour of a material from its ambient, diffuse and emissive
// colours: white for a (nearly) self-lit material, else the mean of the
// colours that are not (nearly) black.
Rgb baseColor(const WLxMaterial& material) {
  const Rgb ambient = rgbOf(material.GetAmbient());
  const Rgb diffuse = rgbOf(material.GetDiffuse());
  const Rgb emissive = rgbOf(material.GetEmissive());
  const WLxColor& emissiveChannels = material.GetEmissive();
  // Emissive channels of 0.99995 are each within 0.0001 of 1 and give white; at 0.9998 the
  // material goes on to the rules below.
  if (1.0 - emissive.r < 0.0001 && 1.0 - emissive.g < 0.0001 && 1.0 - emissive.b < 0.0001) return {1.0, 1.0, 1.0};
  // The red channel compares in double, green and blue in single precision.
  if (allAbove(ambient, 0.9999) && emissive.r > 0.5 && emissiveChannels.Green() > 0.5f &&
      emissiveChannels.Blue() > 0.5f)
    return {1.0, 1.0, 1.0};
  // Order matters, as only the first dark colour drops out. With emissive 0, diffuse 0.8 and
  // ambient 0.2, the result is their mean 0.5, although ambient is below 0.3 too.
  if (allBelow(emissive, 0.3)) return half(ambient, diffuse);
  if (allBelow(diffuse, 0.3)) return half(ambient, emissive);
  if (allBelow(ambient, 0.3)) return half(emissive, diffuse);
  return {(ambient.r + diffuse.r + emissive.r) / 3.0, (ambient.g + diffuse.g + emissive.g) / 3.0,
          (ambient.b + diffuse.b + emissive.b) / 3.0};
}

// Adding 0.5 before the cut rounds to nearest: 0.5 gives 127.5, then 128.
int roundedByte(float channel) { return static_cast<int>(channel * 255.0f + 0.5f); }

}  // namespace

// Tries the averaged texture colour first and computes one from the material only when that fails.
// The outputs are preset to black with alpha 1, so they hold defined values when the result is
// false.
bool QLxVrnUtils::GetColorFromRenderStyle(YKxRenderingStyle* style, double& red, double& green, double& blue,
                                          double& alpha) {
  red = green = blue = 0.0;
  alpha = 1.0;
  WLxColor textured;
  if (QLxColorWithTexture::Get().AverageColorWithTexture(style, textured)) {
    red = textured.Red();
    green = textured.Green();
    blue = textured.Blue();
    alpha = textured.Alpha();
    return true;
  }
  if (!style) return false;
  const WLxMaterial& material = style->GetRenderAttributes();
  if (material == WLxMaterial::NotAMaterial()) return false;
  alpha = material.GetTransparency();
  const Rgb base = baseColor(material);
  const float shininess = material.GetShininess();
  // Above a shininess of 50 the specular colour is blended in, linearly up to 100. At 75 the
  // weight is 0.5, so base 0.2 and specular 1.0 give 0.6.
  const double weight = shininess > 50.0f ? (shininess - 50.0) / 50.0 : 0.0;
  const Rgb specular = rgbOf(material.GetSpecular());
  red = (1.0 - weight) * base.r + weight * specular.r;
  green = (1.0 - weight) * base.g + weight * specular.g;
  blue = (1.0 - weight) * base.b + weight * specular.b;
  return true;
}

// Only the diffuse colour counts, alpha included, compared in steps of 1/255. Channels 0.5 and
// 0.501 both round to 128 and match; 0.498 rounds to 127 and does not. Materials differing only in
// shininess or specular colour are therefore the same here.
bool QLxVrnUtils::IsSameColor(const WLxMaterial& first, const WLxMaterial& second) {
  const WLxColor& a = first.GetDiffuse();
  const WLxColor& b = second.GetDiffuse();
  return roundedByte(a.Red()) == roundedByte(b.Red()) && roundedByte(a.Green()) == roundedByte(b.Green()) &&
         roundedByte(a.Blue()) == roundedByte(b.Blue()) && roundedByte(a.Alpha()) == roundedByte(b.Alpha());
}
