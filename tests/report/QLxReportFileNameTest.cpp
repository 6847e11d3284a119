// The HTML report is named after the last component of the translated file's
// name, so it lands in the folder chosen for it whatever the name holds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ReporterFixture.h"

namespace {

using Opt = eQLxOptions;

class ReportFileName : public ReporterFixture {};

TEST_F(ReportFileName, IsTheLastComponentOfTheTranslatedFilesName) {
  struct Case {
    std::wstring input;
    std::string name;  // of the report, in the folder chosen for it
  } cases[] = {
      {L"D:\\In\\Plain.stp", "Plain.htm"},
      {L"D:\\In\\sub/../../Escaped.stp", "Escaped.htm"},
      {L"D:/In/../../Slashed.stp", "Slashed.htm"},
      {L"D:..\\..\\Up.stp", "Up.htm"},
      {L"D:Drive.stp", "Drive.htm"},
      {L"D:\\In\\sub/..", "Bolt.htm"},  // no name: the document's title
      {L"D:\\In\\.", "Bolt.htm"},
      {L"D:\\In\\..", "Bolt.htm"},
  };
  // Kept on disk beside the document, or (an error, not saved) in the
  // temporary folder and opened for the user.
  struct Where {
    bool save;
    const char* folder;
    std::wstring windowsFolder;
  } wheres[] = {{true, "Parts/", L"A:\\Parts\\"}, {false, "Temp/", L"A:\\Temp\\"}};
  for (const Where& where : wheres) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << "folder " << where.folder << ", input \"" << ZEP::UTF8String(c.input).str()
                                      << "\"");
      RemoveReports();
      TestOptionsManager options({{Opt::EmbedInDocument, true}, {Opt::SaveToDisk, where.save}});
      TranslationReporter reporter(c.input, 3, &options);
      YKxSceneDoc* target = doc;
      const std::wstring returned =
          reporter.GetTranslationReport(target, false, {}, Messages(true), nullptr, false, false, nullptr, false,
                                        nullptr, false, false, false, nullptr, nullptr);
      const Outcome out = Observe(returned);
      EXPECT_EQ(out.reportFiles, std::vector<std::string>{where.folder + c.name});
      EXPECT_EQ(out.returned, where.windowsFolder + std::wstring(c.name.begin(), c.name.end()));
      QLxTransReportSingleton::Destroy();
    }
  }
}

}  // namespace
