/*
 * Holds pixel grids and writes them out as PNG files. Both Bitmap constructors go through Init,
 * which either adopts a whole description or leaves the image in its failed default state. Save
 * journals the call, checks its conditions, encodes the pixels in memory and opens the file last,
 * so an encoding failure leaves no file behind.
 */
#include "platform/gdiplus/GdiplusImage.h"

#include <png.h>

#include <cstdio>
#include <cstring>
#include <limits>
#include <string>

#include "platform/gdiplus/GdiplusInit.h"
#include "platform/standin/Controls.h"
#include "platform/standin/FailurePoint.h"
#include "platform/win/Stdio.h"

namespace Gdiplus {
namespace {

// Null becomes empty text, since Save journals the filename before it checks it for null.
std::string Narrow(const WCHAR* text) { return standin::detail::Narrow(text ? text : L""); }

// The quality parameter's value, when one is given.
std::string QualityNote(const EncoderParameters* params) {
  if (!params) return {};
  for (UINT i = 0; i < params->Count; ++i) {
    const EncoderParameter& p = params->Parameter[i];
    if (p.Guid == EncoderQuality && p.Type == EncoderParameterValueTypeLong && p.NumberOfValues >= 1 && p.Value)
      return " quality " + std::to_string(*static_cast<const ULONG*>(p.Value));
  }
  return {};
}

// PNG bytes of the pixels (libpng's simplified writer), empty on failure.
std::vector<unsigned char> EncodePng(INT width, INT height, INT stride, PixelFormat format, const BYTE* scan0) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = format == PixelFormat32bppARGB ? PNG_FORMAT_BGRA : PNG_FORMAT_BGR;
  // The first call has no buffer and only computes the size; the second fills a buffer of that
  // size and reports the bytes really written, to which the vector is then cut.
  png_alloc_size_t size = 0;
  if (!png_image_write_to_memory(&image, nullptr, &size, 0, scan0, stride, nullptr) || size == 0) return {};
  std::vector<unsigned char> bytes(size);
  if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, scan0, stride, nullptr)) return {};
  bytes.resize(size);
  return bytes;
}

}  // namespace

Image::~Image() = default;

UINT Image::GetWidth() const { return m_status == Ok ? static_cast<UINT>(m_width) : 0; }
UINT Image::GetHeight() const { return m_status == Ok ? static_cast<UINT>(m_height) : 0; }

void Image::Init(INT width, INT height, INT stride, PixelFormat format, BYTE* scan0) {
  UINT bits = GetPixelFormatSize(format);
  // Computed in 64 bits so that a large width cannot overflow. For 24-bit pixels, width 3 needs 9
  // bytes: a stride of 12 passes, 8 is refused.
  long long rowBytes = static_cast<long long>(width) * (bits / 8);
  if (bits == 0 || width <= 0 || height <= 0 || stride < rowBytes ||
      static_cast<long long>(stride) * height > std::numeric_limits<INT>::max()) {
    m_status = InvalidParameter;
    return;
  }
  if (!scan0) {
    m_own.assign(static_cast<std::size_t>(stride) * static_cast<std::size_t>(height), 0);
    scan0 = m_own.data();
  }
  m_width = width;
  m_height = height;
  m_stride = stride;
  m_format = format;
  m_scan0 = scan0;
  m_status = Ok;
}

const standin::detail::FailurePoint g_failsSave("Gdiplus::Image::Save");

Status Image::Save(const WCHAR* filename, const CLSID* clsidEncoder, const EncoderParameters* encoderParams) {
  const WCHAR* mime = clsidEncoder ? gdiplusdetail::EncoderMimeType(*clsidEncoder) : nullptr;
  standin::detail::Record("Gdiplus::Image::Save " + Narrow(filename) + " " + (mime ? Narrow(mime) : "?") +
                          QualityNote(encoderParams));
  if (m_status != Ok) return m_status;
  if (!gdiplusdetail::SessionOpen()) return GdiplusNotInitialized;
  if (!filename || !mime) return InvalidParameter;
  // The view compares the characters; comparing the raw pointers would test addresses instead.
  if (std::wstring_view(mime) != L"image/png") return NotImplemented;
  if (standin::detail::ShouldFail("Gdiplus::Image::Save")) return Win32Error;
  std::vector<unsigned char> png = EncodePng(m_width, m_height, m_stride, m_format, m_scan0);
  if (png.empty()) return GenericError;
  FILE* file = nullptr;
  if (_wfopen_s(&file, filename, L"wb") != 0 || !file) return Win32Error;
  bool written = std::fwrite(png.data(), 1, png.size(), file) == png.size();
  // Closing comes first in the expression so that the file is closed even after a short write; a
  // failed close counts as well, because buffered bytes may reach the disk only then.
  written = std::fclose(file) == 0 && written;
  return written ? Ok : Win32Error;
}

Bitmap::Bitmap(INT width, INT height, INT stride, PixelFormat format, BYTE* scan0) {
  // Init would take null as a request for an own buffer, so it is skipped here and the status
  // stays InvalidParameter.
  if (scan0) Init(width, height, stride, format, scan0);
}

Bitmap::Bitmap(INT width, INT height, PixelFormat format) {
  INT bytes = static_cast<INT>(GetPixelFormatSize(format) / 8);
  // Testing bytes first keeps an unknown format from dividing by zero; the division keeps width *
  // bytes within INT, so 32-bit pixels allow widths up to 536870911.
  if (width > 0 && bytes > 0 && width <= std::numeric_limits<INT>::max() / bytes)
    Init(width, height, width * bytes, format, nullptr);
}

}  // namespace Gdiplus
