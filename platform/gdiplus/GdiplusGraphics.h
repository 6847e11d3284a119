#pragma once
// Drawing on an image with GDI+: Graphics(&target), an optional
// ScaleTransform(sx, sy) (the only transform here), then DrawImage(&source, x, y)
// places the source's top-left pixel at (x, y) before the scale. Each target
// pixel whose centre falls on the drawn source takes the colour of the source
// pixel under it (nearest pixel); drawn pixels are copied as they are, alpha
// included, so the source lands as it is on a new, transparent bitmap. Both
// images must be 32bppARGB; a failed Graphics answers its reason from every
// call. Drawing needs an open GDI+ session.
#include "platform/gdiplus/GdiplusImage.h"
#include "platform/gdiplus/GdiplusTypes.h"

namespace Gdiplus {

class Graphics {
 public:
  explicit Graphics(Image* image);
  Graphics(const Graphics&) = delete;
  Graphics& operator=(const Graphics&) = delete;

  Status GetLastStatus() const { return m_status; }
  Status ScaleTransform(REAL sx, REAL sy);
  Status DrawImage(Image* image, INT x, INT y);

 private:
  Image* m_target;
  REAL m_scaleX = 1.0f;
  REAL m_scaleY = 1.0f;
  Status m_status;
};

}  // namespace Gdiplus
