#pragma once
// GDI+'s images. A Bitmap is a width x height grid of pixels in one of the
// formats of GdiplusTypes.h, rows from the top, each row `stride` bytes:
//  - Bitmap(width, height, stride, format, scan0) works on the caller's
//    memory, which must outlive it (the bitmap never frees it);
//  - Bitmap(width, height, format) owns a buffer of its own, all bytes 0
//    (transparent black).
// A bitmap that could not be made (a size or stride of 0 or less, a stride too
// small for the width, no memory given, an unknown format) answers its reason
// from GetLastStatus and every later call.
// Save(path, encoderClsid, parameters) writes the image with an encoder of
// GetImageEncoders, through the Windows path mapping (opened as _wfopen_s does:
// no link followed, created 0600); only "image/png" writes (32-bit pixels keep
// their alpha), the others answer NotImplemented. It needs an open GDI+
// session and is journaled "Gdiplus::Image::Save <path> <mime type>" followed by
// " quality <n>" for a quality parameter; standin::FailNext("Gdiplus::Image::Save")
// makes it fail with Win32Error and write nothing.
#include <vector>

#include "platform/com/Guid.h"
#include "platform/gdiplus/GdiplusImaging.h"
#include "platform/gdiplus/GdiplusTypes.h"

namespace Gdiplus {

class Graphics;

class Image {
 public:
  Image(const Image&) = delete;
  Image& operator=(const Image&) = delete;
  virtual ~Image();

  UINT GetWidth() const;
  UINT GetHeight() const;
  PixelFormat GetPixelFormat() const { return m_format; }
  Status GetLastStatus() const { return m_status; }

  Status Save(const WCHAR* filename, const CLSID* clsidEncoder, const EncoderParameters* encoderParams = nullptr);

 protected:
  Image() = default;
  // Checks the description and adopts it; scan0 null makes an own buffer.
  void Init(INT width, INT height, INT stride, PixelFormat format, BYTE* scan0);

 private:
  friend class Graphics;

  INT m_width = 0;
  INT m_height = 0;
  INT m_stride = 0;
  PixelFormat m_format = 0;
  BYTE* m_scan0 = nullptr;
  std::vector<BYTE> m_own;
  Status m_status = InvalidParameter;
};

class Bitmap : public Image {
 public:
  Bitmap(INT width, INT height, INT stride, PixelFormat format, BYTE* scan0);
  Bitmap(INT width, INT height, PixelFormat format = PixelFormat32bppARGB);
};

}  // namespace Gdiplus
