// A message text (shown only with "VarnholtDiagnostics" defined) that holds a
// character XML cannot carry shows it as U+FFFD; the report is still written,
// embedded and opened. Runs in a process of its own (Switches.cmake).
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "report/ReporterFixture.h"
#include "report/TranslationReporterDiagnostics.h"
#include "report/XmlUnsafeCharacters.h"

namespace {

using ReportUnsafeMessageTextDiagnostics = ReporterFixture;

TEST_F(ReportUnsafeMessageTextDiagnostics, EachShowsAsAReplacementCharacterAndTheReportIsWritten) {
  ASSERT_TRUE(IsDiagnosticsEnabled()) << "run through ctest";
  std::size_t runs = 0;
  for (const XmlUnsafeCharacter& u : XmlUnsafeCharacters()) {
    // The text is 8-bit in the thread's code page (UTF-8): no surrogate, and
    // U+0000 would end it.
    if (!u.inUtf8) continue;
    SCOPED_TRACE(u.what);
    RemoveReports();
    TestOptionsManager options({{eQLxOptions::EmbedInDocument, true}, {eQLxOptions::SaveToDisk, true}});
    TranslationReporter reporter(kInput, 3, &options);
    std::map<std::wstring, QLxTransErrorList> lists = Messages(true);
    lists[kInput].AddDebug(("kernel says <<" + Utf8Of(u.c) + ">> here").c_str(), "Dbg1");
    YKxSceneDoc* target = doc;
    const Outcome out = Observe(reporter.GetTranslationReport(target, false, {}, lists, nullptr, false, false,
                                                              nullptr, false, nullptr, false, false, false,
                                                              nullptr, nullptr));
    EXPECT_EQ(out.reportFiles, std::vector<std::string>{"Parts/Bolt.htm"});
    EXPECT_EQ(out.returned, L"A:\\Parts\\Bolt.htm");
    EXPECT_EQ(out.embedded, std::vector<std::wstring>{L"Bolt.htm"});
    EXPECT_EQ(out.opened.size(), ++runs);
    runs = out.opened.size();
    if (out.reportFiles.empty()) continue;
    const std::string shown = std::string("kernel says &lt;&lt;") + kReplacementUtf8 + "&gt;&gt; here";
    EXPECT_NE(scratch.Read("Parts/Bolt.htm").find(shown), std::string::npos) << shown;
  }
}

}  // namespace
