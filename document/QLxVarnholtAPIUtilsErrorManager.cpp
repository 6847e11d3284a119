// Messages to the host's error manager.
#include <string>

#include "document/QLxVarnholtAPIUtils.h"
#include "platform/com/CComVariant.h"
#include "platform/mfc/CString.h"
#include "platform/win/CodePage.h"

namespace QLxVarnholtAPIUtils {

namespace {

// The source name as an automation string, read in the thread's ANSI code page.
CComBSTR SourceName() {
  const int bytes = static_cast<int>(std::char_traits<char>::length(kErrorManagerSource));
  const int length = MultiByteToWideChar(CP_THREAD_ACP, 0, kErrorManagerSource, bytes, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length > 0 ? length : 0), L'\0');
  if (length > 0) MultiByteToWideChar(CP_THREAD_ACP, 0, kErrorManagerSource, bytes, wide.data(), length);
  return CComBSTR(static_cast<int>(wide.size()), wide.c_str());
}

}  // namespace

void PushStringIntoErrorManager(const ApplicationPtr& application, const CString& text, bool begin, bool error,
                                bool show) {
  if (!application) return;
  CComPtr<YKxAutomationErrorManager> manager;
  if (FAILED(application->get_ErrorManager(&manager)) || !manager) return;
  // The error manager's answers are not looked at: a message it refuses
  // leaves nothing for the caller to do.
  if (begin) manager->StartMessageSection();
  if (!text.IsEmpty()) {
    CComBSTR message(text.GetString());
    CComVariant isError(error);
    CComVariant context;
    manager->AddMessage(message, isError, context);
  }
  if (show) {
    CComBSTR source = SourceName();
    VARIANT_BOOL shown = VARIANT_FALSE;
    manager->Show(source, VARIANT_TRUE, VARIANT_FALSE, &shown);
  }
}

}  // namespace QLxVarnholtAPIUtils
