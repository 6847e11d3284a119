// The reporter under the environment read once per process: the override
// "TRANS_REPORT_OPTION_LOCAL" and the hidden report of diagnostics runs. Each
// suite runs in a process of its own with its variables (Switches.cmake).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report/ReporterFixture.h"
#include "services/QLxCommonUtils.h"

namespace {

using Opt = eQLxOptions;
using Files = std::vector<std::string>;
using Names = std::vector<std::wstring>;

// One row of expectations: the two report options going in, then what must come out. In these
// cases an empty `returned` goes with an empty `left`, even when the report was embedded before
// its file was deleted.
struct Case {
  const char* what;
  bool embed, save;
  std::wstring returned;
  Files left;
  Names embedded;
};

class ReporterSwitches : public ReporterFixture {
 protected:
  void Check(const Case& c) {
    SCOPED_TRACE(c.what);
    // Cases in one test share the disk: the first in ReportOptionSaveOnly leaves Parts/Bolt.htm,
    // which must be gone when the second expects no file.
    RemoveReports();
    TestOptionsManager options({{Opt::EmbedInDocument, c.embed}, {Opt::SaveToDisk, c.save}});
    const Outcome out = Run(options, false);
    EXPECT_EQ(out.returned, c.returned);
    EXPECT_EQ(out.reportFiles, c.left);
    EXPECT_EQ(out.embedded, c.embedded);
  }
};

using ReportOptionKeep = ReporterSwitches;
TEST_F(ReportOptionKeep, AReportIsMadeEmbeddedAndKeptWhateverTheOptions) {
  EXPECT_EQ(QLxCommonUtils::CheckEnvTransReportOption(), QLxCommonUtils::kTransReportAlwaysKeep);
  Check({"both options off", false, false, L"A:\\Temp\\Bolt.htm", {"Temp/Bolt.htm"}, {}});
  // Embedding still follows its option under this override; only the file in Temp is kept
  // regardless, with saving off.
  Check({"embedding on", true, false, L"A:\\Temp\\Bolt.htm", {"Temp/Bolt.htm"}, {L"Bolt.htm"}});
}

using ReportOptionSaveOnly = ReporterSwitches;
TEST_F(ReportOptionSaveOnly, AReportIsMadeOnlyWhenSavingAndNeverEmbedded) {
  EXPECT_EQ(QLxCommonUtils::CheckEnvTransReportOption(), QLxCommonUtils::kTransReportSaveOnly);
  Check({"saving and embedding", true, true, L"A:\\Parts\\Bolt.htm", {"Parts/Bolt.htm"}, {}});
  // With saving off nothing is made, so the embedding option alone has no effect here.
  Check({"embedding only: no report", true, false, L"", {}, {}});
}

using ReportOptionNotSet = ReporterSwitches;
TEST_F(ReportOptionNotSet, TheOptionsDecide) {
  EXPECT_EQ(QLxCommonUtils::CheckEnvTransReportOption(), QLxCommonUtils::kTransReportByOptions);
  Check({"both options off: no report", false, false, L"", {}, {}});
  // The file is only a means to embed: the document gets Bolt.htm, while no path is returned and
  // no file stays.
  Check({"embedding only: embedded, then deleted", true, false, L"", {}, {L"Bolt.htm"}});
}

using ReportHidden = ReporterSwitches;
TEST_F(ReportHidden, TheReportIsNotEmbedded) {
  Check({"embedding only: not embedded, deleted", true, false, L"", {}, {}});
  // Hiding suppresses the embedding alone; the saved file and its returned path are as usual.
  Check({"saving too: kept", true, true, L"A:\\Parts\\Bolt.htm", {"Parts/Bolt.htm"}, {}});
}

using ReportNotHidden = ReporterSwitches;
TEST_F(ReportNotHidden, TheReportIsEmbedded) {
  Check({"embedding only", true, false, L"", {}, {L"Bolt.htm"}});
}

}  // namespace
