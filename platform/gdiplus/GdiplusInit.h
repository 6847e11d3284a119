#pragma once
// Starting and stopping GDI+. Every use of GDI+ lies between a GdiplusStartup
// and the GdiplusShutdown of the token it gave; sessions may nest. Only version
// 1 exists. Both calls are journaled ("GdiplusStartup", "GdiplusShutdown");
// standin::FailNext("GdiplusStartup") makes a start fail (GenericError).
#include <cstdint>

#include "platform/gdiplus/GdiplusTypes.h"

using ULONG_PTR = std::uintptr_t;

namespace Gdiplus {

struct GdiplusStartupInput {
  UINT GdiplusVersion = 1;
  void* DebugEventCallback = nullptr;
  BOOL SuppressBackgroundThread = FALSE;
  BOOL SuppressExternalCodecs = FALSE;
};

// `output` must be null (no background thread here).
Status GdiplusStartup(ULONG_PTR* token, const GdiplusStartupInput* input, void* output);
void GdiplusShutdown(ULONG_PTR token);

}  // namespace Gdiplus

namespace gdiplusdetail {
// Whether a session is open (the image calls need one).
bool SessionOpen();
}  // namespace gdiplusdetail
