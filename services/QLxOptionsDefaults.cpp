/*
 * Fills an options manager's record map with the default of each option it installs, and its key
 * map with the matching text keys. InitDefaultsAndKeys is the entry that picks the import or the
 * export side and calls the installer and the key builder of that side. Most defaults are
 * constants, but some import ones are taken from the host when they are installed: the project
 * folder, the report preference, a message text and the running language. Records already in a map
 * are not overwritten.
 */
#include "services/QLxOptionsDefaults.h"

#include <cstdint>
#include <vector>

#include "platform/yk/KJxUtil.h"
#include "platform/yk/YKxFilePreferences.h"
#include "platform/yk/YKxPreferences.h"
#include "platform/zox/ZOx.h"
#include "platform/zox/ZOxSharedUtil.h"
#include "platform/zox/ZOxUtil.h"
#include "services/QLxMessageIds.h"

using namespace QLxMessageIds;

namespace {

// Limit given to the text records here, except ExportProperties, which is made with 0.
constexpr int kTextLimit = 256;

// The host's file preference for saving translation reports; 0 (none) when the
// host has no preferences.
int saveTransReportType() {
  YKxPreferences* preferences = KJxUtil::GetPreferences();
  YKxFilePreferences* file = preferences ? preferences->GetFilePreferences() : nullptr;
  return file ? file->GetSaveTransReportType() : 0;
}

// Makes a text record that is stored in all channels and, having an empty subkey, directly under
// the translators' registry key.
QLxOptionsData text(const std::wstring& value) { return QLxOptionsData(CString(value), L"", kTextLimit, QLxSupportAll); }

}  // namespace

namespace QLxOptionsDefaults {

void InstallImportDefaults(QLxOptionsDataMap& defaults, eNeutralTransType transType) {
  // A single existing record is enough to skip the whole installation. Host settings that change
  // later are thus not picked up until the map is emptied and filled again.
  if (!defaults.empty()) return;
  // emplace keeps the first record of an identifier, so a second add of the same one would have no
  // effect.
  auto add = [&defaults](eQLxOptions id, const QLxOptionsData& record) { defaults.emplace(id, record); };
  // Prototypes: each add copies them into the map, so the records stay independent of each other.
  const QLxOptionsData on(true), off(false), emptyText = text(L"");
  const std::wstring projectDir = ZOx::GetDefaultProjectDir();
  const bool isX = ZOxUtil::IsVarnholtX();
  const int reportType = saveTransReportType();

  add(eQLxOptions::EnableSaveComponentDuringLoad, off);
  add(eQLxOptions::SaveLocationIndex, QLxOptionsData(LONG(2)));
  add(eQLxOptions::ComponentDestFolder, text(projectDir));
  add(eQLxOptions::AssemDestFolder, text(projectDir));
  add(eQLxOptions::SaveAssemSeperateFolder, off);
  add(eQLxOptions::AddFilenamePrefix, off);
  add(eQLxOptions::FilenamePrefix, emptyText);
  add(eQLxOptions::AddFilenameSuffix, off);
  add(eQLxOptions::FilenameSuffix, emptyText);
  // This and SaveToDisk are worked out together so that they are not both on. Report type 1 turns
  // on this one when IsVarnholtX is true and SaveToDisk otherwise; type 2 turns on SaveToDisk in
  // either case; type 0, also used when the host has no preferences, leaves both off.
  add(eQLxOptions::EmbedInDocument, QLxOptionsData(isX && reportType == 1));
  add(eQLxOptions::SaveToDisk, QLxOptionsData(reportType == 2 || (reportType == 1 && !isX)));
  add(eQLxOptions::ImportSolid, on);
  add(eQLxOptions::ImportSurface, on);
  add(eQLxOptions::ImportWire, on);
  add(eQLxOptions::ImportPoint, on);
  add(eQLxOptions::ImportWorkPlane, on);
  add(eQLxOptions::ImportWorkAxe, on);
  add(eQLxOptions::ImportWorkPoint, on);
  add(eQLxOptions::ImportMeshes, on);
  add(eQLxOptions::ImportValidationProperties, off);
  add(eQLxOptions::ImportGraphicalPMI, on);
  add(eQLxOptions::CreateIFO, off);
  add(eQLxOptions::ImportKELB, off);
  add(eQLxOptions::ImportKELBIndex, QLxOptionsData(LONG(0)));
  add(eQLxOptions::CreateSurfIndex, QLxOptionsData(LONG(1)));
  add(eQLxOptions::GroupName, emptyText);
  add(eQLxOptions::GroupNameIndex, QLxOptionsData(LONG(0)));
  add(eQLxOptions::ExplodeMSB2Assm, off);
  add(eQLxOptions::CEGroupLevel, QLxOptionsData(LONG(0)));
  add(eQLxOptions::CEPrefixCk, off);
  add(eQLxOptions::CEPrefixString, text(ZOx::LoadZOxMessage(IDS_QL_CONSTRUCTION_GROUP_PREFIX)));
  add(eQLxOptions::ImportUnit, QLxOptionsData(LONG(0)));
  add(eQLxOptions::CheckDuringLoad, off);
  add(eQLxOptions::AutoStitchAndPromote, off);
  add(eQLxOptions::AdvanceHealing, off);
  add(eQLxOptions::EdgeSplitAndMergeDisabled, off);
  add(eQLxOptions::FaceSplitAndMergeDisabled, off);
  add(eQLxOptions::AssociativeImport, off);
  add(eQLxOptions::ExpModelIndex, QLxOptionsData(LONG(-1)));
  add(eQLxOptions::NoShowExpModelList, on);
  add(eQLxOptions::SelectiveImport, off);
  // The same test as in ImportKey, so that the record and its key are present or absent together.
  if (transType != eNeutralTransWithoutLinkVisibility) add(eQLxOptions::LinkVisibility, on);
  add(eQLxOptions::InsertImport, off);
  add(eQLxOptions::DragAndDrop, off);
  add(eQLxOptions::PlaceComponent, off);
  add(eQLxOptions::TessellationDetailIndex, QLxOptionsData(LONG(0)));
  add(eQLxOptions::bCEMBCk, off);
  add(eQLxOptions::CEGroupMapping, QLxOptionsData(LONG(0)));
  add(eQLxOptions::ImportColor, on);
  add(eQLxOptions::ImportColorIndex, QLxOptionsData(LONG(0)));
  add(eQLxOptions::FendrixDeepCopyForVarnholtConsumer, off);
  // A list of texts, kept in the registry under its own subkey instead of the translators' key
  // itself.
  add(eQLxOptions::ImportExtensionData, QLxOptionsData(QLxWStringList(), L"ZEPXMLTranslator"));
  add(eQLxOptions::DesignViewRepresentation, emptyText);
  add(eQLxOptions::PositionalRepresentation, emptyText);
  add(eQLxOptions::SplitGroup, on);
  add(eQLxOptions::ViewName, emptyText);
  // The explicit type selects the 64-bit constructor, which fixes the record's kind; LONG(-1), as
  // used for PathOption, would make a different one.
  add(eQLxOptions::ViewId, QLxOptionsData(std::int64_t(-1)));
  add(eQLxOptions::Locale, QLxOptionsData(LONG(ZOxSharedUtil::GetRunningLanguageID())));
  add(eQLxOptions::Categories, QLxOptionsData(std::vector<std::int64_t>()));
  add(eQLxOptions::ZWKUrn, emptyText);
  add(eQLxOptions::ZWKEditData, emptyText);
  add(eQLxOptions::ZWKItemCookie, emptyText);
  add(eQLxOptions::ZWKOriginName, emptyText);
  add(eQLxOptions::ZWKFromRevision, emptyText);
  add(eQLxOptions::ImportUCS, off);
  add(eQLxOptions::SaveInSubFolder, on);
  add(eQLxOptions::PathOption, QLxOptionsData(LONG(-1)));
  add(eQLxOptions::UserPath, emptyText);
  add(eQLxOptions::ImportAsMultibody, on);
  add(eQLxOptions::ImportAsAssembly, off);
  add(eQLxOptions::ImportPropsAsParameters, off);
  add(eQLxOptions::ImportPropsAsCustomYProps, off);
  add(eQLxOptions::ImportAsMesh, on);
}

// Has no check for a filled map: it adds what is absent and leaves existing records alone. A key
// does not imply a default, since "Resolution" and "MaxEdgeLength" have export keys but no record
// here, so lookups must allow for an absent identifier.
void InstallExportDefaults(QLxOptionsDataMap& defaults) {
  auto add = [&defaults](eQLxOptions id, const QLxOptionsData& record) { defaults.emplace(id, record); };
  // Shared by Author, Organization and Description, which are therefore lists of texts and not
  // single text records.
  const QLxOptionsData on(true), off(false), stepTextList(QLxWStringList(), L"StepTranslator");

  add(eQLxOptions::WorkPlaneExport, on);
  add(eQLxOptions::WorkAxesExport, on);
  add(eQLxOptions::WorkPointExport, on);
  add(eQLxOptions::IncludeSketches, on);
  add(eQLxOptions::Version, QLxOptionsData(LONG(0)));
  add(eQLxOptions::ExternalZEPMajorVersion, QLxOptionsData(LONG(0)));
  add(eQLxOptions::OutputFileType, QLxOptionsData(LONG(0)));
  add(eQLxOptions::ApplicationProtocolType, QLxOptionsData(LONG(3), L"StepTranslator"));
  add(eQLxOptions::Author, stepTextList);
  add(eQLxOptions::Organization, stepTextList);
  // Leaves out the registry bit: with transcript 2 and name/value map 4 the support type is 6, so
  // the registry channel (1) skips this option.
  add(eQLxOptions::Authorization,
      QLxOptionsData(CString(), L"", kTextLimit, QLxSupportTranscript | QLxSupportNameValueMap));
  add(eQLxOptions::Description, stepTextList);
  add(eQLxOptions::GeometryType, QLxOptionsData(LONG(1), L"IgesTranslator"));
  add(eQLxOptions::SurfaceType, QLxOptionsData(LONG(0), L"IgesTranslator"));
  add(eQLxOptions::SolidFaceType, QLxOptionsData(LONG(0), L"IgesTranslator"));
  add(eQLxOptions::export_fit_tolerance, QLxOptionsData(0.001));
  add(eQLxOptions::InternalVersion, QLxOptionsData(LONG(0)));
  add(eQLxOptions::ExportColor, off);
  add(eQLxOptions::ExportSolid, on);
  add(eQLxOptions::ExportSurface, on);
  add(eQLxOptions::ExportPoint, on);
  // A number, unlike the on/off records around it, so it has to be read back as LONG.
  add(eQLxOptions::ExportSourceGeometry, QLxOptionsData(LONG(1)));
  add(eQLxOptions::ExportInvisibleSolid, on);
  add(eQLxOptions::ExportInvisibleSurface, on);
  add(eQLxOptions::ExportInvisibleCurve, on);
  add(eQLxOptions::ExportInvisiblePoint, on);
  add(eQLxOptions::ExportInvisiblePolygonMesh, on);
  add(eQLxOptions::ExportInvisibleWorkFeature, on);
  add(eQLxOptions::ExportInvisibleInstance, on);
  add(eQLxOptions::ExportInvisiblePMI, on);
  add(eQLxOptions::ExportInvisibleSketch, on);
  add(eQLxOptions::ExportExtensionData, QLxOptionsData(QLxWStringList(), L"ZEPXMLTranslator"));
  add(eQLxOptions::FendrixDeepCopyForXMLConsumer, off);
  add(eQLxOptions::ProduceFileForComponent, off);
  add(eQLxOptions::ExportPMI, off);
  add(eQLxOptions::ExportOverrideBodyUnderAssembly, off);
  add(eQLxOptions::SeparateCompoundFCF, off);
  add(eQLxOptions::ExportUCS, on);
  // Spelled out because the text helper would set the limit to 256.
  add(eQLxOptions::ExportProperties, QLxOptionsData(CString(), L"", 0, QLxSupportAll));
}

// The channel and the multi-index flag affect only the import keys, not the defaults. transType is
// called just for imports, so an empty function will do for exports, but for imports it would
// throw std::bad_function_call.
void InitDefaultsAndKeys(QLxOptionsDataMap& defaults, QLxOptionKeyMap& keys, QLxOptionsDataType channel,
                         bool import, bool multiIndex, const std::function<eNeutralTransType()>& transType) {
  if (import) {
    // transType is called again for the keys below. Both calls must give the same type, or the
    // LinkVisibility record and its key could disagree.
    InstallImportDefaults(defaults, transType());
    QLxOptionKeys::BuildImportKeys(keys, channel, multiIndex, transType());
  } else {
    InstallExportDefaults(defaults);
    QLxOptionKeys::BuildExportKeys(keys);
  }
}

}  // namespace QLxOptionsDefaults
