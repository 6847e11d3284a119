#pragma once
// The graphics library's material: ambient, diffuse, emissive and specular
// colours, the shininess (the host's scale, 0 to 128) and the transparency
// value the host reports beside them, which is the alpha the material is drawn
// with (1 opaque). A plain value.
// A default-constructed material is the host's "not a material" value
// (NotAMaterial): every channel, the shininess and the transparency are -1, a
// value no real material has. A style without render attributes gives it.
#include "platform/wl/WLxColor.h"

class WLxMaterial {
 public:
  WLxMaterial() = default;
  // A material of one colour: ambient and diffuse the colour, no emission and
  // no specular light (black), shininess 0, transparency the colour's alpha.
  explicit WLxMaterial(const WLxColor& color)
      : m_ambient(color), m_diffuse(color), m_emissive(0.0f, 0.0f, 0.0f, color.Alpha()),
        m_specular(0.0f, 0.0f, 0.0f, color.Alpha()), m_shininess(0.0f), m_transparency(color.Alpha()) {}
  // The transparency is the diffuse alpha until SetTransparency.
  WLxMaterial(const WLxColor& ambient, const WLxColor& diffuse, const WLxColor& emissive, const WLxColor& specular,
              float shininess)
      : m_ambient(ambient), m_diffuse(diffuse), m_emissive(emissive), m_specular(specular), m_shininess(shininess),
        m_transparency(diffuse.Alpha()) {}

  static WLxMaterial NotAMaterial() { return WLxMaterial(); }

  const WLxColor& GetAmbient() const { return m_ambient; }
  const WLxColor& GetDiffuse() const { return m_diffuse; }
  const WLxColor& GetEmissive() const { return m_emissive; }
  const WLxColor& GetSpecular() const { return m_specular; }
  float GetShininess() const { return m_shininess; }
  float GetTransparency() const { return m_transparency; }
  void SetTransparency(float transparency) { m_transparency = transparency; }

  friend bool operator==(const WLxMaterial&, const WLxMaterial&) = default;

 private:
  WLxColor m_ambient{-1.0f, -1.0f, -1.0f, -1.0f};
  WLxColor m_diffuse{-1.0f, -1.0f, -1.0f, -1.0f};
  WLxColor m_emissive{-1.0f, -1.0f, -1.0f, -1.0f};
  WLxColor m_specular{-1.0f, -1.0f, -1.0f, -1.0f};
  float m_shininess = -1.0f;
  float m_transparency = -1.0f;
};
