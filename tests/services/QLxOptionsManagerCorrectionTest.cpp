// Correction of the values read: ranges, agreement between options, insert
// import, and the destination folders.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "OptionsManagerFixture.h"
#include "platform/standin/AutomationControls.h"
#include "platform/standin/WinControls.h"
#include "platform/standin/YkControls.h"
#include "platform/standin/ZoxControls.h"
#include "platform/yk/KJxUtil.h"
#include "platform/yk/YKxTranscriptMgr.h"
#include "platform/zox/ZOxPref_Reg.h"
#include "services/QLxOptionsManager.h"
#include "support/ScratchFolder.h"

namespace {

using enum eQLxOptions;

// The value an option must hold after the correction, given as a whole QLxOptionsValue, so that
// its type takes part in the comparison too.
struct Want {
  eQLxOptions id;
  QLxOptionsValue value;
};

// A value set straight on the manager. It does not count as read, which matters because several
// corrections look only at options that a store supplied.
struct Preset {
  eQLxOptions id;
  QLxOptionsValue value;
};

// One run of the correction. The channel in "type" is only what the correction is told; the
// entries in "read" come through a name/value map in every row, even one marked kRegistry or
// kTranscript. An empty "env" means the caller passes no environment at all, which is not the same
// as passing one with everything off.
struct Case {
  const char* name;
  std::vector<standin::NameValueEntry> read;  // supplied by a store
  std::vector<Preset> preset;                 // set without a store
  QLxOptionsDataType type;
  bool extended;
  bool constructionEnvironment;
  std::optional<QLxOptionsEnv> env;
  std::vector<Want> want;
  std::vector<Want> wantEnv = {};
};

CComVariant Int(int n) { return CComVariant(n); }
CComVariant Bool(bool b) { return CComVariant(b); }
// Takes a LONG so that the tables build values of the long kind from plain integer literals.
QLxOptionsValue L(LONG n) { return QLxOptionsValue(n); }
QLxOptionsValue B(bool b) { return QLxOptionsValue(b); }

constexpr QLxOptionsDataType kRegistry = QLxRegistryDataType;
constexpr QLxOptionsDataType kTranscript = QLxTranscriptDataType;
constexpr QLxOptionsDataType kMap = QLxNameValueMapDataType;

// Holds the steps the table tests share. A test states only its rows, and Run builds a fresh
// manager for each, so no row sees what another left behind.
class OptionsManagerCorrection : public OptionsManagerFixture {
 protected:
  // The common import options and those the correction looks at, without the
  // destination options (an empty source path leaves them alone anyway).
  static void SupportCorrected(ExposedOptionsManager& manager) {
    // The argument asks for the import side of the common options. The ones added after it are
    // those the tables below need on top.
    manager.AddCommonOptionsFilter(true);
    manager.Support({EnableSaveComponentDuringLoad, SaveLocationIndex, SaveToDisk, ImportKELB, ImportKELBIndex,
                     ExplodeMSB2Assm, CEGroupLevel});
  }

  // The order matters. Options must be supported before they can be read, presets come after the
  // read so that they leave the read flags alone, and the correction runs last over the mix of
  // read and unread values.
  void Run(const Case& c) {
    SCOPED_TRACE(c.name);
    // Set anew for each row, because this switch lies outside the manager and would otherwise
    // carry over from the row before.
    standin::SetConstructionEnvironmentEnabled(c.constructionEnvironment);
    ExposedOptionsManager manager;
    SupportCorrected(manager);
    ReadFromMap(manager, c.read);
    for (const Preset& p : c.preset) manager.SetOptionValue(p.id, p.value);
    // A local copy, because the correction takes a pointer. The pointer is passed only if the row
    // gave an environment; otherwise the correction gets null.
    QLxOptionsEnv env = c.env.value_or(QLxOptionsEnv());
    manager.CorrectCommonOptionsData(c.type, L"", true, c.extended, c.env ? &env : nullptr);
    for (const Want& w : c.want) {
      SCOPED_TRACE(static_cast<int>(w.id));
      EXPECT_EQ(FieldsOf(manager.GetOptionValue(w.id)), FieldsOf(w.value));
    }
    for (const Want& w : c.wantEnv) {
      SCOPED_TRACE(static_cast<int>(w.id));
      EXPECT_EQ(FieldsOf(manager.GetOptionEnvValue(w.id)), FieldsOf(w.value));
    }
  }
};

// Each limit is tried just outside and, for several options, just inside. The fallback is the
// option's own default: 2 for SaveLocationIndex, 0 for the others in the table.
TEST_F(OptionsManagerCorrection, OutOfRangeValuesFallBackToTheirDefaults) {
  auto at = [](int location) { return std::vector<standin::NameValueEntry>{{L"SaveLocationIndex", Int(location)}}; };
  // ImportUnit 7 stays and 8 becomes 0, so 7 is the highest unit kept. SaveLocationIndex 5 becomes
  // 2 when it was read but stays 5 when it was only preset, since this check is for values from a
  // store. With insert import even a read 5 stays.
  const Case cases[] = {
      {"SaveLocationIndex 5", at(5), {}, kMap, true, false, {}, {{SaveLocationIndex, L(2)}}},
      {"SaveLocationIndex -1", at(-1), {}, kMap, true, false, {}, {{SaveLocationIndex, L(2)}}},
      {"SaveLocationIndex 0 stays", at(0), {}, kMap, true, false, {}, {{SaveLocationIndex, L(0)}}},
      {"an unread SaveLocationIndex 5 stays", {}, {{SaveLocationIndex, L(5)}}, kMap, true, false, {},
       {{SaveLocationIndex, L(5)}}},
      {"ImportUnit 8", {{L"ImportUnit", Int(8)}}, {}, kMap, true, false, {}, {{ImportUnit, L(0)}}},
      {"ImportUnit 7 stays", {{L"ImportUnit", Int(7)}}, {}, kMap, true, false, {}, {{ImportUnit, L(7)}}},
      {"ImportKELBIndex 2", {{L"ImportKELBIndex", Int(2)}}, {}, kMap, true, false, {}, {{ImportKELBIndex, L(0)}}},
      {"ImportKELBIndex 1 stays", {{L"ImportKELBIndex", Int(1)}}, {}, kMap, true, false, {}, {{ImportKELBIndex, L(1)}}},
      {"GroupNameIndex -1", {{L"GroupNameIndex", Int(-1)}}, {}, kMap, true, false, {}, {{GroupNameIndex, L(0)}}},
      {"CEGroupLevel 2", {{L"CEGroupLevel", Int(2)}}, {}, kMap, true, false, {}, {{CEGroupLevel, L(0)}}},
      {"with insert import no folder is chosen: the location is not checked", {{L"SaveLocationIndex", Int(5)}},
       {}, kMap, true, false, QLxOptionsEnv{true, false, false}, {{SaveLocationIndex, L(5)}}},
  };
  for (const Case& c : cases) Run(c);
}

// What is on offer depends on two switches, the extended flag and the construction environment. A
// choice that is not on offer becomes 1, not 0.
TEST_F(OptionsManagerCorrection, SurfaceCreationKeepsOnlyTheChoicesOnOffer) {
  auto surf = [](int v) { return std::vector<standin::NameValueEntry>{{L"CreateSurfIndex", Int(v)}}; };
  // Choice 4 needs both switches, 3 only the construction environment and 2 only the extended
  // flag; 0 and 5 pass with both off. An unread 2 is corrected as well, unlike an unread
  // SaveLocationIndex. CreateIFO adds a rule of its own: if it was read as true, 0 becomes 1 while
  // 2 stays. The last row uses kRegistry because the map channel would first turn an unread
  // CreateIFO off.
  const Case cases[] = {
      {"4, extended, construction environment", surf(4), {}, kMap, true, true, {}, {{CreateSurfIndex, L(4)}}},
      {"4, extended, no construction environment", surf(4), {}, kMap, true, false, {}, {{CreateSurfIndex, L(1)}}},
      {"4, basic, construction environment", surf(4), {}, kMap, false, true, {}, {{CreateSurfIndex, L(1)}}},
      {"3, basic, construction environment", surf(3), {}, kMap, false, true, {}, {{CreateSurfIndex, L(3)}}},
      {"3, no construction environment", surf(3), {}, kMap, true, false, {}, {{CreateSurfIndex, L(1)}}},
      {"2, extended", surf(2), {}, kMap, true, false, {}, {{CreateSurfIndex, L(2)}}},
      {"2, basic", surf(2), {}, kMap, false, false, {}, {{CreateSurfIndex, L(1)}}},
      {"an unread 2, basic", {}, {{CreateSurfIndex, L(2)}}, kMap, false, false, {}, {{CreateSurfIndex, L(1)}}},
      {"0", surf(0), {}, kMap, false, false, {}, {{CreateSurfIndex, L(0)}}},
      {"5", surf(5), {}, kMap, false, false, {}, {{CreateSurfIndex, L(5)}}},
      {"6", surf(6), {}, kMap, true, true, {}, {{CreateSurfIndex, L(1)}}},
      {"-2", surf(-2), {}, kMap, true, true, {}, {{CreateSurfIndex, L(1)}}},
      {"CreateIFO read true and 0", {{L"CreateIFO", Bool(true)}, {L"CreateSurfIndex", Int(0)}}, {}, kMap, true,
       false, {}, {{CreateSurfIndex, L(1)}, {CreateIFO, B(true)}}},
      {"CreateIFO read true and 2", {{L"CreateIFO", Bool(true)}, {L"CreateSurfIndex", Int(2)}}, {}, kMap, true,
       false, {}, {{CreateSurfIndex, L(2)}}},
      {"CreateIFO true but not read, and 0", surf(0), {{CreateIFO, B(true)}}, kRegistry, true, false, {},
       {{CreateSurfIndex, L(0)}, {CreateIFO, B(true)}}},
  };
  for (const Case& c : cases) Run(c);
}

// The transcript and the map describe a single run, so an option they leave out gets a fixed value
// instead of keeping what the manager held. The registry channel leaves such options as they are.
TEST_F(OptionsManagerCorrection, UnreadOptionsOfTheTranscriptAndMapsGetTheirRunValues) {
  // Both values are the opposite of what the correction gives an unread option, so either outcome,
  // kept or replaced, is visible.
  const std::vector<Preset> flipped{{CreateIFO, B(true)}, {AutoStitchAndPromote, B(false)}};
  // With the transcript, CreateIFO goes from true to false and AutoStitchAndPromote from false to
  // true, but both stay if a store supplied them. For SaveToDisk the value of
  // EnableSaveComponentDuringLoad decides, read or not: a mere preset of true is enough to keep
  // SaveToDisk on.
  const Case cases[] = {
      {"registry: left alone", {}, flipped, kRegistry, true, false, {},
       {{CreateIFO, B(true)}, {AutoStitchAndPromote, B(false)}}},
      {"transcript", {}, flipped, kTranscript, true, false, {},
       {{CreateIFO, B(false)}, {AutoStitchAndPromote, B(true)}}},
      {"name/value map", {}, flipped, kMap, true, false, {},
       {{CreateIFO, B(false)}, {AutoStitchAndPromote, B(true)}}},
      {"read values stay", {{L"CreateIFO", Bool(true)}, {L"AutoStitchAndPromote", Bool(false)}}, {}, kMap, true,
       false, {}, {{CreateIFO, B(true)}, {AutoStitchAndPromote, B(false)}}},
      // Only the transcript turns SaveToDisk off when saving during load is off.
      {"transcript, SaveToDisk unread", {}, {{SaveToDisk, B(true)}}, kTranscript, true, false, {},
       {{SaveToDisk, B(false)}}},
      {"map, SaveToDisk unread", {}, {{SaveToDisk, B(true)}}, kMap, true, false, {}, {{SaveToDisk, B(true)}}},
      {"transcript, SaveToDisk unread, saving during load", {},
       {{SaveToDisk, B(true)}, {EnableSaveComponentDuringLoad, B(true)}}, kTranscript, true, false, {},
       {{SaveToDisk, B(true)}}},
  };
  for (const Case& c : cases) Run(c);
}

// Insert import overrules even values that a store supplied, whereas many of the other corrections
// apply to unread options or to values out of range.
TEST_F(OptionsManagerCorrection, InsertImportForcesTheSaveAndAssemblyOptions) {
  // Each entry is the opposite of its forced value below, so none of the five expectations can be
  // met by leaving the option alone.
  const std::vector<standin::NameValueEntry> stored{
      {L"EnableSaveComponentDuringLoad", Bool(true)}, {L"CheckDuringLoad", Bool(true)},
      {L"ImportKELB", Bool(false)},                   {L"ExplodeMSB2Assm", Bool(true)},
      {L"SaveToDisk", Bool(true)}};
  const std::vector<Want> forced{{EnableSaveComponentDuringLoad, B(false)},
                                 {CheckDuringLoad, B(false)},
                                 {ImportKELB, B(true)},
                                 {ExplodeMSB2Assm, B(false)},
                                 {SaveToDisk, B(false)}};
  // The three environment flags stand in the order insert import, drag and drop, place component.
  // In the second row the first flag is off, so the stored values checked there survive and the
  // flags arrive in the environment options. In the last two rows the pair ImportKELB and
  // ExplodeMSB2Assm conflicts, and the explode gives way only if ImportKELB was read.
  const Case cases[] = {
      {"insert import from the caller", stored, {}, kMap, true, false, QLxOptionsEnv{true, false, false}, forced,
       {{InsertImport, B(true)}}},
      {"no insert import", stored, {}, kMap, true, false, QLxOptionsEnv{false, true, true},
       {{EnableSaveComponentDuringLoad, B(true)}, {ImportKELB, B(false)}, {ExplodeMSB2Assm, B(true)},
        {SaveToDisk, B(true)}},
       {{InsertImport, B(false)}, {DragAndDrop, B(true)}, {PlaceComponent, B(true)}}},
      {"KELB import read true turns the explode off", {{L"ImportKELB", Bool(true)}, {L"ExplodeMSB2Assm", Bool(true)}},
       {}, kMap, true, false, {}, {{ExplodeMSB2Assm, B(false)}}},
      {"KELB import true but not read", {{L"ExplodeMSB2Assm", Bool(true)}}, {{ImportKELB, B(true)}}, kMap, true,
       false, {}, {{ExplodeMSB2Assm, B(true)}}},
  };
  for (const Case& c : cases) Run(c);
}

// A replayed transcript has to run in the environment it was recorded in, so the correction must
// not simply copy the caller's flags over it.
TEST_F(OptionsManagerCorrection, TheTranscriptKeepsTheEnvironmentItRecorded) {
  std::wstring line;
  YKxTranscriptMgr* transcript = KJxUtil::GetTranscriptMgr();
  transcript->PutBool(line, L"InsertImport", true);
  // Recorded as true so that the check at the end sees insert import from the transcript force it
  // off, just as insert import from the caller does.
  transcript->PutBool(line, L"SaveToDisk", true);
  struct EnvCase {
    const char* name;
    std::wstring line;
    QLxOptionsDataType type;
    bool insert, drag, place;
  };
  // Records an explicit false. It must hold against the caller's true, which shows that it is the
  // recording that counts and not the value.
  std::wstring placeLine;
  transcript->PutBool(placeLine, L"PlaceComponent", false);
  // In the first row insert import comes from the line, drag and drop stays off although the
  // caller has it on, and place component, which the line lacks, takes the caller's true. In the
  // last row the line is empty and the map channel takes all three flags from the caller: false,
  // true, true.
  const EnvCase cases[] = {
      // The transcript's own environment stays; only an unrecorded
      // PlaceComponent comes from the caller.
      {"recorded insert import", line, kTranscript, true, false, true},
      {"recorded place component", placeLine, kTranscript, false, false, false},
      {"map channel: the caller's environment", L"", kMap, false, true, true},
  };
  for (const EnvCase& c : cases) {
    SCOPED_TRACE(c.name);
    ExposedOptionsManager manager(true, QLxTranscriptDataType);
    SupportCorrected(manager);
    // All rows read through the transcript channel; only the type handed to the correction
    // differs. An empty line reads nothing.
    manager.ReadOptionsData(QLxTranscriptDataType, nullptr, c.line, nullptr);
    // Chosen to differ from both recordings: insert import is off where the first line has it on,
    // and place component is on where the second has it off.
    QLxOptionsEnv env{false, true, true};
    manager.CorrectCommonOptionsData(c.type, L"", true, true, &env);
    EXPECT_EQ(manager.GetOptionEnvValue(InsertImport).m_bValue, c.insert);
    EXPECT_EQ(manager.GetOptionEnvValue(DragAndDrop).m_bValue, c.drag);
    EXPECT_EQ(manager.GetOptionEnvValue(PlaceComponent).m_bValue, c.place);
    EXPECT_EQ(manager.GetOptionValue(SaveToDisk).m_bValue, false) << "forced by insert import, or default";
  }
}

TEST_F(OptionsManagerCorrection, ExportAndARegistryReadOfSaveLocation5) {
  // After a registry read of 5, the import correction resets it to the default 2.
  UseScratchRegistry();
  // Puts an out-of-range location where the registry read will find it, so the correction is tried
  // on a value from a real store read and not from a map.
  ZOxPref_Reg::Write(m_translatorsKey, L"SaveLocationIndex", LONG(5));
  ExposedOptionsManager manager(true, QLxRegistryDataType);
  manager.Support({SaveLocationIndex});
  manager.ReadOptionsData(QLxRegistryDataType, nullptr, L"", nullptr);
  // Stops the test here if the 5 did not arrive, since the checks below would then say nothing
  // about the correction.
  ASSERT_EQ(manager.GetOptionValue(SaveLocationIndex).m_lValue, 5);
  // The third argument tells export (false) from import (true). The same manager is corrected
  // twice, so only that argument changes between the two results.
  manager.CorrectCommonOptionsData(QLxRegistryDataType, L"", false, true, nullptr);
  EXPECT_EQ(manager.GetOptionValue(SaveLocationIndex).m_lValue, 5) << "export corrects nothing";
  manager.CorrectCommonOptionsData(QLxRegistryDataType, L"", true, true, nullptr);
  EXPECT_EQ(manager.GetOptionValue(SaveLocationIndex).m_lValue, 2);
  // Putting back the default does not clear the read flag, so later steps still see the option as
  // supplied by a store.
  EXPECT_TRUE(WasRead(manager, SaveLocationIndex));
}

// --- destination folders ---------------------------------------------------------------

class OptionsManagerDestination : public OptionsManagerFixture {
 protected:
  // The base set-up runs first. Each path in these tests begins with D:, which is mapped to a
  // scratch folder so that the host's real drives play no part.
  void SetUp() override {
    OptionsManagerFixture::SetUp();
    // A fatal failure in SetUp keeps the test body from running, so no test goes on without its
    // drive.
    ASSERT_FALSE(m_drive.Path().empty());
    m_drive.MakeFolder("Projects");
    m_drive.MakeFolder("Mine");
    m_drive.MakeFolder("Assemblies");
    standin::MapDrive(L'D', m_drive.Path());
    standin::SetDefaultProjectDir(L"D:\\Projects");
    // This folder is not made on the drive, and neither is the D:\\Models of the source path. The
    // tests still expect destinations below them, so these paths need not exist beforehand.
    standin::SetWorkspace(L"D:\\Work");
    // The first name goes into component paths and the second into assembly paths, as the
    // workspace rows show.
    standin::SetImportedFolderNames(std::pair<std::wstring, std::wstring>{L"Parts In", L"Assemblies In"});
  }

  // Holds the folder that D: stands for. The test framework makes a new fixture object for each
  // test, so each starts with an empty drive.
  ScratchFolder m_drive;
};

// The end of an expected path carries meaning. A folder filled in by the correction ends in a
// backslash, while a bare D:\\Projects is the untouched default.
struct DestCase {
  const char* name;
  std::vector<standin::NameValueEntry> read;
  std::vector<eQLxOptions> extra;  // supported besides 1, 2 and 3
  std::wstring source;
  std::wstring component;
  std::wstring assembly;
};

// Locations 0, 1 and 2 stand for the workspace, a folder chosen by the user, and the folder of the
// source file.
TEST_F(OptionsManagerDestination, TheSaveLocationChoosesTheFolders) {
  // The name without its extension, "gear", becomes the last folder of the workspace paths, and
  // the D:\\Models part is the result for location 2.
  const std::wstring source = L"D:\\Models\\gear.stp";
  auto at = [](int location) { return standin::NameValueEntry{L"SaveLocationIndex", Int(location)}; };
  const std::wstring projects = L"D:\\Projects";
  // Workspace example: D:\\Work, then "Parts In", then "gear" give D:\\Work\\Parts In\\gear\\.
  // With SaveInSubFolder supported the component folder is just D:\\Work\\. For locations 0 and 1
  // the assembly folder is filled only if SaveAssemSeperateFolder is supported: when off it equals
  // the component folder, when on it gets its own. An invalid user folder falls back to the
  // project folder. An unread location acts as 2 if SaveInSubFolder is supported and as 1
  // otherwise.
  const DestCase cases[] = {
      {"workspace, separate assembly folder", {at(0), {L"SaveAssemSeperateFolder", Bool(true)}},
       {SaveAssemSeperateFolder}, source, L"D:\\Work\\Parts In\\gear\\", L"D:\\Work\\Assemblies In\\gear\\"},
      {"workspace, one folder", {at(0)}, {SaveAssemSeperateFolder}, source, L"D:\\Work\\Parts In\\gear\\",
       L"D:\\Work\\Parts In\\gear\\"},
      {"workspace, no choice of folders", {at(0)}, {}, source, L"D:\\Work\\Parts In\\gear\\", projects},
      {"workspace into the subfolder option", {at(0)}, {SaveInSubFolder}, source, L"D:\\Work\\", projects},
      {"user folder", {at(1), {L"ComponentDestFolder", CComVariant(L"D:\\Mine")}}, {}, source, L"D:\\Mine\\",
       projects},
      {"user folder that is invalid", {at(1), {L"ComponentDestFolder", CComVariant(L"relative\\dir")}}, {}, source,
       projects + L"\\", projects},
      {"user folder, one folder", {at(1), {L"ComponentDestFolder", CComVariant(L"D:\\Mine")}},
       {SaveAssemSeperateFolder}, source, L"D:\\Mine\\", L"D:\\Mine\\"},
      {"user folders, separate",
       {at(1), {L"SaveAssemSeperateFolder", Bool(true)}, {L"AssemDestFolder", CComVariant(L"D:\\Assemblies")}},
       {SaveAssemSeperateFolder}, source, projects + L"\\", L"D:\\Assemblies\\"},
      {"user folders, separate, assembly folder invalid",
       {at(1), {L"SaveAssemSeperateFolder", Bool(true)}, {L"AssemDestFolder", CComVariant(L"D:\\a|b")}},
       {SaveAssemSeperateFolder}, source, projects + L"\\", projects + L"\\"},
      {"beside the source", {at(2)}, {}, source, L"D:\\Models\\", L"D:\\Models\\"},
      {"unread location with the subfolder option: beside the source", {}, {SaveInSubFolder}, source,
       L"D:\\Models\\", L"D:\\Models\\"},
      {"unread location: user folder", {}, {}, source, projects + L"\\", projects},
      {"no source path", {at(2)}, {}, L"", projects, projects},
  };
  for (const DestCase& c : cases) {
    SCOPED_TRACE(c.name);
    ExposedOptionsManager manager;
    manager.Support({SaveLocationIndex, ComponentDestFolder, AssemDestFolder});
    for (eQLxOptions id : c.extra) manager.Support({id});
    ReadFromMap(manager, c.read);
    // The source path is the one input that differs in kind from the tests above. With it empty,
    // as in the last row, both folders keep their defaults even for location 2.
    manager.CorrectCommonOptionsData(QLxRegistryDataType, c.source, true, true, nullptr);
    EXPECT_EQ(manager.GetOptionValue(ComponentDestFolder).m_strValue.str(), c.component);
    EXPECT_EQ(manager.GetOptionValue(AssemDestFolder).m_strValue.str(), c.assembly);
  }
}

// Two ways to get no folder choice: the location option is not supported at all, or its value
// matches none of the three locations. Both must leave the folder options at their defaults.
TEST_F(OptionsManagerDestination, WithoutTheSaveLocationOptionOrWithAnotherLocationNothingIsFilled) {
  ExposedOptionsManager without;
  without.Support({ComponentDestFolder, AssemDestFolder});
  without.CorrectCommonOptionsData(QLxRegistryDataType, L"D:\\Models\\gear.stp", true, true, nullptr);
  // No trailing backslash, so the correction did not write this folder, although a source path was
  // given.
  EXPECT_EQ(without.GetOptionValue(ComponentDestFolder).m_strValue, L"D:\\Projects");
  EXPECT_EQ(without.GetOptionValue(AssemDestFolder).m_strValue, L"D:\\Projects");

  // A location outside 0..2 is reset to the default first; a default of 7 stays.
  ExposedOptionsManager other;
  other.Support({SaveLocationIndex, ComponentDestFolder, AssemDestFolder});
  // Changes what the range check falls back to. The 3 read below becomes 7 and not the usual 2,
  // and since the fallback is not checked again, it reaches the folder step and selects nothing
  // there.
  other.FixDefaultValue(SaveLocationIndex, QLxOptionsValue(LONG(7)));
  ReadFromMap(other, {{L"SaveLocationIndex", Int(3)}});
  other.CorrectCommonOptionsData(QLxRegistryDataType, L"D:\\Models\\gear.stp", true, true, nullptr);
  EXPECT_EQ(other.GetOptionValue(SaveLocationIndex).m_lValue, 7);
  EXPECT_EQ(other.GetOptionValue(ComponentDestFolder).m_strValue, L"D:\\Projects");
  EXPECT_EQ(other.GetOptionValue(AssemDestFolder).m_strValue, L"D:\\Projects");
}

}  // namespace
