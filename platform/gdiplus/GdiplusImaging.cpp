/*
 * Serves one constant encoder table in two ways: the Gdiplus functions copy it into the caller's
 * records, and EncoderMimeType finds the MIME type for a class id picked from them.
 */
#include "platform/gdiplus/GdiplusImaging.h"

namespace Gdiplus {
namespace {

struct Encoder {
  CLSID clsid;
  GUID format;
  const WCHAR* name;
  const WCHAR* extensions;
  const WCHAR* mimeType;
};

constexpr Encoder kEncoders[] = {
    {"0D6B1F42-7E35-4C19-A2B8-3F94E6C05D71"_guid, "E7C3A512-48D6-4F0B-9C2A-61B8D4F3E097"_guid,
     L"Built-in BMP Codec", L"*.BMP;*.DIB;*.RLE", L"image/bmp"},
    {"0D6B1F43-7E35-4C19-A2B8-3F94E6C05D71"_guid, "E7C3A513-48D6-4F0B-9C2A-61B8D4F3E097"_guid,
     L"Built-in JPEG Codec", L"*.JPG;*.JPEG;*.JPE;*.JFIF", L"image/jpeg"},
    {"0D6B1F46-7E35-4C19-A2B8-3F94E6C05D71"_guid, "E7C3A516-48D6-4F0B-9C2A-61B8D4F3E097"_guid,
     L"Built-in PNG Codec", L"*.PNG", L"image/png"},
};
// Derived from the table, so a new entry changes the reported size and the accepted count
// together.
constexpr UINT kEncoderCount = sizeof(kEncoders) / sizeof(kEncoders[0]);

}  // namespace

Status GetImageEncodersSize(UINT* numEncoders, UINT* size) {
  if (!numEncoders || !size) return InvalidParameter;
  *numEncoders = kEncoderCount;
  *size = kEncoderCount * static_cast<UINT>(sizeof(ImageCodecInfo));
  return Ok;
}

Status GetImageEncoders(UINT numEncoders, UINT size, ImageCodecInfo* encoders) {
  // Both values must match exactly; a larger buffer is refused too, and nothing is written then.
  if (!encoders || numEncoders != kEncoderCount || size != kEncoderCount * sizeof(ImageCodecInfo))
    return InvalidParameter;
  for (UINT i = 0; i < kEncoderCount; ++i) {
    const Encoder& e = kEncoders[i];
    // The values follow the field order of ImageCodecInfo. The texts are pointers to string
    // literals, so they stay valid and the caller must not free them.
    encoders[i] = ImageCodecInfo{e.clsid, e.format, e.name, nullptr, nullptr, e.extensions, e.mimeType,
                                 0x1 /* encoder */, 1, 0, 0, nullptr, nullptr};
  }
  return Ok;
}

}  // namespace Gdiplus

const WCHAR* gdiplusdetail::EncoderMimeType(const CLSID& encoder) {
  for (const auto& e : Gdiplus::kEncoders)
    if (e.clsid == encoder) return e.mimeType;
  return nullptr;
}
