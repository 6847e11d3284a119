// The "Options" element of Input: each import option as the text the report
// shows for it.
#include "platform/zox/ZOx.h"
#include "report/QLxTransReportBase.h"
#include "report/QLxReportText.h"
#include "services/QLxCommonUtils.h"
#include "services/QLxOptionsManager.h"

namespace {

constexpr DWORD kNotAvailableId = 0x604A022F;  // IDS_QL_REPORT_NOTAVAILABLE

std::wstring message(DWORD id) { return ZOx::LoadZOxMessage(id); }

// Supported: the manager offers the option (and then gives its value).
bool supported(const QLxOptionsManager& options, eQLxOptions id, QLxOptionsValue& value) {
  return options.SupportedOption(id, value);
}
bool supported(const QLxOptionsManager& options, eQLxOptions id) {
  QLxOptionsValue ignored;
  return options.SupportedOption(id, ignored);
}
// On: supported and true.
bool on(const QLxOptionsManager& options, eQLxOptions id) {
  QLxOptionsValue value;
  return options.SupportedOption(id, value) && value.as_bool();
}
LONG longValue(const QLxOptionsManager& options, eQLxOptions id) {
  return options.GetOptionValue(id).m_lValue;
}
bool insertImport(const QLxOptionsManager& options) {
  return options.GetOptionEnvValue(eQLxOptions::InsertImport).as_bool();
}

NQxXmlElement named(const wchar_t* name, const std::wstring& text) {
  NQxXmlElement element(name);
  element.text(QLxReportText::ForXml(text));
  return element;
}

}  // namespace

void QLxTransReportBase::RecordImportOptions(bool f1, bool f2, bool f3, bool f4, bool f5, bool f6, bool f7) {
  NQxXmlElement options(L"Options");
  const std::wstring notAvailable = message(kNotAvailableId);
  const QLxOptionsManager* manager = m_options;

  options.push_back(manager ? MakeImportElementsElement(*manager) : NQxXmlElement());
  options.push_back(manager ? MakeMetaPartsElement(*manager, f1) : NQxXmlElement(L"MetaParts"));
  // Both builders of the surface choice give the same element; f2 only chose
  // between them.
  (void)f2;
  options.push_back(manager ? MakeCreateSurfaceAsElement(*manager, f1) : NQxXmlElement());

  std::wstring importType;
  if (manager) importType = !f3 ? notAvailable : message(f4 ? 0x604A020A : 0x604A020B);
  options.push_back(named(L"ImportType", importType));

  if (f5)
    options.push_back(manager ? MakeTessellationDetailElement(*manager) : NQxXmlElement(L"TessellationDetail"));
  if (f6) options.push_back(manager ? MakeColorElement(*manager) : NQxXmlElement(L"Color"));
  if (f7) options.push_back(manager ? MakeMeshGroupElement(*manager) : NQxXmlElement(L"MeshGroup"));

  m_input.push_back(options);
}

NQxXmlElement QLxTransReportBase::MakeImportElement(const std::wstring& text) {
  return named(L"ImportElement", text);
}

NQxXmlElement QLxTransReportBase::MakeImportElementsElement(const QLxOptionsManager& options) const {
  NQxXmlElement elements(L"ImportElements");
  std::size_t added = 0;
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

NQxXmlElement QLxTransReportBase::MakeMetaPartsElement(const QLxOptionsManager& options, bool f1) const {
  constexpr DWORD kMultiBody = 0x604A0261;
  constexpr DWORD kAssembly = 0x604A01E2;
  QLxOptionsValue kelb;
  DWORD id = 0;
  if (!supported(options, eQLxOptions::ImportKELB, kelb) || on(options, eQLxOptions::ExplodeMSB2Assm)) {
    id = kNotAvailableId;
  } else if (on(options, eQLxOptions::ImportAsMultibody)) {
    id = kMultiBody;
  } else if (on(options, eQLxOptions::ImportAsAssembly)) {
    id = kAssembly;
  } else if (!insertImport(options) && !f1 &&
             (supported(options, eQLxOptions::ImportAsMultibody) ||
              supported(options, eQLxOptions::ImportAsAssembly) || !kelb.as_bool())) {
    id = kAssembly;
  } else {
    id = longValue(options, eQLxOptions::ImportKELBIndex) == 1 ? 0x604A0260 : kMultiBody;
  }
  return named(L"MetaParts", message(id));
}

NQxXmlElement QLxTransReportBase::MakeCreateSurfaceAsElement(const QLxOptionsManager& options, bool f1) const {
  constexpr DWORD kComposite = 0x604A01ED;
  DWORD id = 0;
  if (!supported(options, eQLxOptions::CreateSurfIndex)) {
    id = kNotAvailableId;
  } else if (on(options, eQLxOptions::ImportKELB) && !insertImport(options) && !f1) {
    id = kComposite;
  } else {
    switch (longValue(options, eQLxOptions::CreateSurfIndex)) {
      case 0: id = 0x604A0200; break;
      case 2: id = 0x604A01EE; break;
      case 3: id = 0x604A0206; break;
      case 4: id = 0x604A0207; break;
      default: id = kComposite; break;  // 1 and every unknown choice
    }
  }
  return named(L"CreateSurfaceAs", message(id));
}

NQxXmlElement QLxTransReportBase::MakeTessellationDetailElement(const QLxOptionsManager& options) const {
  std::wstring text = message(kNotAvailableId);
  if (on(options, eQLxOptions::ImportMeshes) && supported(options, eQLxOptions::TessellationDetailIndex)) {
    const bool low = longValue(options, eQLxOptions::TessellationDetailIndex) == 0;
    text = QLxCommonUtils::LoadStringW(low ? 0x604A0256u : 0x604A0257u).str();
  }
  return named(L"TessellationDetail", text);
}

NQxXmlElement QLxTransReportBase::MakeColorElement(const QLxOptionsManager& options) const {
  QLxOptionsValue color;
  DWORD id = kNotAvailableId;
  if (supported(options, eQLxOptions::ImportColor, color))
    id = !color.as_bool() ? 0x604A0254
         : longValue(options, eQLxOptions::ImportColorIndex) == 0 ? 0x604A0252
                                                                   : 0x604A0253;
  return named(L"Color", message(id));
}

NQxXmlElement QLxTransReportBase::MakeMeshGroupElement(const QLxOptionsManager& options) const {
  QLxOptionsValue split;
  DWORD id = kNotAvailableId;
  if (supported(options, eQLxOptions::SplitGroup, split)) id = split.as_bool() ? 0x604A022D : 0x604A022E;
  return named(L"MeshGroup", message(id));
}
