#pragma once
// A translation run as the reporter records it, for tests that save reports:
// one input file, options, three output documents and messages of every
// severity, then the Input texts. The run is left just before EndReport, with
// the HTML path set to folder + "Bracket.htm".
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "support/TestOptionsManager.h"
#include "ReportTestAccess.h"
#include "services/QLxQBLConverterResult.h"

struct ReportRun {
  TestOptionsManager options{{{eQLxOptions::ImportSolid, true},
                              {eQLxOptions::ImportMeshes, true},
                              {eQLxOptions::ImportGraphicalPMI, true},
                              {eQLxOptions::ImportKELB, false},
                              {eQLxOptions::CreateSurfIndex, LONG(3)},
                              {eQLxOptions::TessellationDetailIndex, LONG(1)},
                              {eQLxOptions::ImportColor, true},
                              {eQLxOptions::ImportColorIndex, LONG(0)},
                              {eQLxOptions::SplitGroup, false}}};
  std::unique_ptr<QLxTransReportBase> report = std::make_unique<QLxTransReportBase>(&options);

  static QLxBaseMsg kernel(int severity, int code, const char* entity) {
    return QLxQBLConverterResult(static_cast<QLxErrorClass::errorSeverity>(severity), code, entity);
  }

  // The messages of the run: what each shows, and whether the report shows it.
  struct Shown {
    QLxBaseMsg message;
    bool shown;
  };
  static std::vector<Shown> Messages(bool diagnostics) {
    return {{kernel(1, 2, "Body1"), true},        {kernel(2, 6, "Face4"), true},
            {kernel(3, 7, "Edge9"), true},        {kernel(0, 5, "Curve2"), true},
            {kernel(7, 13, "Curve3"), true},      {kernel(4, 8, "Hidden1"), false},
            {QLxBaseMsg("kernel said <script>alert(2)</script> & left", "Dbg1"), diagnostics},
            {kernel(2, 12, "<script>alert(1)</script>"), true}};
  }

  explicit ReportRun(const std::wstring& folder, bool diagnostics = false) {
    using Access = QLxTransReportBaseTestAccess;
    QLxTransReportBase& r = *report;
    r.SetTranslationFile(L"D:\\In\\Bracket.stp", QLxTransReportBase::ETranslationType(3));
    std::list<QLxBaseMsg> bracket;
    for (const Shown& s : Messages(diagnostics)) bracket.push_back(s.message);
    r.AddTranslationResults(L"D:\\Out\\Bracket.vhp", bracket);
    r.AddTranslationResults(L"D:\\Out\\Plate.vha", {kernel(2, 14, "Face1")});
    r.SetOutputFile(L"Bracket", L"D:\\Out\\Bracket.vhp", QLxTransReportBase::kPartOutput);
    r.SetOutputFile(L"Plate", L"D:\\Out\\Plate.vha", QLxTransReportBase::kAssemblyOutput);
    r.SetOutputFile(L"Sheet", L"D:\\Out\\Sheet.vdw", QLxTransReportBase::kDrawingOutput);
    Access::SaveDateAndTime(r);
    Access::RecordImportOptions(r, true, false, true, false, true, true, true);
    Access::SetSendingSystem(r, L"KernelX 5");
    Access::SetUnits(r, L"Millimeter");
    Access::SetAuthor(r, L"R. Quist");
    Access::SetTriangleNumber(r, 15000);
    const std::vector<std::wstring> warnings = {L"Thread <M8> dropped"};
    Access::SetMigrationWarnings(r, &warnings);
    Access::SetReportPath(r, L"Bracket", folder);
  }
};
