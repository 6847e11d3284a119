/*
 * Tints a texture's average colour with a style's diffuse colour; the average is cached, the tint
 * worked out anew on each call.
 */
#include "document/QLxColorWithTexture.h"

#include "platform/yk/YKxRenderingStyle.h"

QLxColorWithTexture& QLxColorWithTexture::Get() {
  static QLxColorWithTexture instance;
  return instance;
}

bool QLxColorWithTexture::AverageColorWithTexture(YKxRenderingStyle* style, WLxColor& color) {
  if (!style) return false;
  const std::wstring& fileName = style->GetTextureFileName();
  if (fileName.empty()) return false;
  auto it = m_averages.find(fileName);
  if (it == m_averages.end()) {
    WLxColor average;
    // A failure is not cached, so the next call asks again.
    if (!style->GetTextureAverageColor(average)) return false;
    it = m_averages.emplace(fileName, average).first;
  }
  const WLxColor& diffuse = style->GetRenderAttributes().GetDiffuse();
  // An average red of 0.5 and a diffuse red of 0.5 give 0.25.
  color = WLxColor(it->second.Red() * diffuse.Red(), it->second.Green() * diffuse.Green(),
                   it->second.Blue() * diffuse.Blue(), diffuse.Alpha());
  return true;
}

void QLxColorWithTexture::Reset() { m_averages.clear(); }
