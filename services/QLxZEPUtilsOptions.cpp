// Processor options, the framework-solution switch, the host's description and
// the questions asked of producers and file names.
#include <cstdlib>
#include <cwctype>
#include <optional>
#include <string_view>

#include "platform/nhe/NHeStaticInterfaceSet.h"
#include "platform/wn/WNxKSWUtil.h"
#include "platform/zox/ZOxUtil.h"
#include "services/QLxFileName.h"
#include "services/QLxOptionsManager.h"
#include "services/QLxZEPUtils.h"

namespace QLxZEPUtils {
namespace {

using Setter = void (ZEP::FilterOptions::*)(bool);

// Pairs an import option with the member function that passes its value on, so SetProcessorOption
// can handle all pairs in one loop.
struct FilterOption {
  eQLxOptions option;
  Setter setter;
};

// The setters are members of FilterOptions and are called on a ProcessorOptions, which works
// because the latter derives from the former. A further option of this sort needs only a new row.
constexpr FilterOption kFilterOptions[] = {
    {eQLxOptions::ImportSolid, &ZEP::FilterOptions::SetWantSolid},
    {eQLxOptions::ImportSurface, &ZEP::FilterOptions::SetWantSurface},
    {eQLxOptions::ImportWire, &ZEP::FilterOptions::SetWantCurve},
    {eQLxOptions::ImportPoint, &ZEP::FilterOptions::SetWantPoint},
    {eQLxOptions::ImportMeshes, &ZEP::FilterOptions::SetWantPolygonMesh},
    {eQLxOptions::ImportGraphicalPMI, &ZEP::FilterOptions::SetWantPMI},
    {eQLxOptions::ImportWorkPlane, &ZEP::FilterOptions::SetWantWorkPlane},
    {eQLxOptions::ImportWorkAxe, &ZEP::FilterOptions::SetWantWorkAxis},
    {eQLxOptions::ImportWorkPoint, &ZEP::FilterOptions::SetWantWorkPoint},
    {eQLxOptions::ImportUCS, &ZEP::FilterOptions::SetWantCoordSys},
};

// The text must be longer than the suffix, so a name that consists of the extension alone does not
// match. Case is ignored one character at a time.
bool EndsWithNoCase(std::wstring_view text, std::wstring_view suffix) {
  if (text.size() <= suffix.size()) return false;
  std::wstring_view tail = text.substr(text.size() - suffix.size());
  for (std::size_t i = 0; i < suffix.size(); ++i)
    if (std::towlower(static_cast<wint_t>(tail[i])) != std::towlower(static_cast<wint_t>(suffix[i]))) return false;
  return true;
}

}  // namespace

void SetProcessorOption(QLxOptionsManager* options, ZEP::ProcessorOptions* processorOptions) {
  if (!options || !processorOptions) return;
  for (const FilterOption& filter : kFilterOptions) {
    QLxOptionsValue value;
    // An option the manager does not support leaves its setter uncalled, so the processor keeps
    // the value it already had.
    if (options->SupportedOption(filter.option, value)) (processorOptions->*filter.setter)(value.as_bool());
  }
  // Set after the loop and independent of the options manager.
  processorOptions->SetWantInvisiblePolygonMesh(false);
}

// Sets fixed values without asking the options manager. Called after SetProcessorOption it
// overrides the user's choices for these kinds: curves and points are on even if switched off
// there, and polygon meshes are off even if switched on. Kinds not named here, such as PMI and
// coordinate systems, keep their setting.
void AdjustProcessorOptionsForPreview(ZEP::ProcessorOptions* processorOptions) {
  if (!processorOptions) return;
  processorOptions->SetWantCurve(true);
  processorOptions->SetWantPoint(true);
  processorOptions->SetWantSketchCurve(true);
  processorOptions->SetWantSketchPoint(true);
  processorOptions->SetWantWorkPlane(true);
  processorOptions->SetWantWorkAxis(true);
  processorOptions->SetWantWorkPoint(true);
  processorOptions->SetWantSolid(true);
  processorOptions->SetWantSurface(true);
  processorOptions->SetWantPolygonMesh(false);
}

// Journalling is turned on only if a dump folder is configured; otherwise the options stay as they
// were.
void SetWantZEPJournalOption(ZEP::ProcessorOptions* processorOptions, const ZEP::UTF16String& name) {
  if (!processorOptions) return;
  std::wstring dump = ZOxUtil::GetDumpZEPJournal();
  if (dump.empty()) return;
  // The caller's name is one folder name below the dump folder, never a path.
  std::wstring folder = dump + L"\\" + QLxFileName::LastComponent(name.ToWString()) + L"\\";
  // The folder is created before the options name it as the journal's target.
  ZOxUtil::CreateDirectoryDeep(folder);
  processorOptions->SetWantJournal(true, ZEP::UTF16String(folder));
}

// The environment is read on the first call only, so a later change of the variable has no effect
// in this process. Only the exact lower-case text false switches the feature off; False, 0 or an
// empty value leave it on.
bool EnableQMH() {
  static std::optional<bool> enabled;
  if (!enabled) {
    enabled = true;
    if (const char* value = std::getenv("Enable_ZEPNewSolution"); value && std::string_view(value) == "false")
      enabled = false;
  }
  return *enabled;
}

ZEP::HostProductInfo GetHostProductInfo() {
  // The dynamic_cast yields null both for a missing interface and for one of another type, so
  // either case ends in the fixed description below, with an empty version and a false flag.
  auto* platform = dynamic_cast<WNxKSWUtil*>(NHeStaticInterfaceSet::GetInterface(ZOxGuidForWNxKSWUtil));
  if (platform && platform->IsAvailable())
    return ZEP::HostProductInfo(ZEP::UTF16String(platform->GetProductName()), ZEP::UTF8String(platform->GetVersion()),
                                true);
  return ZEP::HostProductInfo(ZEP::UTF16String(L"Varnholt"), ZEP::UTF8String(), false);
}

bool IsAssembly(ZEP::IProducer* producer) {
  if (!producer) return false;
  try {
    std::unique_ptr<ZEP::FileQueryResult> query = producer->QueryFile();
    if (!query) return false;
    std::int32_t assembly = 0;
    // The value counts only if the query reports it as specified; an unspecified answer is treated
    // as not being an assembly.
    return query->IsAssembly(assembly) == ZEP::kQueryStatusSpecified && assembly != 0;
  } catch (...) {
    // A producer that throws is answered like one without a result, so callers need no handler of
    // their own.
    return false;
  }
}

bool IsCompatibleZEPxFormat(const wchar_t* file) {
  if (!file) return false;
  std::wstring_view name(file);
  // Both suffixes are needed: a name ending in .uzepxz has a u where .zepxz expects the dot, so
  // the first test does not cover it.
  return EndsWithNoCase(name, L".zepxz") || EndsWithNoCase(name, L".uzepxz");
}

}  // namespace QLxZEPUtils
