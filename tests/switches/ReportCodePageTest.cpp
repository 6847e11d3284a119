// Non-ASCII entity ids and kernel debug texts from the framework, gathered into
// a report and saved, under each thread code page: the page shows them as the
// framework gave them (what Windows-1252 lacks as "?"). An 8-bit entity id of a
// translator's own reads in the thread's code page, bytes UTF-8 cannot read as
// U+FFFD. Runs with
// "VarnholtDiagnostics" defined, so that debug messages are shown.
#include <gtest/gtest.h>

#include <list>
#include <string>

#include "platform/standin/WinControls.h"
#include "platform/win/CodePage.h"
#include "platform/zep/GeomProcessMessageSet.h"
#include "platform/zep/UTF16String.h"
#include "platform/zep/UTF8String.h"
#include "report/ReportFixture.h"
#include "report/ReportRun.h"
#include "report/ReportTestAccess.h"
#include "report/TranslationReporterDiagnostics.h"
#include "report/TranslationReporterMessages.h"
#include "services/QLxQBLConverterResult.h"

namespace {

using Sev = Import::ImportErrorSeverity;

std::string utf8(const std::wstring& text) { return ZEP::UTF8String(text).str(); }

using ReportCodePageDiagnosticsDefined = ReportFixture;

TEST_F(ReportCodePageDiagnosticsDefined, NonAsciiIdsAndDebugTextsShowInEitherCodePage) {
  ASSERT_TRUE(IsDiagnosticsEnabled()) << "run through ctest";
  InstallTemplate();
  struct Case {
    UINT codePage;
    std::wstring entity, debug, object;              // as the framework gives them
    std::wstring shownEntity, shownDebug, shownObject;  // as the page shows them
    std::string ansiEntity;                           // a translator's own
    std::wstring shownAnsiEntity;
  } cases[] = {
      {CP_UTF8, L"Fl\u00E4che7", L"caf\u00E9 \u00BD \u20AC", L"K\u00F6rper1", L"Fl\u00E4che7",
       L"caf\u00E9 \u00BD \u20AC", L"K\u00F6rper1", "Ecke\xE4" "9", L"Ecke\uFFFD9"},
      {CP_WINDOWS_1252, L"Fl\u00E4che7", L"caf\u00E9 \u00BD \u20AC", L"K\u00F6rper1", L"Fl\u00E4che7",
       L"caf\u00E9 \u00BD \u20AC", L"K\u00F6rper1", "Ecke\xE4" "9", L"Ecke\u00E49"},
      {CP_UTF8, L"\u9762-3", L"\u03A9 \U0001F600", L"\u4F53-1", L"\u9762-3", L"\u03A9 \U0001F600", L"\u4F53-1",
       "Ecke\xC3\xA4" "9", L"Ecke\u00E49"},
      {CP_WINDOWS_1252, L"\u9762-3", L"\u03A9 \U0001F600", L"\u4F53-1", L"?-3", L"? ?", L"?-1",
       "Ecke\xC3\xA4" "9", L"Ecke\u00C3\u00A49"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.codePage << " " << utf8(c.entity));
    standin::SetThreadCodePage(c.codePage);
    const ZEP::GeomProcessMessageSet set{
        {Sev::kSeverityDebug, 9, ZEP::UTF8String(c.entity), ZEP::UTF16String(c.debug)},
        {Sev::kSeverityWarning, 50, ZEP::UTF8String(L"per-object")},
    };
    std::list<QLxBaseMsg> messages = ConvertGeomProcessMessageSet(set, ZEP::UTF8String(c.object).c_str());
    messages.push_back(QLxQBLConverterResult(QLxErrorClass::SeverityWarning, 7, c.ansiEntity.c_str()));
    ReportRun run(L"A:\\Reports", true);
    run.report->AddTranslationResults(L"D:\\Out\\Bracket.vhp", messages);
    ASSERT_TRUE(QLxTransReportBaseTestAccess::EndReport(*run.report));
    const std::string html = scratch.Read("Reports/Bracket.htm");
    for (const std::string& shown :
         {">" + utf8(c.shownEntity) + "<", utf8(c.shownDebug), ">" + utf8(c.shownObject) + "<",
          ">" + utf8(c.shownAnsiEntity) + "<"})
      EXPECT_NE(html.find(shown), std::string::npos) << shown;
  }
  standin::SetThreadCodePage(CP_UTF8);
}

}  // namespace
