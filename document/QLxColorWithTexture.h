#pragma once
// The colour a textured rendering style shows: the texture's average colour
// tinted by the style's diffuse colour. Averaging a texture is costly, so the
// average of each texture file name is asked of the host once and kept for the
// rest of the process; Reset empties the cache (an average that changed on the
// host is seen only after it). One process-wide instance (Get), made on first
// use; used by one thread at a time.
#include <map>
#include <string>

#include "platform/wl/WLxColor.h"

class YKxRenderingStyle;

class QLxColorWithTexture {
 public:
  static QLxColorWithTexture& Get();

  // False for a null style, a style without texture file name, or a texture
  // the host gives no average for. Otherwise `color` is the average's red,
  // green and blue times the diffuse ones, with the diffuse alpha.
  bool AverageColorWithTexture(YKxRenderingStyle* style, WLxColor& color);
  void Reset();

  QLxColorWithTexture(const QLxColorWithTexture&) = delete;
  QLxColorWithTexture& operator=(const QLxColorWithTexture&) = delete;

 private:
  QLxColorWithTexture() = default;
  ~QLxColorWithTexture() = default;

  std::map<std::wstring, WLxColor> m_averages;  // by texture file name
};
