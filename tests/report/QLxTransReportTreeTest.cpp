// The report tree: element and attribute names and order of a whole run, the
// texts by message id, the option texts, output files and messages by key.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <list>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "platform/standin/WinControls.h"
#include "platform/standin/YkControls.h"
#include "platform/standin/ZoxControls.h"
#include "platform/zox/ZOx.h"
#include "ReportFixture.h"
#include "support/TestOptionsManager.h"
#include "ReportTestAccess.h"
#include "report/TranslationReporterDiagnostics.h"
#include "services/QLxQBLConverterResult.h"

namespace {

using Access = QLxTransReportBaseTestAccess;
using Report = QLxTransReportBase;
using Severity = QLxErrorClass::errorSeverity;
using Opt = eQLxOptions;

// The cast takes plain numbers, so a test can also pass severities that have no text of their own,
// such as 7. The converter result is handed back by value as the message type the report accepts.
QLxBaseMsg kernel(int severity, int code, const char* entity) {
  return QLxQBLConverterResult(static_cast<Severity>(severity), code, entity);
}

// Markup with the blanks between tags dropped, as the tree writes it.
std::wstring compact(const std::wstring& markup) {
  // At least one blank between ">" and "<" is needed for a match, so "<A>\n  <B>" becomes "<A><B>"
  // while blanks inside a text such as "Hole feature moved" stay. A value made of nothing but
  // blanks would be dropped too.
  return std::regex_replace(markup, std::wregex(L">\\s+<"), L"><");
}

// The file is looked up beside this source file, so the working directory does not matter. Loading
// the markup and writing it out again puts the expected text through the same writer as the
// report's tree, so differences in quoting or escaping in the file do not count.
std::wstring fixture(const char* name) {
  std::ifstream in(std::filesystem::path(__FILE__).parent_path() / "fixtures" / name, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  const std::string ascii = bytes.str();
  NQxXmlElement element;
  // Each byte is widened to one wide character, which is right for plain ASCII alone: a fixture
  // with other characters has to spell them as character references. A non-fatal check is used
  // because the fatal ones cannot stand in a function that returns a value.
  EXPECT_TRUE(element.loadXml(std::wstring(ascii.begin(), ascii.end()))) << name;
  return compact(element.xml());
}

// An absent child gives "(none)" and an empty one gives "", so a comparison tells the two apart.
std::wstring childText(const NQxXmlElement& parent, const wchar_t* name) {
  auto child = parent.find(name);
  return child == parent.end() ? L"(none)" : child->value().as_str();
}

using ReportTree = ReportFixture;

// The calls follow the order of a translation: input files, messages by output path, output files,
// then the Input texts and EndReport. The tree is compared as one string, so any change of name,
// order or text in it needs a matching change in the fixture.
TEST_F(ReportTree, AWholeRunGivesTheTreeOfTheFixture) {
  // With diagnostics on, the debug message "Dbg1" can be shown as well, and the tree would no
  // longer match the fixture.
  ASSERT_FALSE(IsDiagnosticsEnabled()) << "run without VarnholtDiagnostics";
  TestOptionsManager options({{Opt::ImportSolid, true},
                              {Opt::ImportSurface, false},
                              {Opt::ImportMeshes, true},
                              {Opt::ImportGraphicalPMI, true},
                              {Opt::ImportWire, false},
                              {Opt::ImportKELB, false},
                              {Opt::CreateSurfIndex, LONG(3)},
                              {Opt::TessellationDetailIndex, LONG(1)},
                              {Opt::ImportColor, true},
                              {Opt::ImportColorIndex, LONG(0)},
                              {Opt::SplitGroup, false}});
  Report report(&options);
  report.SetTranslationFile(L"D:\\In\\Bracket.stp", Report::ETranslationType(3));
  report.SetTranslationFile(L"D:\\In\\Bracket-2.stp", Report::ETranslationType(5));
  // This comes after both input files already have types 3 and 5, so the fixture also pins what a
  // later type does to the files recorded before it.
  report.SetTranslationType(Report::ETranslationType(14));

  // The list mixes texts for severities 1, 2 and 3, the numbers 0 and 7 without a severity text,
  // and two messages that must stay out of the tree: severity 4 and the debug message.
  report.AddTranslationResults(L"D:\\Out\\Bracket.vhp",
                               {kernel(1, 2, "Body1"), kernel(2, 6, "Face4"), kernel(3, 7, "Edge9"),
                                kernel(4, 2, "Hidden1"), QLxBaseMsg("debug text", "Dbg1"), kernel(0, 5, "Curve2"),
                                kernel(7, 5, "Curve3"), kernel(2, 3, "Shell1")});
  report.AddTranslationResults(L"D:\\Out\\Plate.vha", {kernel(2, 6, "Face1")});
  // No output file is set for this path, so its message must not appear in the tree.
  report.AddTranslationResults(L"D:\\Out\\Orphan.vhp", {kernel(1, 2, "Body9")});
  // The second argument is the key that joins a file to its messages, so it has to equal the path
  // given to AddTranslationResults. The messages came first here, so the report has to hold them
  // until the file is known. "Sheet" is the opposite case, a file with no messages.
  report.SetOutputFile(L"Bracket", L"D:\\Out\\Bracket.vhp", Report::kPartOutput);
  report.SetOutputFile(L"Plate", L"D:\\Out\\Plate.vha", Report::kAssemblyOutput);
  report.SetOutputFile(L"Sheet", L"D:\\Out\\Sheet.vdw", Report::kDrawingOutput);

  Access::SaveDateAndTime(report);
  Access::RecordImportOptions(report, true, false, true, false, true, true, true);
  Access::SetSendingSystem(report, L"KernelX 5");
  Access::SetUnits(report, L"Millimeter");
  Access::SetAuthor(report, L"");
  Access::SetTriangleNumber(report, 15000);
  // The angle brackets in "Thread <M8> dropped" check that a warning is escaped as text and does
  // not turn into an element.
  const std::vector<std::wstring> warnings = {L"Hole feature moved", L"Thread <M8> dropped"};
  Access::SetMigrationWarnings(report, &warnings);
  // An element built by the caller, with both an attribute and a text, must arrive in Input whole.
  NQxXmlElement note(L"Note");
  note[L"source"] = L"translator";
  note.text(L"extra");
  Access::AddElementToInput(report, note);

  // The fixture freezes the clock, so this is the one step of time in the run: 1499 ticks since
  // the report was built.
  standin::AdvanceClock(1499);
  // No report folder was chosen and no template is installed: the tree is
  // complete, nothing is written and the path stays empty.
  EXPECT_FALSE(Access::EndReport(report));
  EXPECT_EQ(report.GetHTMLReportFilename(), L"");
  // The severity 1 messages set this mark while they were added, and it does not depend on a
  // report being written.
  EXPECT_TRUE(Access::HaveTranalationError(report));

  EXPECT_EQ(Access::Root(report).xml(), fixture("ReportTree.xml"));
}

// One number is tried as a severity, as a translation type and as an output kind. The texts are
// compared through their ids, so the test does not depend on their wording.
TEST_F(ReportTree, TextsComeFromTheirMessageIds) {
  struct Case {
    int value;
    DWORD severityId, translationTypeId, outputKindId;
  };
  // 0x604A022C is the fallback for a number without a text of its own. Row 3 shows the columns
  // parting: it is a known severity (0x604A0221) and a known translation type (0x604A01F4), but
  // output kinds have texts for 0, 1 and 2, so the kind falls back.
  const Case cases[] = {
      {-1, 0x604A022C, 0x604A022C, 0x604A022C}, {0, 0x604A022C, 0x604A022C, 0x604A01E1},
      {1, 0x604A0229, 0x604A01F2, 0x604A01E2},  {2, 0x604A022A, 0x604A01F3, 0x604A01E3},
      {3, 0x604A0221, 0x604A01F4, 0x604A022C},  {4, 0x604A01DE, 0x604A01F5, 0x604A022C},
      {5, 0x604A022B, 0x604A01F6, 0x604A022C},  {6, 0x604A022C, 0x604A01F7, 0x604A022C},
      {13, 0x604A022C, 0x604A01FE, 0x604A022C}, {14, 0x604A022C, 0x604A0259, 0x604A022C},
      {15, 0x604A022C, 0x604A0264, 0x604A022C}, {16, 0x604A022C, 0x604A0269, 0x604A022C},
      {17, 0x604A022C, 0x604A026B, 0x604A022C}, {18, 0x604A022C, 0x604A026C, 0x604A022C},
      {19, 0x604A022C, 0x604A0288, 0x604A022C}, {20, 0x604A022C, 0x604A028B, 0x604A022C},
      {21, 0x604A022C, 0x604A028E, 0x604A022C}, {22, 0x604A022C, 0x604A022C, 0x604A022C},
  };
  for (const Case& c : cases) {
    Report report;
    // Severity: the text of a shown message (4 is never shown, so its text is
    // the one the report would give it).
    if (c.value != 4 && c.value != 5) {
      report.AddTranslationResults(L"K", {kernel(c.value, 2, "E")});
      // Source, destination and results key are all "K", which is what lets EndReport put the
      // message under this file.
      report.SetOutputFile(L"K", L"K", Report::EOutputFileType(c.value));
      Access::EndReport(report);
      const NQxXmlElement& output = Access::Output(report);
      // A fatal check, since the lines below dereference the first file.
      ASSERT_EQ(output.size(), 1u);
      auto file = output.begin();
      EXPECT_EQ(childText(*file, L"Type"), ZOx::LoadZOxMessage(c.outputKindId)) << c.value;
      auto result = file->find(L"QblResults")->begin();
      EXPECT_EQ((*result)[L"Severity"].as_str(), ZOx::LoadZOxMessage(c.severityId)) << c.value;
    }
    // For most rows this runs on a report that has already ended. That does no harm, because it
    // reads the Input branch while the checks above read Output.
    report.SetTranslationFile(L"in", Report::ETranslationType(c.value));
    EXPECT_EQ(childText(*Access::Input(report).find(L"File"), L"Type"), ZOx::LoadZOxMessage(c.translationTypeId))
        << c.value;
  }
  // The loop skips the severity text of row 4, so this confirms at least that its id loads a text.
  EXPECT_FALSE(ZOx::LoadZOxMessage(0x604A01DE).empty());
}

// Messages of one list that share a type show that type's text, whichever
// came between them; a type without a text shows none.
TEST_F(ReportTree, EachResultShowsItsOwnMessagesText) {
  // Codes 6, 2 and 7 each occur twice, apart from each other and with different severities: A1 and
  // A4 share 6, A2 and A7 share 2, A3 and A6 share 7. A text carried over from a neighbouring
  // message would show up at once. 9999 is the code without a text.
  const std::list<QLxBaseMsg> messages = {kernel(2, 6, "A1"), kernel(1, 2, "A2"),    kernel(2, 7, "A3"),
                                          kernel(3, 6, "A4"), kernel(2, 9999, "A5"), kernel(1, 7, "A6"),
                                          kernel(2, 2, "A7")};
  Report report;
  report.AddTranslationResults(L"K", messages);
  report.SetOutputFile(L"K", L"K", Report::kPartOutput);
  Access::EndReport(report);
  const NQxXmlElement& output = Access::Output(report);
  ASSERT_EQ(output.size(), 1u);
  const NQxXmlElement& results = *output.begin()->find(L"QblResults");
  // The loop below steps through results and messages side by side, so unequal counts must stop
  // the test before the iterator runs past the end.
  ASSERT_EQ(results.size(), messages.size());
  auto result = results.begin();
  for (const QLxBaseMsg& message : messages) {
    std::wstring expected;
    // The expected text is asked of the message itself, so the test is about the pairing of
    // message and result, not about the wording. For A5 the string stays empty.
    message.GetErrString(expected);
    const std::string entity = message.GetEntityId();
    SCOPED_TRACE(entity);
    EXPECT_EQ((*result)[L"EntityId"].as_str(), std::wstring(entity.begin(), entity.end()));
    EXPECT_EQ(result->value().as_str(), expected);
    ++result;
  }
}

// Each case: options (and environment options) and flags, the child of
// "Options" looked at, and the text it must hold.
struct OptionCase {
  const char* what;
  // Naming an option makes it supported, whatever its value. Leaving it out is a different case
  // from setting it to false: without ImportColor the Color text is "not applicable", with
  // ImportColor false it is 0x604A0254.
  std::vector<TestOptionsManager::Setting> settings;
  std::vector<TestOptionsManager::Setting> environment;
  // These go straight to RecordImportOptions. A false notAssembly stands for an assembly
  // translation, and a false typeKnown makes ImportType "not applicable" even when associative is
  // true.
  bool notAssembly, typeKnown, associative;
  const wchar_t* element;
  std::wstring expected;
};

std::wstring text(DWORD id) { return ZOx::LoadZOxMessage(id); }

// Records one set of options in a fresh report and reads back the one element the case is about.
// The last three flags are true, so TessellationDetail, Color and MeshGroup are present to be
// read.
std::wstring optionText(const OptionCase& c) {
  TestOptionsManager options;
  for (const auto& s : c.settings) options.Set(s.first, s.second);
  for (const auto& s : c.environment) options.SetEnv(s.first, s.second);
  Report report(&options);
  Access::RecordImportOptions(report, c.notAssembly, false, c.typeKnown, c.associative, true, true, true);
  const NQxXmlElement& recorded = *Access::Input(report).find(L"Options");
  // ImportElements holds a list of children and no text of its own, so their values are joined
  // with ";" after each. Order and count are thereby compared too, and a single entry reads
  // "None;".
  if (std::wstring(c.element) != L"ImportElements") return childText(recorded, c.element);
  std::wstring joined;
  for (const NQxXmlElement& e : *recorded.find(L"ImportElements")) joined += e.value().as_str() + L";";
  return joined;
}

TEST_F(ReportTree, OptionsBecomeTheirTexts) {
  const std::wstring na = text(0x604A022F);
  // The rows also fix which option wins. In an assembly translation MetaParts is 0x604A01E2, but
  // with InsertImport in the environment the KELB index decides and index 1 gives 0x604A0260.
  // CreateSurfaceAs follows the same pattern: with KELB on, choice 0 in an assembly translation
  // gives 0x604A01ED instead of its own 0x604A0200, while choice 4 under InsertImport keeps its
  // own text.
  const OptionCase cases[] = {
      // ImportElements: English literals, in the fixed order.
      {"nothing on", {{Opt::ImportSolid, false}}, {}, true, true, false, L"ImportElements", L"None;"},
      {"mesh import replaces the body kinds",
       {{Opt::ImportAsMesh, true}, {Opt::ImportSolid, true}, {Opt::ImportSurface, true}, {Opt::ImportWorkPoint, true}},
       {}, true, true, false, L"ImportElements", L"Meshes;Work Points;"},
      {"every other kind in order",
       {{Opt::ImportAsMesh, false}, {Opt::ImportSurface, true}, {Opt::ImportWorkAxe, true}, {Opt::ImportPoint, true},
        {Opt::ImportWire, true}, {Opt::ImportWorkPlane, true}},
       {}, true, true, false, L"ImportElements", L"Surfaces;Wires;Points;Work Planes;Work Axes;"},
      // MetaParts.
      {"KELB not supported", {}, {}, true, true, false, L"MetaParts", na},
      {"explode on", {{Opt::ImportKELB, true}, {Opt::ExplodeMSB2Assm, true}}, {}, true, true, false, L"MetaParts", na},
      {"multibody on", {{Opt::ImportKELB, true}, {Opt::ImportAsMultibody, true}}, {}, true, true, false, L"MetaParts",
       text(0x604A0261)},
      {"assembly on", {{Opt::ImportKELB, true}, {Opt::ImportAsAssembly, true}}, {}, true, true, false, L"MetaParts",
       text(0x604A01E2)},
      {"assembly translation with KELB off", {{Opt::ImportKELB, false}}, {}, false, true, false, L"MetaParts",
       text(0x604A01E2)},
      {"assembly translation, 126 supported", {{Opt::ImportKELB, true}, {Opt::ImportAsMultibody, false}}, {}, false,
       true, false, L"MetaParts", text(0x604A01E2)},
      {"insert import: by KELB index 1",
       {{Opt::ImportKELB, false}, {Opt::ImportKELBIndex, LONG(1)}}, {{Opt::InsertImport, true}}, false, true, false,
       L"MetaParts", text(0x604A0260)},
      {"part translation: KELB index 0", {{Opt::ImportKELB, true}, {Opt::ImportKELBIndex, LONG(0)}}, {}, true, true,
       false, L"MetaParts", text(0x604A0261)},
      // CreateSurfaceAs.
      {"surface choice not supported", {}, {}, true, true, false, L"CreateSurfaceAs", na},
      {"KELB on in an assembly translation", {{Opt::CreateSurfIndex, LONG(0)}, {Opt::ImportKELB, true}}, {}, false,
       true, false, L"CreateSurfaceAs", text(0x604A01ED)},
      {"choice 0", {{Opt::CreateSurfIndex, LONG(0)}, {Opt::ImportKELB, true}}, {}, true, true, false,
       L"CreateSurfaceAs", text(0x604A0200)},
      {"choice 1", {{Opt::CreateSurfIndex, LONG(1)}}, {}, true, true, false, L"CreateSurfaceAs", text(0x604A01ED)},
      {"choice 2", {{Opt::CreateSurfIndex, LONG(2)}}, {}, true, true, false, L"CreateSurfaceAs", text(0x604A01EE)},
      {"choice 3", {{Opt::CreateSurfIndex, LONG(3)}}, {}, true, true, false, L"CreateSurfaceAs", text(0x604A0206)},
      {"choice 4, insert import", {{Opt::CreateSurfIndex, LONG(4)}, {Opt::ImportKELB, true}},
       {{Opt::InsertImport, true}}, false, true, false, L"CreateSurfaceAs", text(0x604A0207)},
      {"unknown choice 7 as 1", {{Opt::CreateSurfIndex, LONG(7)}}, {}, true, true, false, L"CreateSurfaceAs",
       text(0x604A01ED)},
      // ImportType.
      {"type unknown", {}, {}, true, false, true, L"ImportType", na},
      {"associative", {}, {}, true, true, true, L"ImportType", text(0x604A020A)},
      {"not associative", {}, {}, true, true, false, L"ImportType", text(0x604A020B)},
      // TessellationDetail, Color, MeshGroup.
      {"meshes off", {{Opt::ImportMeshes, false}, {Opt::TessellationDetailIndex, LONG(0)}}, {}, true, true, false,
       L"TessellationDetail", na},
      {"detail not supported", {{Opt::ImportMeshes, true}}, {}, true, true, false, L"TessellationDetail", na},
      {"low detail", {{Opt::ImportMeshes, true}, {Opt::TessellationDetailIndex, LONG(0)}}, {}, true, true, false,
       L"TessellationDetail", text(0x604A0256)},
      {"colour not supported", {}, {}, true, true, false, L"Color", na},
      {"colour off", {{Opt::ImportColor, false}}, {}, true, true, false, L"Color", text(0x604A0254)},
      {"face colours", {{Opt::ImportColor, true}, {Opt::ImportColorIndex, LONG(1)}}, {}, true, true, false, L"Color",
       text(0x604A0253)},
      {"mesh groups not supported", {}, {}, true, true, false, L"MeshGroup", na},
      {"mesh groups on", {{Opt::SplitGroup, true}}, {}, true, true, false, L"MeshGroup", text(0x604A022D)},
  };
  for (const OptionCase& c : cases) EXPECT_EQ(optionText(c), c.expected) << c.what;
}

TEST_F(ReportTree, WithoutOptionsTheOptionElementsStayEmpty) {
  struct Case {
    // Passed as the last three arguments of RecordImportOptions. Together they add the last three
    // elements of the second row; MetaParts and ImportType are there either way.
    bool f5, f6, f7;
    const wchar_t* expected;
  };
  const Case cases[] = {
      {false, false, false, L"<Options><MetaParts/><ImportType/></Options>"},
      {true, true, true, L"<Options><MetaParts/><ImportType/><TessellationDetail/><Color/><MeshGroup/></Options>"},
  };
  for (const Case& c : cases) {
    Report report;
    // The type is known and associative here, which with an options manager would give ImportType
    // the text 0x604A020A. Without one the element is still created, but left empty.
    Access::RecordImportOptions(report, true, false, true, true, c.f5, c.f6, c.f7);
    EXPECT_EQ(Access::Input(report).find(L"Options")->xml(), c.expected);
  }
}

TEST_F(ReportTree, OutputFilesAreRecordedOncePerFriendlyKey) {
  standin::MapLibrary(L"Parts", L"E:\\Library\\Parts");
  struct Call {
    const wchar_t* source;
    const wchar_t* destination;
    int kind;
  };
  struct Case {
    const char* what;
    bool associative;
    std::vector<Call> calls;
    std::wstring expected;
  };
  const std::wstring part = text(0x604A01E1), assembly = text(0x604A01E2);
  // In the first case the second call brings another source and kind 1, yet the name "Bolt" and
  // the part type of the first call stay. Callers therefore have to give the right kind the first
  // time.
  const Case cases[] = {
      {"the second call with the same friendly key changes nothing, not even the type",
       false,
       {{L"Bolt", L"lib://Parts/Bolt.vhp", 0}, {L"Bolt again", L"E:\\Library\\Parts\\Bolt.vhp", 1}},
       L"<Output><File><Filename>Bolt</Filename><FullPath>E:\\Library\\Parts\\Bolt.vhp</FullPath><Type>" + part +
           L"</Type></File></Output>"},
      {"an empty source records nothing; no destination keys by the source",
       false,
       {{L"", L"D:\\a.vhp", 0}, {L"D:\\b.vha", L"", 1}},
       L"<Output><File><Filename>D:\\b.vha</Filename><FullPath>D:\\b.vha</FullPath><Type>" + assembly +
           L"</Type></File></Output>"},
      {"an associative import leaves FullPath empty",
       true,
       {{L"Bolt", L"D:\\Bolt.vhp", 0}},
       L"<Output><File><Filename>Bolt</Filename><FullPath/><Type>" + part + L"</Type></File></Output>"},
  };
  for (const Case& c : cases) {
    TestOptionsManager options({{Opt::AssociativeImport, c.associative}});
    Report report(&options);
    for (const Call& call : c.calls)
      report.SetOutputFile(call.source, call.destination, Report::EOutputFileType(call.kind));
    // EndReport is not called: the File elements are in the tree as soon as SetOutputFile returns.
    EXPECT_EQ(Access::Output(report).xml(), c.expected) << c.what;
  }
}

TEST_F(ReportTree, MessagesAreKeptByFileKey) {
  ASSERT_FALSE(IsDiagnosticsEnabled()) << "run without VarnholtDiagnostics";
  Report report;
  // Severities 4 and 5 leave no trace; the error marks the translation.
  report.AddTranslationResults(L"A", {kernel(4, 2, "x"), QLxBaseMsg("debug", "y")});
  // The key exists although neither message will be shown, while an empty list, tried below,
  // creates no key. A key therefore tells that messages were handed in, not that there is
  // something to show.
  EXPECT_TRUE(Access::HasResultsKey(report, L"A"));
  EXPECT_FALSE(Access::HaveTranalationError(report));
  report.AddTranslationResults(L"A", {kernel(1, 2, "Body1")});
  EXPECT_TRUE(Access::HaveTranalationError(report));
  report.AddTranslationResults(L"Empty", {});
  EXPECT_FALSE(Access::HasResultsKey(report, L"Empty"));

  // A document gives its path as key, else its title.
  YKxSceneDoc* saved = standin::NewPartDoc(L"D:\\Parts\\Saved.vhp");
  YKxSceneDoc* unsaved = standin::NewPartDoc(L"");
  // The document has an empty path, so the title is what its messages are filed under.
  standin::SetTitle(unsaved, L"Part3");
  report.AddTranslationResults(saved, {kernel(2, 6, "F1")});
  report.AddTranslationResults(unsaved, {kernel(2, 6, "F2")});
  EXPECT_TRUE(Access::HasResultsKey(report, L"D:\\Parts\\Saved.vhp"));
  EXPECT_TRUE(Access::HasResultsKey(report, L"Part3"));

  // Re-keying moves both kinds of element; equal keys change nothing.
  report.SetOutputFile(L"Old", L"D:\\Old.vhp", Report::kPartOutput);
  report.AddTranslationResults(L"D:\\Old.vhp", {kernel(2, 6, "F3")});
  // A move onto itself must keep the entry; inserting under the new key and then erasing the old
  // one would lose it.
  report.ChangeFileMappings(L"D:\\Old.vhp", L"D:\\Old.vhp");
  EXPECT_TRUE(Access::HasFileKey(report, L"D:\\Old.vhp"));
  report.SetOutputFile(L"Other", L"D:\\New.vhp", Report::kPartOutput);
  // The new key already belongs to "Other". The moved file takes it over together with its message
  // F3, and "Other" stays in the output without a key.
  report.ChangeFileMappings(L"D:\\Old.vhp", L"D:\\New.vhp");
  EXPECT_FALSE(Access::HasFileKey(report, L"D:\\Old.vhp"));
  EXPECT_FALSE(Access::HasResultsKey(report, L"D:\\Old.vhp"));
  // The target already has results of its own; what is checked is that nothing remains under "A".
  report.ChangeFileMappings(L"A", L"D:\\Parts\\Saved.vhp");
  EXPECT_FALSE(Access::HasResultsKey(report, L"A"));

  Access::EndReport(report);
  // The results moved with the File "Old" (now under the new key); results
  // without a File element are not shown; the File "Other" lost its key and
  // shows no results.
  const NQxXmlElement& output = Access::Output(report);
  ASSERT_EQ(output.size(), 2u);
  auto old = output.begin();
  EXPECT_EQ(childText(*old, L"Filename"), L"Old");
  ASSERT_NE(old->find(L"QblResults"), old->end());
  EXPECT_EQ((*old->find(L"QblResults")->begin())[L"EntityId"].as_str(), L"F3");
  auto other = std::next(old);
  EXPECT_EQ(childText(*other, L"Filename"), L"Other");
  EXPECT_EQ(other->find(L"QblResults"), other->end());
}

TEST_F(ReportTree, InputEdgeCases) {
  Report report;
  // The type before any input file changes nothing.
  report.SetTranslationType(Report::ETranslationType(2));
  EXPECT_EQ(Access::Input(report).xml(), L"<Input><ProductEdition>VRN1</ProductEdition></Input>");
  // No warnings, no element.
  const std::vector<std::wstring> none;
  Access::SetMigrationWarnings(report, &none);
  // A null list is accepted and treated like an empty one.
  Access::SetMigrationWarnings(report, nullptr);
  EXPECT_EQ(Access::Input(report).find(L"MigrationWarnings"), Access::Input(report).end());
  // A first File without a Type gets one.
  NQxXmlElement file(L"File");
  // The element goes in without passing through SetTranslationFile, so it has no Type until
  // SetTranslationType adds one.
  Access::AddElementToInput(report, file);
  report.SetTranslationType(Report::ETranslationType(2));
  EXPECT_EQ(childText(*Access::Input(report).find(L"File"), L"Type"), text(0x604A01F3));

  // Set before the second report is built, because its Input is read with no further call on the
  // report.
  standin::SetProductEdition(3);
  Report another;
  EXPECT_EQ(childText(Access::Input(another), L"ProductEdition"), L"VRN3");
}

TEST_F(ReportTree, TranslationTimeIsTheClockTicksBetweenStartAndStop) {
  for (std::int64_t ticks : {0, 1, 1499, 15000, 1234567}) {
    // Puts the clock back, so that each round starts from the same value whatever the round before
    // added.
    standin::SetClock(kStartClock);
    Report report;
    standin::AdvanceClock(ticks);
    // No start call comes before this: building the report has already started the timer.
    Access::StopAndRecordTranslationTimer(report);
    // The number must be plain digits, "1234567" without group separators.
    EXPECT_EQ(childText(Access::Root(report), L"TranslationTime"), std::to_wstring(ticks));
    // Depth 0 shows that a switch to the English locale made while writing the number has been
    // undone.
    EXPECT_EQ(standin::LocaleEnglishSwitchDepth(), 0);
  }
  // A restarted timer counts from the restart.
  Report report;
  standin::AdvanceClock(500);
  // The 500 ticks before the restart are dropped and the 20 after it count; a restart without
  // effect would give 520.
  Access::StartTranslationTimer(report);
  standin::AdvanceClock(20);
  Access::StopAndRecordTranslationTimer(report);
  EXPECT_EQ(childText(Access::Root(report), L"TranslationTime"), L"20");
}

}  // namespace
