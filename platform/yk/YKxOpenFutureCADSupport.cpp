#include "platform/yk/YKxOpenFutureCADSupport.h"

#include "platform/standin/Controls.h"
#include "platform/standin/YkControls.h"
#include "platform/win/TempPath.h"

namespace {

bool g_supported = false;

const standin::detail::ResetHook g_reset([] { g_supported = false; });

}  // namespace

std::wstring YKxOpenFutureCADSupport::GetTempBaseFileName(const std::wstring& file) {
  std::size_t separator = file.find_last_of(L"\\/");
  std::wstring name = separator == std::wstring::npos ? file : file.substr(separator + 1);
  std::size_t dot = name.rfind(L'.');
  if (dot != std::wstring::npos && dot > 0) name.erase(dot);
  return winpath::TempFolder() + name;
}

bool YKxOpenFutureCADSupport::IsVersionSupported(const std::wstring& file, bool flag1, bool flag2) {
  standin::detail::Record("YKxOpenFutureCADSupport::IsVersionSupported " + standin::detail::Narrow(file) +
                          (flag1 ? " true" : " false") + (flag2 ? " true" : " false"));
  return g_supported;
}

namespace standin {
void SetFutureVersionSupported(bool supported) { g_supported = supported; }
}  // namespace standin
