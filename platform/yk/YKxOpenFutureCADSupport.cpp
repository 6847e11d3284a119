/*
 * Answers version queries from settable flags and exports by running a supplied producer into a
 * packed consumer on the target file. The flags, the producer pointer and the last export input
 * are shared by all instances, so the file given to a constructor affects none of the answers. The
 * producer is borrowed: it must outlive each export that uses it, and a reset only forgets the
 * pointer.
 */
#include "platform/yk/YKxOpenFutureCADSupport.h"

#include <optional>

#include "platform/standin/Controls.h"
#include "platform/standin/YkControls.h"
#include "platform/standin/FailurePoint.h"
#include "platform/win/TempPath.h"
#include "platform/zep/HostProductInfo.h"
#include "platform/zep/TranslationProcessor.h"
#include "platform/zep/ZEPXConsumer.h"

namespace {

bool g_supported = false;
bool g_futureFile = false;
ZEP::IProducer* g_exportModel = nullptr;
std::optional<YKxOpenFutureCADSupport::YKxExportFCADInput> g_lastExport;

const standin::detail::ResetHook g_reset([] {
  g_supported = false;
  g_futureFile = false;
  g_exportModel = nullptr;
  g_lastExport.reset();
});
const standin::detail::FailurePoint g_exportFails("YKxOpenFutureCADSupport::ExportFCAD");

}  // namespace

std::wstring YKxOpenFutureCADSupport::GetTempBaseFileName(const std::wstring& file) {
  std::size_t separator = file.find_last_of(L"\\/");
  std::wstring name = separator == std::wstring::npos ? file : file.substr(separator + 1);
  std::size_t dot = name.rfind(L'.');
  // A dot at index 0 is kept, so ".step" stays whole. Only the last ending goes: "a.b.step"
  // becomes "a.b".
  if (dot != std::wstring::npos && dot > 0) name.erase(dot);
  // The name is appended with no separator between, so the folder text has to end in one.
  return winpath::TempFolder() + name;
}

bool YKxOpenFutureCADSupport::IsVersionSupported(const std::wstring& file, bool flag1, bool flag2) {
  standin::detail::Record("YKxOpenFutureCADSupport::IsVersionSupported " + standin::detail::Narrow(file) +
                          (flag1 ? " true" : " false") + (flag2 ? " true" : " false"));
  return g_supported;
}

bool YKxOpenFutureCADSupport::IsFutureVersionFile(const std::wstring&) { return g_futureFile; }

long YKxOpenFutureCADSupport::ExportFCAD(const YKxExportFCADInput& input) {
  standin::detail::Record("YKxOpenFutureCADSupport::ExportFCAD " + standin::detail::Narrow(input.targetFile));
  // Stored before the failure checks, so the input of a failed export can be read back as well.
  g_lastExport = input;
  if (standin::detail::ShouldFail("YKxOpenFutureCADSupport::ExportFCAD") || !g_exportModel) return -1;
  ZEP::ZEPXConsumerOptions options;
  ZEP::ZEPXConsumer consumer(&options, ZEP::UTF16String(input.targetFile));
  ZEP::TranslationProcessor(ZEP::HostProductInfo{}, g_exportModel, &consumer, nullptr).Process();
  // The answer rests on whether the consumer wrote its target, not on anything Process reports.
  return consumer.Written() ? 0 : -1;
}

namespace standin {
void SetFutureVersionSupported(bool supported) { g_supported = supported; }
void SetFutureVersionFile(bool future) { g_futureFile = future; }
void SetFCADExportModel(ZEP::IProducer* producer) { g_exportModel = producer; }
std::optional<YKxOpenFutureCADSupport::YKxExportFCADInput> LastFCADExportInput() { return g_lastExport; }
}  // namespace standin
