// A whole reporter run: whether a report is made, embedded, opened, kept or
// deleted; the units text; reporters sharing one report and their events.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/standin/Controls.h"
#include "platform/standin/KnControls.h"
#include "platform/yk/YKxUnitsSystem.h"
#include "platform/zep/EventHistoryListener.h"
#include "platform/zep/ExceptionEvent.h"
#include "platform/zep/FileException.h"
#include "platform/zep/TranslationEndEvent.h"
#include "platform/zox/ZOx.h"
#include "ReporterFixture.h"
#include "ReportTestAccess.h"

// Reads a reporter's unit text and its pointer to the shared report. It stands outside the unnamed
// namespace, where a friend declaration can name it.
struct TranslationReporterTestAccess {
  static std::wstring GetUnitString(const TranslationReporter& r, YKxSceneDoc* doc) { return r.GetUnitString(doc); }
  static QLxTransReportBase* Report(const TranslationReporter& r) { return r.m_report; }
};

namespace {

using Opt = eQLxOptions;
using Files = std::vector<std::string>;
using Names = std::vector<std::wstring>;

constexpr const wchar_t* kSaved = L"A:\\Parts\\Bolt.htm";
// Where the report is written when it is wanted for embedding but not for saving.
constexpr const wchar_t* kTemporary = L"A:\\Temp\\Bolt.htm";
const Names kEmbedded{L"Bolt.htm"};

using Reporter = ReporterFixture;

// The last three all run with replaying set. They differ in what the transcript manager tells: a
// build number up to the limit, one above it, or no manager to ask.
enum Replay { kNotReplaying, kOldTranscript, kNewTranscript, kNoTranscriptManager };

// One row of the outcome table. Rows fill the fields by position, so a new field in the middle
// shifts the values of the existing rows.
struct OutcomeCase {
  const char* what;
  bool embed, save, error;
  bool prompting = true;
  Replay replay = kNotReplaying;
  bool variantX = true;
  // Name of the host or platform call that is made to fail once during the run; null lets the run
  // go through undisturbed.
  const char* failRequest = nullptr;
  // expected
  std::wstring returned;
  // Relative to the scratch folder that stands for drive A, so A:\Parts\Bolt.htm appears as
  // Parts/Bolt.htm.
  Files left;
  Names embedded;
  Names opened;
};

// googletest finds this by the type's namespace and prints the row's description when a test
// fails, instead of the raw bytes of the struct.
void PrintTo(const OutcomeCase& c, std::ostream* os) { *os << c.what; }

// The returned path is empty exactly when no file is left. A file in Temp is deleted once it is
// embedded, unless the shell was asked to open it or the embedding failed and it is the only copy.
// Opening takes an error, an embedded report, prompting and a run that is not a replay: the row
// that is saved only has an error and still opens nothing.
const OutcomeCase kOutcomes[] = {
    {"no report wanted", false, false, true, true, kNotReplaying, true, nullptr, L"", {}, {}, {}},
    {"embedded only: the file goes", true, false, false, true, kNotReplaying, true, nullptr, L"", {}, kEmbedded, {}},
    {"embedded and saved", true, true, false, true, kNotReplaying, true, nullptr, kSaved, {"Parts/Bolt.htm"},
     kEmbedded, {}},
    {"saved only", false, true, true, true, kNotReplaying, true, nullptr, kSaved, {"Parts/Bolt.htm"}, {}, {}},
    {"an error: embedded, opened and kept", true, false, true, true, kNotReplaying, true, nullptr, kTemporary,
     {"Temp/Bolt.htm"}, kEmbedded, {kTemporary}},
    {"an error without prompting: not opened, deleted", true, false, true, false, kNotReplaying, true, nullptr,
     L"", {}, kEmbedded, {}},
    {"replaying a transcript older than reports", true, false, true, true, kOldTranscript, true, nullptr, L"", {},
     {}, {}},
    {"replaying a newer transcript: embedded, not opened", true, false, true, true, kNewTranscript, true, nullptr,
     L"", {}, kEmbedded, {}},
    {"replaying without a transcript manager", true, true, false, true, kNoTranscriptManager, true, nullptr,
     kSaved, {"Parts/Bolt.htm"}, {}, {}},
    {"another host variant never embeds", true, false, true, false, kNotReplaying, false, nullptr, L"", {}, {}, {}},
    {"a failed embedding keeps the only copy", true, false, false, true, kNotReplaying, true,
     "YKxCreateCntrItemRequest", kTemporary, {"Temp/Bolt.htm"}, {}, {}},
    {"a report that cannot be saved", true, true, true, true, kNotReplaying, true, "IXSLProcessor::transform", L"",
     {}, {}, {}},
};

class ReportOutcome : public ReporterFixture, public ::testing::WithParamInterface<OutcomeCase> {};

TEST_P(ReportOutcome, TheOptionsTheRunAndTheHostDecideWhatHappensToTheReport) {
  const OutcomeCase& c = GetParam();
  standin::SetPromptingEnabled(c.prompting);
  standin::SetVarnholtX(c.variantX);
  // The two build numbers are neighbours and fix the limit: 110182000 still counts as older than
  // reports, 110182001 does not.
  if (c.replay == kOldTranscript) standin::SetReplayTranscriptBuildNumber(110182000);
  if (c.replay == kNewTranscript) standin::SetReplayTranscriptBuildNumber(110182001);
  if (c.replay == kNoTranscriptManager) standin::SetTranscriptMgrAvailable(false);
  if (c.failRequest) standin::FailNext(c.failRequest);
  TestOptionsManager options({{Opt::EmbedInDocument, c.embed}, {Opt::SaveToDisk, c.save}});
  // Replaying is passed as true for the missing manager as well, which is why that row saves its
  // report but does not embed it.
  const Outcome out = Run(options, c.error, c.replay != kNotReplaying);
  EXPECT_EQ(out.returned, c.returned);
  EXPECT_EQ(out.reportFiles, c.left);
  EXPECT_EQ(out.embedded, c.embedded);
  EXPECT_EQ(out.opened, c.opened);
}

// Each row becomes a test of its own with fresh folders and documents. The rows are numbered from
// 0 in the test names, so one inserted in the middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(Reporter, ReportOutcome, ::testing::ValuesIn(kOutcomes));

// What a translator sets on its reporter during the run reaches the saved
// report: the translation type set later replaces the one it was made with, and
// a referenced file's exception heard by the listener lists the file as an
// output of its own in an assembly run, and goes under the document otherwise.
TEST_F(Reporter, TheReportersOwnSetUpReachesTheSavedReport) {
  // Message ids whose texts name the translation type in the report. The reporter is built with
  // type 3, so the first text would appear if the later type 14 did not take effect.
  constexpr DWORD kTypeMadeWith = 0x604A01F4;  // type 3
  constexpr DWORD kTypeSetLater = 0x604A0259;  // type 14
  struct Case {
    const char* what;
    bool assembly;
    bool fileListed;
  } cases[] = {
      {"assembly run", true, true},
      {"part run", false, false},
  };
  YKxSceneDoc* assembly = standin::NewAssemblyDoc(L"A:\\Parts\\Frame.vha");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Both rows write the same path. A file left by the first row could otherwise pass for the
    // result of the second.
    RemoveReports();
    TestOptionsManager options({{Opt::EmbedInDocument, false}, {Opt::SaveToDisk, true}});
    ZEP::EventHistoryListener listener;
    const ZEP::ExceptionEvent heard(ZEP::FileException(static_cast<ZEP::FileException::FileErrorCodeEnum>(4),
                                                       u"D:\\In\\Washer.stp", ZEP::kComponentRoleProducer));
    listener.OnEvent(&heard);
    TranslationReporter reporter(kInput, 3, &options);
    reporter.SetAssemblyFlag(c.assembly);
    reporter.SetEventHistoryListener(&listener);
    reporter.SetTranslationType(14);
    // Both rows translate into the assembly document, so the flag set above is the only thing that
    // decides whether Washer.stp is listed.
    YKxSceneDoc* target = assembly;
    ASSERT_EQ(reporter.GetTranslationReport(target, false, {}, Messages(false), nullptr, false, false, nullptr,
                                            false, nullptr, false, false, false, nullptr, nullptr),
              kSaved);
    const std::string html = scratch.Read("Parts/Bolt.htm");
    EXPECT_NE(html.find(standin::detail::Narrow(ZOx::LoadZOxMessage(kTypeSetLater))), std::string::npos);
    EXPECT_EQ(html.find(standin::detail::Narrow(ZOx::LoadZOxMessage(kTypeMadeWith))), std::string::npos);
    EXPECT_EQ(html.find("Washer.stp") != std::string::npos, c.fileListed);
  }
}

// With saving on, the saved file serves as source of the embedded item and as the file the shell
// opens, so no copy in Temp is involved.
TEST_F(Reporter, TheEmbeddedItemIsTheWholeReportAndTheShellOpensIt) {
  TestOptionsManager options({{Opt::EmbedInDocument, true}, {Opt::SaveToDisk, true}});
  const Outcome out = Run(options, true);
  ASSERT_EQ(out.returned, kSaved);
  const std::vector<standin::EmbeddedItem> items = standin::EmbeddedItems(doc);
  // Stops here if the item is missing, since the checks below index the first one.
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].type, 2);
  EXPECT_EQ(items[0].sourcePath, kSaved);
  // Equal bytes mean the report was complete when it was embedded; anything written to the file
  // afterwards would be missing from the item.
  EXPECT_EQ(std::string(items[0].bytes.begin(), items[0].bytes.end()), scratch.Read("Parts/Bolt.htm"));
  ASSERT_EQ(standin::ShellExecuteCalls().size(), 1u);
  const standin::ShellExecuteCall& call = standin::ShellExecuteCalls()[0];
  EXPECT_EQ(call.verb, L"Open");
  EXPECT_EQ(call.file, kSaved);
  EXPECT_EQ(call.parameters, L"");
  EXPECT_EQ(call.directory, L"");
  EXPECT_EQ(call.show, 5);
}

// The runs differ on purpose: the first reports a warning only, the second an error too. The byte
// comparison can therefore tell a replaced item from one that was kept.
TEST_F(Reporter, ASecondTranslationReplacesTheReportItEmbeddedBefore) {
  standin::AddEmbeddedItem(doc, L"Notes.txt", {1, 2, 3});
  TestOptionsManager options({{Opt::EmbedInDocument, true}, {Opt::SaveToDisk, true}});
  Run(options, false);
  const Outcome second = Run(options, true);
  // Observe lists what the document holds after both runs, so a single Bolt.htm shows that the old
  // item went, and Notes.txt that unrelated items stay.
  EXPECT_EQ(second.embedded, (Names{L"Notes.txt", L"Bolt.htm"}));
  const std::vector<unsigned char> bytes = standin::EmbeddedItems(doc)[1].bytes;
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), scratch.Read("Parts/Bolt.htm"));
}

// The search tries the plain name first, then 2, 3 and so on, and stops at the first one free.
// With the plain name and 2 taken it gives 3; with only 2 taken the plain name is still free. Case
// and trailing blanks count as differences.
TEST_F(Reporter, AnUnnamedReportGetsTheFirstItemNameNotTaken) {
  struct Case {
    const char* what;
    Names embedded, linked;
    std::wstring name;
  } cases[] = {
      {"none there", {}, {}, L"Translation Report"},
      {"the base taken", {L"Translation Report"}, {}, L"Translation Report 2"},
      {"2 taken too", {L"Translation Report 2", L"Translation Report"}, {}, L"Translation Report 3"},
      {"only 2 taken", {L"Translation Report 2"}, {}, L"Translation Report"},
      {"names compare exactly", {L"translation report", L"Translation Report "}, {}, L"Translation Report"},
      {"linked entries are not embedded items", {}, {L"Translation Report"}, L"Translation Report"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new document for each row, so that names added for one row are not taken in the next.
    YKxSceneDoc* target = standin::NewPartDoc(L"A:\\Parts\\Other.vhp");
    for (const std::wstring& name : c.embedded) standin::AddEmbeddedItem(target, name);
    for (const std::wstring& name : c.linked) standin::AddLinkedOleEntry(target, name);
    EXPECT_EQ(QLxTransReportBaseTestAccess::MakeUniqueItemName(target).str(), c.name);
  }
}

TEST_F(Reporter, ALibraryDocumentHasItsReportEmbeddedInTheSecondDocument) {
  standin::MapLibrary(L"Parts", L"A:\\Parts");
  // The document now has a library address in place of a drive path, and the mapping above ties
  // that library to the folder on drive A.
  standin::SetPathName(doc, L"lib://Parts/Bolt.vhp");
  YKxSceneDoc* second = standin::NewPartDoc(L"A:\\Parts\\Assembly.vha");
  TestOptionsManager options({{Opt::EmbedInDocument, true}, {Opt::SaveToDisk, true}});
  const Outcome out = Run(options, false, false, second);
  EXPECT_EQ(out.embedded, Names{});
  // Observe looks at the first document only, so the second one is asked directly.
  ASSERT_EQ(standin::EmbeddedItems(second).size(), 1u);
  EXPECT_EQ(standin::EmbeddedItems(second)[0].name, L"Bolt.htm");
}

TEST_F(Reporter, NothingIsGatheredOrWrittenWithoutADocument) {
  TestOptionsManager options({{Opt::EmbedInDocument, true}, {Opt::SaveToDisk, true}});
  TranslationReporter reporter(kInput, 3, &options);
  // Shows that a report exists, so the empty result below comes from the missing document and not
  // from a missing report.
  ASSERT_NE(TranslationReporterTestAccess::Report(reporter), nullptr);
  YKxSceneDoc* none = nullptr;
  EXPECT_EQ(reporter.GetTranslationReport(none, false, {}, Messages(true), nullptr, false, false, nullptr, false,
                                          nullptr, false, false, false, nullptr, nullptr),
            L"");
  // Called for its scan of the scratch folder; the text passed in is only handed through.
  EXPECT_EQ(Observe(L"").reportFiles, Files{});
}

// The run copies the properties into the Input part of the report tree, which is read here while
// the reporter still keeps the report alive. The units do not come from the properties but from
// the ImportUnit option, where 2 reads as Inch.
TEST_F(Reporter, TheInputTextsComeFromTheTranslatorsProperties) {
  TestOptionsManager options({{Opt::EmbedInDocument, false}, {Opt::SaveToDisk, true}, {Opt::ImportUnit, LONG(2)}});
  TranslationReporter reporter(kInput, 3, &options);
  // The angle brackets check that the tree keeps the text as given, without turning it into markup
  // or escaped characters.
  const PropertiesForTransReport properties{L"Ada", L"Sender <CAD>", 4242};
  YKxSceneDoc* target = doc;
  ASSERT_EQ(reporter.GetTranslationReport(target, false, {}, Messages(false), &properties, false, false, nullptr,
                                          false, nullptr, false, false, false, nullptr, nullptr),
            kSaved);
  const NQxXmlElement& input = QLxTransReportBaseTestAccess::Input(*TranslationReporterTestAccess::Report(reporter));
  EXPECT_EQ((*input.find(L"Author"))[L""].as_str(), L"Ada");
  EXPECT_EQ((*input.find(L"SendingSystem"))[L""].as_str(), L"Sender <CAD>");
  EXPECT_EQ((*input.find(L"Units"))[L""].as_str(), L"Inch");
  EXPECT_EQ((*input.find(L"TriangleNumber"))[L""].as_str(), L"4242");
}

// Options 0 and 1 defer to the document, as does any value while inserting: 3 with a document in
// inches gives Inch. Other values name the unit themselves, and 9 is outside the range and gives
// no text.
TEST_F(Reporter, TheUnitsTextFollowsTheOptionOrTheDocument) {
  struct Case {
    const char* what;
    LONG importUnit;
    bool insertImport;
    // Kind and scale. For kind 3002 the scale picks the unit, 0.001 for millimetres, 0.01 for
    // centimetres and 1.0 for metres; in the rows for other kinds the kind alone decides. An empty
    // optional is a document without a length unit.
    std::optional<YKxUnit> length;
    std::wstring text;
  } cases[] = {
      {"document in millimetres", 0, false, YKxUnit{3002, 0.001}, L"Millimeter"},
      {"document in metres", 1, false, YKxUnit{3002, 1.0}, L"Meter"},
      {"document in centimetres", 0, false, YKxUnit{3002, 0.01}, L"Centimeter"},
      {"another metric scale leaves the option's value", 0, false, YKxUnit{3002, 0.5}, L""},
      {"micrometres", 0, false, YKxUnit{3003, 1.0}, L"Micrometer"},
      {"inches", 0, false, YKxUnit{3004, 1.0}, L"Inch"},
      {"feet", 0, false, YKxUnit{3005, 1.0}, L"Foot"},
      {"an unknown kind reads as millimetres", 0, false, YKxUnit{4711, 1.0}, L"Millimeter"},
      {"no length unit", 0, false, std::nullopt, L""},
      {"the option names the unit", 4, false, YKxUnit{3004, 1.0}, L"Centimeter"},
      {"inserting takes the document's unit", 3, true, YKxUnit{3004, 1.0}, L"Inch"},
      {"an option value out of range", 9, false, YKxUnit{3004, 1.0}, L""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestOptionsManager options({{Opt::SaveToDisk, true}, {Opt::ImportUnit, c.importUnit}},
                               {{Opt::InsertImport, c.insertImport}});
    // The rows share one document, so each must set its units before the text is asked for.
    standin::SetUnitsSystem(doc, YKxUnitsSystem(c.length, std::nullopt));
    TranslationReporter reporter(kInput, 3, &options);
    EXPECT_EQ(TranslationReporterTestAccess::GetUnitString(reporter, doc), c.text);
  }
}

TEST_F(Reporter, ReportersSharingTheReportDestroyItOnceAndDeleteEachEventOnce) {
  TestOptionsManager options({{Opt::SaveToDisk, true}});
  auto first = std::make_unique<TranslationReporter>(kInput, 3, &options);
  QLxTransReportBase* report = TranslationReporterTestAccess::Report(*first);
  ASSERT_NE(report, nullptr);
  // Listed twice in the first call and again in the second. The reporters own the events they are
  // given, so the test deletes none and must not use this pointer once they are gone.
  auto* kept = new ZEP::TranslationEndEvent(true);
  first->SetZEPEvents({new ZEP::TranslationEndEvent(true), kept, kept});
  // The new list replaces the old one, but an event found in both has to survive the change.
  first->SetZEPEvents({kept, new ZEP::TranslationEndEvent(true)});  // the first event is let go

  // The copy shares the report and the events of the first reporter, so neither may be deleted
  // while the copy lives.
  auto copy = std::make_unique<TranslationReporter>(*first);
  // A different input file still gets the existing report, since there is one for the whole
  // process.
  TranslationReporter other(L"D:\\In\\Other.stp", 3, &options);
  EXPECT_EQ(TranslationReporterTestAccess::Report(other), report);
  first.reset();
  EXPECT_EQ(QLxTransReportSingleton::m_pOnlyTranslationReport, report);
  copy.reset();
  EXPECT_EQ(QLxTransReportSingleton::m_pOnlyTranslationReport, report);
  // The survivor still writes the shared report.
  YKxSceneDoc* target = doc;
  // The file is named after the input of the reporter that writes it, not after Bolt.stp, for
  // which the report was first made.
  EXPECT_EQ(other.GetTranslationReport(target, false, {}, Messages(false), nullptr, false, false, nullptr, false,
                                       nullptr, false, false, false, nullptr, nullptr),
            L"A:\\Parts\\Other.htm");
}

// The report has to go when its last holder goes. The assignment joins two reporters that already
// share it and must leave the number of holders unchanged: one counted too many would keep the
// report alive after the block.
TEST_F(Reporter, TheLastReporterDestroysTheReport) {
  TestOptionsManager options({{Opt::SaveToDisk, true}});
  {
    TranslationReporter reporter(kInput, 3, &options);
    TranslationReporter copy(reporter);
    copy = reporter;
  }
  // Checked after the inner block, whose end destroys both reporters; the options are declared
  // outside it and outlive them.
  EXPECT_EQ(QLxTransReportSingleton::m_pOnlyTranslationReport, nullptr);
}

}  // namespace
