#pragma once
// GDI+'s image encoders and their parameters.
//  1. GetImageEncodersSize(&count, &size) tells how many encoders there are and
//     how many bytes their descriptions take;
//  2. GetImageEncoders(count, size, codecs) fills `size` bytes at `codecs`
//     (count ImageCodecInfo records) with them;
//  3. the caller picks one by its MimeType and hands its Clsid to Image::Save.
// The encoders here are "image/bmp", "image/jpeg" and "image/png", in that
// order; only the PNG encoder writes files (the others answer NotImplemented).
#include "platform/com/Guid.h"
#include "platform/gdiplus/GdiplusTypes.h"

namespace Gdiplus {

struct ImageCodecInfo {
  CLSID Clsid;
  GUID FormatID;
  const WCHAR* CodecName;
  const WCHAR* DllName;
  const WCHAR* FormatDescription;
  const WCHAR* FilenameExtension;
  const WCHAR* MimeType;
  DWORD Flags;
  DWORD Version;
  DWORD SigCount;
  DWORD SigSize;
  const BYTE* SigPattern;
  const BYTE* SigMask;
};

Status GetImageEncodersSize(UINT* numEncoders, UINT* size);
// InvalidParameter unless the count and size are those GetImageEncodersSize gave.
Status GetImageEncoders(UINT numEncoders, UINT size, ImageCodecInfo* encoders);

enum EncoderParameterValueType : ULONG {
  EncoderParameterValueTypeByte = 1,
  EncoderParameterValueTypeASCII = 2,
  EncoderParameterValueTypeShort = 3,
  EncoderParameterValueTypeLong = 4,
};

struct EncoderParameter {
  GUID Guid;
  ULONG NumberOfValues;
  ULONG Type;
  void* Value;
};

// Count parameters; the array is declared with one and allocated with Count.
struct EncoderParameters {
  UINT Count;
  EncoderParameter Parameter[1];
};

// The quality of lossy encoders, one EncoderParameterValueTypeLong from 0 to 100.
inline constexpr GUID EncoderQuality = "8A2F6D3E-51C4-4B9A-9E07-2C4B1D7F6A35"_guid;

}  // namespace Gdiplus

namespace gdiplusdetail {
// The MIME type of an encoder's class id; null for an unknown one.
const WCHAR* EncoderMimeType(const CLSID& encoder);
}  // namespace gdiplusdetail
