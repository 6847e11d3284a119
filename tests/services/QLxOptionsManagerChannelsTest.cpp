// Bulk reading and writing of a manager's options through the channels.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "OptionsManagerFixture.h"
#include "platform/standin/AutomationControls.h"
#include "platform/standin/YkControls.h"
#include "platform/yk/KJxUtil.h"
#include "platform/yk/YKxTranscriptMgr.h"
#include "platform/zox/ZOxPref_Reg.h"
#include "services/QLxOptionsManager.h"

namespace {

using enum eQLxOptions;

// One named bool, used both as a transcript argument and as a map entry, so a single table row can
// feed both channels the same data.
struct BoolArg {
  const wchar_t* name;
  bool value;
};

// Builds a transcript line by adding the arguments in the order given. An empty list gives an
// empty line.
std::wstring Line(const std::vector<BoolArg>& args) {
  std::wstring line;
  for (const BoolArg& arg : args) KJxUtil::GetTranscriptMgr()->PutBool(line, arg.name, arg.value);
  return line;
}

// A line that cannot be parsed gives the single name "<unparsed>", so a comparison fails with a
// readable text instead of reading an empty optional.
std::vector<std::wstring> ArgumentNames(const std::wstring& line) {
  auto outline = standin::OutlineTranscriptLine(line);
  return outline ? outline->argumentNames : std::vector<std::wstring>{L"<unparsed>"};
}

// Keeps the order in which the entries are listed, which lets a test check the order of writing as
// well as the names.
std::vector<std::wstring> EntryNames(NameValueMap* map) {
  std::vector<std::wstring> names;
  for (const auto& entry : standin::NameValueMapEntries(map)) names.push_back(entry.name);
  return names;
}

using OptionsManagerChannels = OptionsManagerFixture;

// Option 12 "ImportSurface" (default true) with the alternates "SurfA", "SurfB".
TEST_F(OptionsManagerChannels, TranscriptTriesTheAlternatesFirstAndNameValueMapsTheOwnKeyFirst) {
  const QLxAlternateKeyMap alternates{{ImportSurface, {L"SurfA", L"SurfB"}}};
  // Files the name "SurfA" under another option. It must not be tried for ImportSurface, so the
  // own key decides in that row.
  const QLxAlternateKeyMap otherIdOnly{{ImportSolid, {L"SurfA"}}};
  const QLxAlternateKeyMap empty;
  struct Case {
    const char* name;
    std::vector<BoolArg> found;
    const QLxAlternateKeyMap* alternates;
    std::optional<bool> transcript;  // nullopt: not read
    std::optional<bool> map;
  };
  // In "alternate and own key" the own key holds true and SurfB false. The transcript looks for
  // SurfA, finds none, takes SurfB and gives false; the map takes ImportSurface and gives true. In
  // "first alternate before the second" SurfB stands first among the data, yet SurfA wins, because
  // the order of the alternate list counts and not that of the data.
  const Case cases[] = {
      {"own key only", {{L"ImportSurface", false}}, &alternates, false, false},
      {"alternate and own key", {{L"ImportSurface", true}, {L"SurfB", false}}, &alternates, false, true},
      {"first alternate before the second", {{L"SurfB", true}, {L"SurfA", false}}, &alternates, false, false},
      {"second alternate", {{L"SurfB", false}}, &alternates, false, false},
      {"no alternates given", {{L"ImportSurface", false}, {L"SurfA", true}}, nullptr, false, false},
      {"an empty alternate map", {{L"ImportSurface", false}}, &empty, false, false},
      {"alternates of another id", {{L"ImportSurface", false}, {L"SurfA", true}}, &otherIdOnly, false, false},
      {"alternate only, none given", {{L"SurfA", false}}, nullptr, std::nullopt, std::nullopt},
      {"nothing", {{L"ImportSurfaceX", false}}, &alternates, std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExposedOptionsManager byTranscript(true, QLxTranscriptDataType);
    byTranscript.Support({ImportSurface});
    byTranscript.ReadOptionsData(QLxTranscriptDataType, c.alternates, Line(c.found), nullptr);
    // The flag has to be checked beside the value. A map read of true looks just like the
    // untouched default, and only WasRead tells them apart.
    EXPECT_EQ(WasRead(byTranscript, ImportSurface), c.transcript.has_value());
    EXPECT_EQ(byTranscript.GetOptionValue(ImportSurface).m_bValue, c.transcript.value_or(true));

    ExposedOptionsManager byMap;
    byMap.Support({ImportSurface});
    // Repeats the row's arguments as map entries, so that differing results come from the channel
    // and not from the data.
    std::vector<standin::NameValueEntry> entries;
    for (const BoolArg& arg : c.found) entries.push_back({arg.name, CComVariant(arg.value)});
    ReadFromMap(byMap, entries, c.alternates);
    EXPECT_EQ(WasRead(byMap, ImportSurface), c.map.has_value());
    EXPECT_EQ(byMap.GetOptionValue(ImportSurface).m_bValue, c.map.value_or(true));
  }
}

TEST_F(OptionsManagerChannels, AnAlternateOfAnotherTypeInTheTranscriptFallsBackToTheOwnKey) {
  ExposedOptionsManager manager(true, QLxTranscriptDataType);
  manager.Support({ImportUnit});
  std::wstring line;
  // The alternate is present but holds a string where ImportUnit needs a long. That failed read
  // must not end the search: the reader goes on to the own key and finds 5.
  KJxUtil::GetTranscriptMgr()->PutString(line, L"Unit", L"mm");
  KJxUtil::GetTranscriptMgr()->PutInt(line, L"ImportUnit", 5);
  const QLxAlternateKeyMap alternates{{ImportUnit, {L"Unit"}}};
  manager.ReadOptionsData(QLxTranscriptDataType, &alternates, line, nullptr);
  EXPECT_EQ(manager.GetOptionValue(ImportUnit).m_lValue, 5);
}

TEST_F(OptionsManagerChannels, EnvironmentOptionsAreReadAndWrittenThroughTheTranscriptOnly) {
  UseScratchRegistry();
  // InsertImport is true in the registry, in the line and in the map alike. Where it is not read,
  // the channel is the reason and not a lack of data.
  ZOxPref_Reg::Write(m_translatorsKey, L"InsertImport", true);
  for (QLxOptionsDataType type : {QLxRegistryDataType, QLxTranscriptDataType, QLxNameValueMapDataType}) {
    SCOPED_TRACE(type);
    ExposedOptionsManager manager(true, type);
    manager.SupportEnv({InsertImport, DragAndDrop});
    CComPtr<NameValueMap> map = standin::NewNameValueMap({{L"InsertImport", CComVariant(true)}});
    manager.ReadOptionsData(type, nullptr, Line({{L"InsertImport", true}}), map);
    const bool transcript = type == QLxTranscriptDataType;
    EXPECT_EQ(WasRead(manager, InsertImport, false), transcript);
    EXPECT_EQ(manager.GetOptionEnvValue(InsertImport).m_bValue, transcript);

    // The manager supports environment options only, so the map must stay empty even when the map
    // itself is the channel, and the line stays empty for both channels other than the transcript.
    std::wstring line;
    CComPtr<NameValueMap> out = standin::NewNameValueMap();
    manager.WriteOptionsData(type, line, out);
    EXPECT_EQ(line.empty(), !transcript);
    EXPECT_TRUE(standin::NameValueMapEntries(out).empty());
  }
}

TEST_F(OptionsManagerChannels, OptionsWithoutAKeyOrTheChannelsBitAreNotRead) {
  ExposedOptionsManager manager(true, QLxTranscriptDataType);
  // "ExportUnits" is an export key: an import manager has none for it.
  manager.AddOptionFilter(ExportUnits, QLxOptionsData(false));
  // The third argument is the set of channels the option takes part in. Leaving the transcript out
  // makes the same option unreadable from the line but readable from the map further down.
  manager.AddOptionFilter(ImportWire, QLxOptionsData(false, L"", QLxSupportRegistry | QLxSupportNameValueMap));
  manager.Support({ImportSolid});
  // ImportSolid has both a key and the transcript channel. Its being read shows that the line was
  // usable and the other two were skipped one by one.
  const std::wstring line = Line({{L"ExportUnits", true}, {L"ImportWire", true}, {L"ImportSolid", false}});
  CComPtr<NameValueMap> map =
      standin::NewNameValueMap({{L"ExportUnits", CComVariant(true)}, {L"ImportWire", CComVariant(true)}});

  manager.ReadOptionsData(QLxTranscriptDataType, nullptr, line, nullptr);
  EXPECT_FALSE(WasRead(manager, ExportUnits));
  EXPECT_FALSE(WasRead(manager, ImportWire));
  EXPECT_FALSE(manager.GetOptionValue(ImportWire).m_bValue);
  EXPECT_TRUE(WasRead(manager, ImportSolid));

  // The map offers both options. ImportWire now has its channel bit and reads true, while
  // ExportUnits still lacks a key, which no channel makes up for.
  manager.ReadOptionsData(QLxNameValueMapDataType, nullptr, L"", map);
  EXPECT_FALSE(WasRead(manager, ExportUnits));
  EXPECT_TRUE(manager.GetOptionValue(ImportWire).m_bValue);
}

TEST_F(OptionsManagerChannels, AFailedReadKeepsTheValueAndTheFlag) {
  ExposedOptionsManager manager(true, QLxTranscriptDataType);
  manager.Support({ImportUnit, ImportSolid});
  // Gives ImportUnit a value and a read flag through another channel first. The failing transcript
  // read that follows must neither put back the default nor clear the flag.
  ReadFromMap(manager, {{L"ImportUnit", CComVariant(4)}});
  // A bool where a long is expected does not read.
  manager.ReadOptionsData(QLxTranscriptDataType, nullptr, Line({{L"ImportUnit", true}, {L"ImportSolid", false}}),
                          nullptr);
  EXPECT_EQ(manager.GetOptionValue(ImportUnit).m_lValue, 4);
  EXPECT_TRUE(WasRead(manager, ImportUnit));
  // The option that failed did not stop the pass, since ImportSolid from the same line was still
  // read.
  EXPECT_FALSE(manager.GetOptionValue(ImportSolid).m_bValue);
  // No map at all, and a channel type outside the three, read nothing.
  manager.ReadOptionsData(QLxNameValueMapDataType, nullptr, L"", nullptr);
  // The line offers true while the option holds false from the read above, so a read through this
  // unknown channel would show.
  manager.ReadOptionsData(static_cast<QLxOptionsDataType>(3), nullptr, Line({{L"ImportSolid", true}}), nullptr);
  EXPECT_FALSE(manager.GetOptionValue(ImportSolid).m_bValue);
}

TEST_F(OptionsManagerChannels, RegistryReadSetsTheFlagAndAMissingValueIsStoredFromTheDefault) {
  UseScratchRegistry();
  // Only SaveLocationIndex is stored beforehand. ImportUnit is left out so that the read meets a
  // missing value.
  ZOxPref_Reg::Write(m_translatorsKey, L"SaveLocationIndex", LONG(5));
  ExposedOptionsManager manager(true, QLxRegistryDataType);
  manager.Support({SaveLocationIndex, ImportUnit});
  manager.ReadOptionsData(QLxRegistryDataType, nullptr, L"", nullptr);
  EXPECT_EQ(manager.GetOptionValue(SaveLocationIndex).m_lValue, 5);
  EXPECT_TRUE(WasRead(manager, SaveLocationIndex));
  // Storing the default does not count as reading it, so the flag stays clear although the
  // registry now holds a value.
  EXPECT_FALSE(WasRead(manager, ImportUnit));
  // Starting at -1 makes sure that the 0 checked below really came out of the registry.
  LONG stored = -1;
  EXPECT_TRUE(ZOxPref_Reg::Read(m_translatorsKey, L"ImportUnit", stored));
  EXPECT_EQ(stored, 0);

  manager.SetOptionValue(ImportUnit, QLxOptionsValue(LONG(6)));
  std::wstring line;
  // The write replaces the 0 left there by the read with the option's present value 6, and it
  // leaves the line alone.
  manager.WriteOptionsData(QLxRegistryDataType, line, nullptr);
  EXPECT_TRUE(ZOxPref_Reg::Read(m_translatorsKey, L"ImportUnit", stored));
  EXPECT_EQ(stored, 6);
  EXPECT_TRUE(line.empty());
}

TEST_F(OptionsManagerChannels, TranscriptWriteListsOptionsByIdThenTheEnvironmentAndReadsBack) {
  ExposedOptionsManager manager(true, QLxTranscriptDataType);
  // ImportUnit is named before ImportSolid here, and PlaceComponent before InsertImport below. The
  // line lists both pairs the other way round, so the order of the Support calls plays no part.
  manager.Support({ImportUnit, ImportSolid});
  manager.AddOptionFilter(ExportUnits, QLxOptionsData(true));  // no key here
  manager.SupportEnv({PlaceComponent, InsertImport});
  manager.SetOptionValue(ImportUnit, QLxOptionsValue(LONG(3)));
  manager.SetOptionEnvValue(PlaceComponent, QLxOptionsValue(true));

  std::wstring line;
  manager.WriteOptionsData(QLxTranscriptDataType, line, nullptr);
  EXPECT_EQ(ArgumentNames(line),
            (std::vector<std::wstring>{L"ImportSolid", L"ImportUnit", L"InsertImport", L"PlaceComponent"}));

  // The replaying manager does not support InsertImport, which stands in the line before
  // PlaceComponent. An argument it has no use for does not keep it from reading the next one.
  ExposedOptionsManager replay(true, QLxTranscriptDataType);
  replay.Support({ImportUnit, ImportSolid});
  replay.SupportEnv({PlaceComponent});
  replay.ReadOptionsData(QLxTranscriptDataType, nullptr, line, nullptr);
  EXPECT_EQ(replay.GetOptionValue(ImportUnit).m_lValue, 3);
  EXPECT_TRUE(replay.GetOptionEnvValue(PlaceComponent).m_bValue);
  EXPECT_TRUE(WasRead(replay, PlaceComponent, false));
}

TEST_F(OptionsManagerChannels, NameValueMapWriteHoldsTheSupportedOptionsOnly) {
  ExposedOptionsManager manager;
  manager.Support({ImportUnit, ImportSolid});
  manager.SupportEnv({InsertImport});
  // Unlike the transcript, the map gets no environment options: InsertImport is supported here and
  // yet missing from the names.
  CComPtr<NameValueMap> map = standin::NewNameValueMap();
  manager.WriteOptionsData(QLxNameValueMapDataType, map);
  EXPECT_EQ(EntryNames(map), (std::vector<std::wstring>{L"ImportSolid", L"ImportUnit"}));

  // The record's default is -1 and the result starts from it. The 0 read for ImportUnit therefore
  // comes from the map, where the write above put the option's default. A name the map lacks gives
  // false.
  QLxOptionsData record(LONG(-1));
  QLxOptionsValue out = record.m_value;
  EXPECT_TRUE(manager.ReadOptionValue(L"ImportUnit", record, map, out));
  EXPECT_EQ(out.m_lValue, 0);
  EXPECT_FALSE(manager.ReadOptionValue(L"Absent", record, map, out));
}

}  // namespace
