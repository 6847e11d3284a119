// Temporary files handed to the framework: names in the temporary folder, PNG
// images of host pictures, MaterialX documents, and their clean-up.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/gdiplus/GdiplusGraphics.h"
#include "platform/gdiplus/GdiplusImage.h"
#include "platform/gdiplus/GdiplusImaging.h"
#include "platform/gdiplus/GdiplusInit.h"
#include "platform/win/FileApi.h"
#include "platform/win/TempPath.h"
#include "services/QLxFileName.h"
#include "services/QLxModuleStatics.h"
#include "services/QLxZEPUtils.h"

namespace QLxZEPUtils {
namespace {

// Longest side, in pixels, that GenerateTempImage writes; larger pictures are scaled down to it.
constexpr int kMaxImageSide = 16383;
constexpr ULONG kImageQuality = 60;

bool g_materialX = false;

// lookedUp turns true only after both GDI+ queries succeed, so a failed lookup is tried again on
// the next call.
struct ImageEncoders {
  bool lookedUp = false;
  CLSID png{};
  CLSID jpeg{};
};

ImageEncoders& encoders() {
  static ImageEncoders ids;
  return ids;
}

// Leaves out unchanged if no codec has the type, so the class id then keeps its zero value.
bool FindEncoder(const std::vector<Gdiplus::ImageCodecInfo>& codecs, std::wstring_view mimeType, CLSID& out) {
  for (const Gdiplus::ImageCodecInfo& codec : codecs)
    if (codec.MimeType && mimeType == codec.MimeType) {
      out = codec.Clsid;
      return true;
    }
  return false;
}

// The class ids of the PNG and JPEG encoders, found on first use (GDI+ running).
const ImageEncoders& Encoders() {
  ImageEncoders& ids = encoders();
  if (ids.lookedUp) return ids;
  UINT count = 0, size = 0;
  if (Gdiplus::GetImageEncodersSize(&count, &size) != Gdiplus::Ok || count == 0) return ids;
  // GDI+ reports the size in bytes, which covers the structures and the strings they point to, so
  // the buffer cannot be sized by count alone. The division rounds up: 1000 bytes with a 104-byte
  // structure give 10 elements, or 1040 bytes.
  std::vector<Gdiplus::ImageCodecInfo> codecs((size + sizeof(Gdiplus::ImageCodecInfo) - 1) /
                                              sizeof(Gdiplus::ImageCodecInfo));
  if (Gdiplus::GetImageEncoders(count, size, codecs.data()) != Gdiplus::Ok) return ids;
  // Drops the elements that only made room for the strings. Shrinking does not move the buffer, so
  // the MimeType pointers into it keep their addresses.
  codecs.resize(count);
  FindEncoder(codecs, L"image/png", ids.png);
  FindEncoder(codecs, L"image/jpeg", ids.jpeg);
  ids.lookedUp = true;
  return ids;
}

// The host picture as GDI+ keeps it: rows from the top, bytes blue, green, red,
// alpha (the host's rows run from the bottom and its bytes red, green, blue, alpha).
std::vector<BYTE> TopDownBgra(const WLxImage& image) {
  const std::size_t rowBytes = static_cast<std::size_t>(image.GetPixelWidth()) * 4u;
  const std::size_t rows = static_cast<std::size_t>(image.GetPixelHeight());
  std::vector<BYTE> pixels(rowBytes * rows);
  for (std::size_t row = 0; row < rows; ++row) {
    // Rows are read from the end: with three rows, target row 0 comes from host row 2. Both sides
    // use rows of exactly four bytes per pixel without padding.
    const std::uint8_t* from = image.GetPixels() + (rows - 1 - row) * rowBytes;
    BYTE* to = pixels.data() + row * rowBytes;
    for (std::size_t at = 0; at < rowBytes; at += 4) {
      to[at] = from[at + 2];
      to[at + 1] = from[at + 1];
      to[at + 2] = from[at];
      to[at + 3] = from[at + 3];
    }
  }
  return pixels;
}

// A width of 0 means the picture is saved at its own size; height is then ignored.
Gdiplus::Status SavePng(WLxImage& image, const CString& path, int width, int height) {
  const int w = image.GetPixelWidth(), h = image.GetPixelHeight();
  std::vector<BYTE> pixels = TopDownBgra(image);
  // The bitmap uses the pixel buffer without copying it, so pixels must outlive source; declaring
  // it first ensures that. The positive stride tells GDI+ that the rows run from the top.
  Gdiplus::Bitmap source(w, h, 4 * w, Gdiplus::PixelFormat32bppARGB, pixels.data());
  // The scaled picture gets a buffer of its own: drawing onto the source's
  // buffer would write past it whenever the picture is the larger one.
  std::unique_ptr<Gdiplus::Bitmap> scaled;
  Gdiplus::Image* picture = &source;
  if (width != 0) {
    scaled = std::make_unique<Gdiplus::Bitmap>(width, height, Gdiplus::PixelFormat32bppARGB);
    Gdiplus::Graphics graphics(scaled.get());
    // One factor, taken from the widths, serves both directions and so keeps the proportions. A
    // 200 pixel wide source and a width of 100 give 0.5.
    const Gdiplus::REAL factor = static_cast<Gdiplus::REAL>(width) / static_cast<Gdiplus::REAL>(w);
    graphics.ScaleTransform(factor, factor);
    graphics.DrawImage(&source, 0, 0);
    picture = scaled.get();
  }
  const ImageEncoders& ids = Encoders();
  const CLSID& encoder = Gdiplus::GetPixelFormatSize(picture->GetPixelFormat()) == 24 ? ids.jpeg : ids.png;
  ULONG quality = kImageQuality;
  Gdiplus::EncoderParameters parameters{};
  parameters.Count = 1;
  parameters.Parameter[0] = {Gdiplus::EncoderQuality, 1, Gdiplus::EncoderParameterValueTypeLong, &quality};
  return picture->Save(path.GetString(), &encoder, &parameters);
}

}  // namespace

// Only the last components of base and extension are used, so neither can lead out of the
// temporary folder.
CString GenerateTempFileName(CString base, const CString& extension) {
  wchar_t folder[MAX_PATH + 1] = {};
  DWORD length = GetTempPathW(MAX_PATH, folder);
  // GetTempPathW returns 0 on failure and the needed size if the buffer is too small. In both
  // cases the folder stays empty and the name is relative to the current directory.
  if (length == 0 || length > MAX_PATH) folder[0] = L'\0';
  CString name = CString(folder) + CString(QLxFileName::LastComponent(base.str())) + L"." +
                 CString(QLxFileName::LastComponent(extension.str()));
  // The name is listed before a file exists, so DeleteTempImages covers it however the later
  // writing ends.
  QLxModuleStatics::TempFileList().Add(name);
  return name;
}

// width and height are both input and output: the caller passes the wanted size, or width 0 for
// the original one, and reads back the reduced size if the picture was too large.
bool GenerateTempImage(WLxImage* image, const CString& path, int& width, int& height) {
  if (!image) return false;
  const int w = image->GetPixelWidth(), h = image->GetPixelHeight();
  if (const int larger = std::max(w, h); larger > kMaxImageSide) {
    // The limit replaces whatever size the caller asked for. A picture of 32766 by 1000 has the
    // factor 0.5 and becomes 16383 by 500.
    const float factor = static_cast<float>(kMaxImageSide) / static_cast<float>(larger);
    width = static_cast<int>(static_cast<float>(w) * factor);
    height = static_cast<int>(static_cast<float>(h) * factor);
  }
  Gdiplus::GdiplusStartupInput input;
  input.GdiplusVersion = 1;
  ULONG_PTR token = 0;
  if (Gdiplus::GdiplusStartup(&token, &input, nullptr) != Gdiplus::Ok) return false;
  // All GDI+ objects live inside SavePng and are gone when it returns. They must not outlast the
  // shutdown that follows.
  Gdiplus::Status saved = SavePng(*image, path, width, height);
  Gdiplus::GdiplusShutdown(token);
  return saved == Gdiplus::Ok;
}

// Replaces an existing file of that name. Empty content skips the loop and leaves an empty file,
// which counts as success.
bool GenerateTempMaterialX(const CString& path, const std::string& content) {
  HANDLE file = CreateFileW(path.GetString(), GENERIC_WRITE, FILE_SHARE_WRITE, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  bool complete = true;
  for (std::size_t done = 0; complete && done < content.size();) {
    // WriteFile takes a 32-bit length, so the content goes out in pieces of at most 1 GiB; 2.5 GiB
    // would take three writes.
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(content.size() - done, 1u << 30));
    DWORD written = 0;
    complete = WriteFile(file, content.data() + done, chunk, &written, nullptr) && written == chunk;
    done += written;
  }
  // CloseHandle stands first so that it runs even after a failed write. The file was opened
  // without delete sharing, so the handle must be closed before DeleteFileW can remove it.
  complete = CloseHandle(file) && complete;
  // A short file would pass for the whole document: leave none.
  if (!complete) DeleteFileW(path.GetString());
  return complete;
}

void DeleteTempImages() {
  CStringArray& files = QLxModuleStatics::TempFileList();
  // Results are not checked, since a listed name may never have had a file. The list is emptied
  // afterwards in any case.
  for (const CString& file : files) DeleteFileW(file.GetString());
  files.RemoveAll();
}

// Only a change from on to off cleans up, and it deletes every listed temporary file, not just
// MaterialX documents.
void SupportMaterialX(bool on) {
  if (g_materialX && !on) DeleteTempImages();
  g_materialX = on;
}

bool SupportMaterialX() { return g_materialX; }

}  // namespace QLxZEPUtils
