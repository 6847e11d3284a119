// A character that XML cannot carry, in any text that enters the report's tree,
// shows as U+FFFD; the report is still written, embedded and opened.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/zep/ExceptionEvent.h"
#include "platform/zep/FileException.h"
#include "report/PropertiesForTransReport.h"
#include "report/QLxValidationPropertiesReporter.h"
#include "ReporterFixture.h"
#include "ReportTestAccess.h"
#include "XmlUnsafeCharacters.h"

namespace {

using Opt = eQLxOptions;

// The texts of one run; a test puts the character into one of them.
struct RunTexts {
  // The defaults are harmless, so a run differs from a plain one in a single field. When the input
  // path is the one changed, the character goes into the folder part; the base name stays Bolt,
  // and every run can expect Bolt.htm.
  std::wstring input = L"D:\\In\\Bolt.stp";
  std::wstring missingFile = L"D:\\Ref\\Washer.stp";
  std::string entityId = "Face4";
  std::wstring author = L"R. Quist";
  std::wstring sendingSystem = L"KernelX 5";
  std::wstring migrationWarning = L"Thread M8 dropped";
  std::wstring validationPath = L"Body1";
};

struct Text {
  const char* what;
  bool eightBit;  // held as 8-bit text on its way
  // Puts "<before><c><after>" into the text; the page must then show
  // before + U+FFFD + after.
  void (*put)(RunTexts&, const std::wstring&);
  // Only the text right next to the character is needed, not the whole value: for the missing file
  // that is "Wa" and "sher.stp", without the folder.
  const char* before;
  const char* after;
};

const Text kTexts[] = {
    {"input path", false, [](RunTexts& t, const std::wstring& s) { t.input = L"D:\\In" + s + L"\\Bolt.stp"; },
     "D:\\In", "\\Bolt.stp"},
    {"missing referenced file", false,
     [](RunTexts& t, const std::wstring& s) { t.missingFile = L"D:\\Ref\\Wa" + s + L"sher.stp"; }, "Wa",
     "sher.stp"},
    {"entity id", true,
     [](RunTexts& t, const std::wstring& s) {
       t.entityId = "Fa";
       // The entity id is 8-bit text, so each wide character is appended as its UTF-8 bytes.
       for (wchar_t c : s) t.entityId += Utf8Of(c);
       t.entityId += "ce";
     },
     "Fa", "ce"},
    {"author", false, [](RunTexts& t, const std::wstring& s) { t.author = L"R." + s + L"Quist"; }, "R.", "Quist"},
    {"sending system", false, [](RunTexts& t, const std::wstring& s) { t.sendingSystem = L"Kernel" + s + L"X"; },
     "Kernel", "X"},
    {"migration warning", false,
     [](RunTexts& t, const std::wstring& s) { t.migrationWarning = L"Thread" + s + L"dropped"; }, "Thread",
     "dropped"},
    {"validation path", false, [](RunTexts& t, const std::wstring& s) { t.validationPath = L"Body" + s + L"1"; },
     "Body", "1"},
};

class ReportUnsafeCharacters : public ReporterFixture {
 protected:
  // One whole translation with these texts, the report embedded and kept.
  Outcome RunWith(const RunTexts& t) {
    // Both options are on because the test looks for the file on disk and for the copy embedded in
    // the document.
    TestOptionsManager options({{Opt::EmbedInDocument, true}, {Opt::SaveToDisk, true}});
    TranslationReporter reporter(t.input, 3, &options);
    reporter.SetZEPEvents({new ZEP::ExceptionEvent(
        ZEP::FileException(ZEP::FileException::kFileNotFound, t.missingFile, ZEP::kComponentRoleProducer))});
    // Keyed by the same text the reporter was given as input, so the two still agree when the
    // character sits in the path.
    std::map<std::wstring, QLxTransErrorList> lists;
    // Handed over as a null-terminated string, so a zero character would cut the id short here.
    lists[t.input].AddWarning(6, t.entityId.c_str());
    lists[t.input].AddError(2, "Body1");
    const PropertiesForTransReport properties{t.author, t.sendingSystem, 10};
    QLxValidationPropertiesReporter validation;
    validation.addVolume(t.validationPath, 2.0, 2.0);
    const std::vector<std::wstring> warnings{t.migrationWarning};
    // A separate pointer, so whatever the call does to its argument, the fixture's doc still
    // points to the same document.
    YKxSceneDoc* target = doc;
    const std::wstring returned =
        reporter.GetTranslationReport(target, false, {}, lists, &properties, false, false, nullptr, false, nullptr,
                                      false, false, false, &validation, &warnings);
    return Observe(returned);
  }
};

TEST_F(ReportUnsafeCharacters, EachShowsAsAReplacementCharacterAndTheReportIsWritten) {
  // Counts the reports opened so far: the list of opened files grows over the whole test, by one
  // for each run.
  std::size_t runs = 0;
  for (const Text& text : kTexts) {
    for (const XmlUnsafeCharacter& u : XmlUnsafeCharacters()) {
      // UTF-8 text cannot hold a surrogate, and U+0000 ends 8-bit text.
      if (text.eightBit && !u.inUtf8) continue;
      SCOPED_TRACE(testing::Message() << text.what << ", " << u.what);
      // Clears the previous run's file, so that a Bolt.htm found afterwards was written by this
      // run.
      RemoveReports();
      RunTexts texts;
      // The angle brackets show that escaping and replacement work together: the author becomes
      // R.<<c>>Quist, and the page must hold R.&lt;&lt;, U+FFFD, then &gt;&gt;Quist.
      text.put(texts, std::wstring(L"<<") + u.c + L">>");
      const Outcome out = RunWith(texts);
      EXPECT_EQ(out.reportFiles, std::vector<std::string>{"Parts/Bolt.htm"});
      EXPECT_EQ(out.returned, L"A:\\Parts\\Bolt.htm");
      EXPECT_EQ(out.embedded, std::vector<std::wstring>{L"Bolt.htm"});  // each run replaces the one before
      EXPECT_EQ(out.opened.size(), ++runs);
      // The checks below read the file and take the last opened entry; with either missing, the
      // run has already failed above and the next one follows.
      if (out.reportFiles.empty() || out.opened.empty()) continue;
      EXPECT_EQ(out.opened.back(), L"A:\\Parts\\Bolt.htm");
      // Takes up the actual count again, so one run that opened too many or too few does not fail
      // all later ones.
      runs = out.opened.size();
      const std::string html = scratch.Read("Parts/Bolt.htm");
      const std::string shown = std::string(text.before) + "&lt;&lt;" + kReplacementUtf8 + "&gt;&gt;" + text.after;
      EXPECT_NE(html.find(shown), std::string::npos) << shown;
    }
  }
}

TEST_F(ReportUnsafeCharacters, TabLineFeedAndCarriageReturnAreKept) {
  using Access = QLxTransReportBaseTestAccess;
  QLxTransReportBase report;
  // Tab, line feed and carriage return are the only characters below U+0020 that XML 1.0 allows. A
  // U+FFFD already in the text and a character beyond U+FFFF must pass unchanged as well.
  Access::SetAuthor(report, L"a\tb\nc\rd\uFFFD\U0001F600");
  // Read from the tree itself, before any page is written, so this shows what entering the tree
  // does to the text.
  EXPECT_EQ(Access::Input(report).find(L"Author")->value().as_str(), L"a\tb\nc\rd\uFFFD\U0001F600");
}

}  // namespace
