// The "Options" element of Input: each import option as the text the report
// shows for it.
#include "platform/zox/ZOx.h"
#include "report/QLxTransReportBase.h"
#include "report/QLxReportText.h"
#include "services/QLxCommonUtils.h"
#include "services/QLxMessageIds.h"
#include "services/QLxOptionsManager.h"

using namespace QLxMessageIds;

namespace {


// Looks up a report text by its message id. The tessellation texts are the exception: they come
// from QLxCommonUtils::LoadStringW.
std::wstring message(DWORD id) { return ZOx::LoadZOxMessage(id); }

// Supported: the manager offers the option (and then gives its value).
bool supported(const QLxOptionsManager& options, eQLxOptions id, QLxOptionsValue& value) {
  return options.SupportedOption(id, value);
}
bool supported(const QLxOptionsManager& options, eQLxOptions id) {
  // For callers that need to know only whether the option is offered; the value the manager gives
  // is dropped.
  QLxOptionsValue ignored;
  return options.SupportedOption(id, ignored);
}
// On: supported and true.
bool on(const QLxOptionsManager& options, eQLxOptions id) {
  QLxOptionsValue value;
  // The value is read only after the manager has reported the option as supported, so an option
  // that is not offered counts as off.
  return options.SupportedOption(id, value) && value.as_bool();
}
// Does not ask whether the option is supported; a caller for which that matters checks first, as
// MakeCreateSurfaceAsElement does.
LONG longValue(const QLxOptionsManager& options, eQLxOptions id) {
  return options.GetOptionValue(id).m_lValue;
}
// Read through GetOptionEnvValue, unlike the other options here, which use GetOptionValue or
// SupportedOption.
bool insertImport(const QLxOptionsManager& options) {
  return options.GetOptionEnvValue(eQLxOptions::InsertImport).as_bool();
}

// The common way from a text to a report element; it passes the text through ForXml, so callers
// hand in plain text.
NQxXmlElement named(const wchar_t* name, const std::wstring& text) {
  NQxXmlElement element(name);
  element.text(QLxReportText::ForXml(text));
  return element;
}

}  // namespace

// Builds Options in a fixed order: import elements, meta parts, surface choice and import type,
// then the details the flags ask for. A flag decides only whether its element is present; the
// element's maker decides the text from the options.
void QLxTransReportBase::RecordImportOptions(bool notAssembly, bool surfaceBuilderChoice, bool importTypeKnown,
                                             bool associative, bool tessellation, bool color, bool meshGroup) {
  NQxXmlElement options(L"Options");
  const std::wstring notAvailable = message(IDS_QL_REPORT_NOTAVAILABLE);
  const QLxOptionsManager* manager = m_options;

  options.push_back(manager ? MakeImportElementsElement(*manager) : NQxXmlElement());
  options.push_back(manager ? MakeMetaPartsElement(*manager, notAssembly) : NQxXmlElement(L"MetaParts"));
  // Both builders of the surface choice give the same element.
  (void)surfaceBuilderChoice;
  options.push_back(manager ? MakeCreateSurfaceAsElement(*manager, notAssembly) : NQxXmlElement());

  // Stays empty without a manager, though the ImportType element is still added. An unknown import
  // type wins over associative: importTypeKnown false with associative true still shows "not
  // available".
  std::wstring importType;
  if (manager)
    importType = !importTypeKnown ? notAvailable
                                  : message(associative ? IDS_QL_REPORT_ASSOCIATIVE : IDS_QL_REPORT_ASSOCIATIVENON);
  options.push_back(named(L"ImportType", importType));

  if (tessellation)
    options.push_back(manager ? MakeTessellationDetailElement(*manager) : NQxXmlElement(L"TessellationDetail"));
  if (color) options.push_back(manager ? MakeColorElement(*manager) : NQxXmlElement(L"Color"));
  if (meshGroup) options.push_back(manager ? MakeMeshGroupElement(*manager) : NQxXmlElement(L"MeshGroup"));

  m_input.push_back(options);
}

NQxXmlElement QLxTransReportBase::MakeImportElement(const std::wstring& text) {
  return named(L"ImportElement", text);
}

// Lists the kinds of geometry that were switched on. ImportAsMesh replaces the choice of solids,
// surfaces and meshes but not the kinds after it: with ImportAsMesh, ImportSolid and ImportWire
// on, the list is Meshes, Wires.
NQxXmlElement QLxTransReportBase::MakeImportElementsElement(const QLxOptionsManager& options) const {
  NQxXmlElement elements(L"ImportElements");
  std::size_t added = 0;
  // The count of additions is kept beside the list so that the None entry below appears only when
  // no kind was on.
  auto addWhenOn = [&](eQLxOptions id, const wchar_t* text) {
    if (!on(options, id)) return;
    elements.push_back(MakeImportElement(text));
    ++added;
  };
  if (on(options, eQLxOptions::ImportAsMesh)) {
    elements.push_back(MakeImportElement(L"Meshes"));
    ++added;
  } else {
    addWhenOn(eQLxOptions::ImportSolid, L"Solids");
    addWhenOn(eQLxOptions::ImportSurface, L"Surfaces");
    addWhenOn(eQLxOptions::ImportMeshes, L"Meshes");
  }
  addWhenOn(eQLxOptions::ImportGraphicalPMI, L"Graphical PMI");
  addWhenOn(eQLxOptions::ImportWire, L"Wires");
  addWhenOn(eQLxOptions::ImportPoint, L"Points");
  addWhenOn(eQLxOptions::ImportWorkPlane, L"Work Planes");
  addWhenOn(eQLxOptions::ImportWorkAxe, L"Work Axes");
  addWhenOn(eQLxOptions::ImportWorkPoint, L"Work Points");
  if (added == 0) elements.push_back(MakeImportElement(L"None"));
  return elements;
}

// The tests run from strongest to weakest, and the first match decides. ImportAsMultibody
// therefore wins over ImportAsAssembly when both are on, and the stored index counts only when no
// earlier test applies.
NQxXmlElement QLxTransReportBase::MakeMetaPartsElement(const QLxOptionsManager& options, bool notAssembly) const {
  QLxOptionsValue kelb;
  DWORD id = 0;
  // This call also fills kelb, which the assembly test below reads; that test is reached only when
  // the option is supported.
  if (!supported(options, eQLxOptions::ImportKELB, kelb) || on(options, eQLxOptions::ExplodeMSB2Assm)) {
    id = IDS_QL_REPORT_NOTAVAILABLE;
  } else if (on(options, eQLxOptions::ImportAsMultibody)) {
    id = IDS_QL_REPORT_MULTIBODY;
  } else if (on(options, eQLxOptions::ImportAsAssembly)) {
    id = IDS_QL_REPORT_ASSEMBLY;
  } else if (!insertImport(options) && !notAssembly &&
             (supported(options, eQLxOptions::ImportAsMultibody) ||
              supported(options, eQLxOptions::ImportAsAssembly) || !kelb.as_bool())) {
    id = IDS_QL_REPORT_ASSEMBLY;
  } else {
    // Only index 1 means a single body; any other value is shown as multibody. Example: with
    // ImportKELB on, neither of the two ImportAs options offered and notAssembly false, control
    // comes here, and index 0 gives multibody.
    id = longValue(options, eQLxOptions::ImportKELBIndex) == 1 ? IDS_QL_REPORT_SINGLEBODY : IDS_QL_REPORT_MULTIBODY;
  }
  return named(L"MetaParts", message(id));
}

// In an assembly translation with ImportKELB on and no insert import, the result is composite
// whatever index is stored. With notAssembly true the index decides, so 2 gives quilt.
NQxXmlElement QLxTransReportBase::MakeCreateSurfaceAsElement(const QLxOptionsManager& options, bool notAssembly) const {
  DWORD id = 0;
  if (!supported(options, eQLxOptions::CreateSurfIndex)) {
    id = IDS_QL_REPORT_NOTAVAILABLE;
  } else if (on(options, eQLxOptions::ImportKELB) && !insertImport(options) && !notAssembly) {
    id = IDS_QL_REPORT_SURFACE_COMPOSITE;
  } else {
    switch (longValue(options, eQLxOptions::CreateSurfIndex)) {
      case 0: id = IDS_QL_REPORT_SURFACE_INDIVIDUAL; break;
      case 2: id = IDS_QL_REPORT_SURFACE_QUILT; break;
      case 3: id = IDS_QL_REPORT_SURFACE_STITCHED; break;
      case 4: id = IDS_QL_REPORT_SURFACE_SOLID; break;
      default: id = IDS_QL_REPORT_SURFACE_COMPOSITE; break;  // 1 and every unknown choice
    }
  }
  return named(L"CreateSurfaceAs", message(id));
}

NQxXmlElement QLxTransReportBase::MakeTessellationDetailElement(const QLxOptionsManager& options) const {
  std::wstring text = message(IDS_QL_REPORT_NOTAVAILABLE);
  // The detail is shown only when meshes are imported and the index is offered; otherwise the text
  // stays "not available". Index 0 is low, any other value high.
  if (on(options, eQLxOptions::ImportMeshes) && supported(options, eQLxOptions::TessellationDetailIndex)) {
    const bool low = longValue(options, eQLxOptions::TessellationDetailIndex) == 0;
    text = QLxCommonUtils::LoadStringW(low ? IDS_QL_REPORT_TESSELLATION_LOW : IDS_QL_REPORT_TESSELLATION_HIGH).str();
  }
  return named(L"TessellationDetail", text);
}

NQxXmlElement QLxTransReportBase::MakeColorElement(const QLxOptionsManager& options) const {
  QLxOptionsValue color;
  DWORD id = IDS_QL_REPORT_NOTAVAILABLE;
  // The color index is read only when color import is on. Index 0 names the part text, any other
  // value the face text.
  if (supported(options, eQLxOptions::ImportColor, color))
    id = !color.as_bool() ? IDS_QL_REPORT_COLOR_NOTIMPORT
         : longValue(options, eQLxOptions::ImportColorIndex) == 0 ? IDS_QL_REPORT_COLOR_PART
                                                                   : IDS_QL_REPORT_COLOR_FACE;
  return named(L"Color", message(id));
}

NQxXmlElement QLxTransReportBase::MakeMeshGroupElement(const QLxOptionsManager& options) const {
  QLxOptionsValue split;
  DWORD id = IDS_QL_REPORT_NOTAVAILABLE;
  // An option that is not offered stays "not available", which the reader can tell apart from a
  // plain "no".
  if (supported(options, eQLxOptions::SplitGroup, split)) id = split.as_bool() ? IDS_QL_REPORT_YES : IDS_QL_REPORT_NO;
  return named(L"MeshGroup", message(id));
}
