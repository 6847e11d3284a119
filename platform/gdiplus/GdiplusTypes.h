#pragma once
// GDI+'s base types: call results (Status), the single-precision REAL and the
// pixel formats the stand-in knows.
#include "platform/win/WinTypes.h"

namespace Gdiplus {

using REAL = float;

enum Status : INT {
  Ok = 0,
  GenericError = 1,
  InvalidParameter = 2,
  OutOfMemory = 3,
  NotImplemented = 6,
  Win32Error = 7,
  FileNotFound = 10,
  UnknownImageFormat = 13,
  GdiplusNotInitialized = 18,
};

// A pixel format. Pixels lie in memory as GDI+ keeps them: 32bppARGB is four
// bytes blue, green, red, alpha (not premultiplied); 24bppRGB three bytes blue,
// green, red.
using PixelFormat = INT;
inline constexpr PixelFormat PixelFormat24bppRGB = 0x1801;
inline constexpr PixelFormat PixelFormat32bppARGB = 0x2002;

// Bits per pixel of a known format; 0 for any other value.
inline constexpr UINT GetPixelFormatSize(PixelFormat format) {
  return format == PixelFormat24bppRGB ? 24u : format == PixelFormat32bppARGB ? 32u : 0u;
}

}  // namespace Gdiplus
