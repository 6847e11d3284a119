// QLxOptionsManager: the host's associative-import option block.
#include <cstdint>
#include <optional>

#include "platform/jl/JLxAssociativeImportOptions.h"
#include "services/QLxOptionsManager.h"

namespace {

using enum eQLxOptions;

}  // namespace

// Carries option values between the manager and the host's associative-import block. Both
// directions do nothing unless the manager reports support for associative import. Getting copies
// the supported options into a block that was first marked unsupported. Setting lets the
// translator prepare its options, then mixes forced values with those the block holds. Writes go
// through SetOptionValue, which ignores unsupported ids and leaves read flags alone.
void QLxOptionsManager::GetAssociativeImportOptions(JLxAssociativeImportOptions& options) const {
  if (!IsAssociativeImportSupported()) return;
  // This has to come before the copying, so that a field whose option is not supported keeps the
  // unsupported mark instead of an old value.
  options.SetAllToUnsupportedValue();
  // One value is reused for all lookups; a failed lookup leaves the previous content in it, so it
  // may be used only after SupportedOption has answered true.
  QLxOptionsValue v;
  auto copyBool = [&](eQLxOptions id, std::optional<bool>& field) {
    if (SupportedOption(id, v)) field = v.m_bValue;
  };
  auto copyText = [&](eQLxOptions id, std::optional<std::wstring>& field) {
    if (SupportedOption(id, v)) field = v.m_strValue.str();
  };
  copyBool(ImportSolid, options.m_importSolids);
  copyBool(ImportSurface, options.m_importSurfaces);
  copyBool(ImportMeshes, options.m_importMeshes);
  // The cast keeps only eight bits, so units from 0 to 255 arrive unchanged, while 260 would
  // arrive as 4.
  if (SupportedOption(ImportUnit, v)) options.m_importUnit = static_cast<std::uint8_t>(v.m_lValue);
  copyBool(ImportKELB, options.m_importKELB);
  copyBool(EnableSaveComponentDuringLoad, options.m_saveComponentsDuringLoad);
  copyBool(LinkVisibility, options.m_linkVisibility);
  copyText(DesignViewRepresentation, options.m_designViewRepresentation);
  copyText(PositionalRepresentation, options.m_positionalRepresentation);
  if (SupportedOption(ViewId, v)) options.m_viewId = v.m_llValue;
  copyText(ViewName, options.m_viewName);
  if (SupportedOption(Locale, v)) options.m_locale = v.m_lValue;
  if (SupportedOption(Categories, v)) options.m_categories = v.m_llList;
  copyBool(ImportAsMultibody, options.m_importAsMultibody);
  copyBool(ImportAsAssembly, options.m_importAsAssembly);
  copyBool(ImportAsMesh, options.m_importAsMesh);
  copyBool(ImportPropsAsParameters, options.m_propsAsParameters);
  copyBool(ImportPropsAsCustomYProps, options.m_propsAsCustomYProps);
  // There is no support test here: without an environment record the default-constructed value
  // gives false, so this field is assigned in every case.
  options.m_insertImport = GetOptionEnvValue(InsertImport).m_bValue;
  if (SupportedOption(ZWKUrn, v)) options.ZWKUrn(v.m_strValue.str());
  if (SupportedOption(ZWKEditData, v)) options.ZWKEditData(v.m_strValue.str());
  if (SupportedOption(ZWKItemCookie, v)) options.ZWKItemCookie(v.m_strValue.str());
  if (SupportedOption(ZWKOriginName, v)) options.ZWKOriginName(v.m_strValue.str());
  if (SupportedOption(ZWKFromRevision, v)) options.ZWKFromRevision(v.m_strValue.str());
}

void QLxOptionsManager::SetAssociativeImportOptions(const JLxAssociativeImportOptions& options) {
  if (!IsAssociativeImportSupported()) return;
  // Must run before the writes below, because an option that is not supported by then ignores its
  // value.
  InitAssociativeImportOptions();
  // A field the block does not hold leaves its option as it is.
  auto take = [this](eQLxOptions id, const auto& field) {
    // The test asks whether the field holds a value, not whether that value is true: a field
    // holding false does switch its option off.
    if (field) SetOptionValue(id, QLxOptionsValue(*field));
  };
  take(EnableSaveComponentDuringLoad, options.m_saveComponentsDuringLoad);
  // These three do not depend on the block. Their read flags stay as they were, so code that tests
  // WasRead does not see them as supplied by a store.
  SetOptionValue(CreateIFO, false);
  SetOptionValue(AutoStitchAndPromote, false);
  SetOptionValue(AssociativeImport, true);
  take(ImportSolid, options.m_importSolids);
  take(ImportSurface, options.m_importSurfaces);
  take(ImportMeshes, options.m_importMeshes);
  if (options.m_importUnit) SetOptionValue(ImportUnit, static_cast<LONG>(*options.m_importUnit));
  take(ImportKELB, options.m_importKELB);
  // These kinds of geometry and annotation are switched off whatever the options held before.
  for (eQLxOptions hidden : {ImportWorkPlane, ImportWorkAxe, ImportWorkPoint, ImportUCS, ImportWire,
                             ImportGraphicalPMI, ImportPoint})
    SetOptionValue(hidden, false);
  take(LinkVisibility, options.m_linkVisibility);
  take(ViewId, options.m_viewId);
  if (options.m_viewName) SetOptionValue(ViewName, CString(*options.m_viewName));
  take(Locale, options.m_locale);
  if (options.m_categories) SetOptionValue(Categories, *options.m_categories);
  // Goes to the environment map, where CorrectImportOptionsData looks to decide whether this is an
  // insert import.
  if (options.m_insertImport) SetOptionEnvValue(InsertImport, *options.m_insertImport);
  // The five texts have no presence test, so whatever the accessors return replaces the current
  // text of a supported option.
  SetOptionValue(ZWKUrn, CString(options.ZWKUrn()));
  SetOptionValue(ZWKEditData, CString(options.ZWKEditData()));
  SetOptionValue(ZWKItemCookie, CString(options.ZWKItemCookie()));
  SetOptionValue(ZWKOriginName, CString(options.ZWKOriginName()));
  SetOptionValue(ZWKFromRevision, CString(options.ZWKFromRevision()));
  take(ImportAsMultibody, options.m_importAsMultibody);
  take(ImportAsAssembly, options.m_importAsAssembly);
  take(ImportAsMesh, options.m_importAsMesh);
  take(ImportPropsAsParameters, options.m_propsAsParameters);
  take(ImportPropsAsCustomYProps, options.m_propsAsCustomYProps);
}
