/*
 * Maps target pixels back to source pixels: for each target position DrawImage undoes the scale
 * and the offset and copies the four bytes it lands on. The scale gathers in the object across
 * ScaleTransform calls, so those calls must come before the drawing they should affect.
 */
#include "platform/gdiplus/GdiplusGraphics.h"

#include <cmath>
#include <cstring>

#include "platform/gdiplus/GdiplusInit.h"

namespace Gdiplus {

Graphics::Graphics(Image* image) : m_target(image) {
  m_status = !image ? InvalidParameter
             : image->GetLastStatus() != Ok ? image->GetLastStatus()
             : image->GetPixelFormat() != PixelFormat32bppARGB ? NotImplemented
                                                                 : Ok;
}

Status Graphics::ScaleTransform(REAL sx, REAL sy) {
  if (m_status != Ok) return m_status;
  // Zero is refused because DrawImage divides by the scale.
  if (!(std::isfinite(sx) && std::isfinite(sy)) || sx == 0.0f || sy == 0.0f) return InvalidParameter;
  m_scaleX *= sx;
  m_scaleY *= sy;
  return Ok;
}

Status Graphics::DrawImage(Image* image, INT x, INT y) {
  if (m_status != Ok) return m_status;
  if (!image || image->GetLastStatus() != Ok) return InvalidParameter;
  if (image->GetPixelFormat() != PixelFormat32bppARGB) return NotImplemented;
  if (!gdiplusdetail::SessionOpen()) return GdiplusNotInitialized;
  Image& target = *m_target;
  for (INT ty = 0; ty < target.m_height; ++ty) {
    // Source row under the centre of target row ty.
    double sy = std::floor((ty + 0.5) / static_cast<double>(m_scaleY) - y);
    // The range test runs on the double, so only a row inside the source is cast to an integer.
    if (sy < 0 || sy >= image->m_height) continue;
    const BYTE* sourceRow = image->m_scan0 + static_cast<std::ptrdiff_t>(sy) * image->m_stride;
    BYTE* targetRow = target.m_scan0 + static_cast<std::ptrdiff_t>(ty) * target.m_stride;
    for (INT tx = 0; tx < target.m_width; ++tx) {
      // With scale 2 and x = 1, tx = 3 gives 3.5 / 2 - 1 = 0.75, hence source column 0; tx = 4
      // gives 1.25, hence column 1.
      double sx = std::floor((tx + 0.5) / static_cast<double>(m_scaleX) - x);
      if (sx < 0 || sx >= image->m_width) continue;
      std::memcpy(targetRow + 4 * tx, sourceRow + 4 * static_cast<std::ptrdiff_t>(sx), 4);
    }
  }
  return Ok;
}

}  // namespace Gdiplus
