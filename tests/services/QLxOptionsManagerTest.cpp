/*
 * Exercises an options manager through its typed interface: which options it supports, what values
 * it answers, and what copying, resetting and reading do to them. Options live in two separate
 * maps, the main one and the environment one, and a lookup in one does not see the other. A test
 * first adds filters, because a value set on an unsupported option is dropped, then sets, reads or
 * copies, and finally compares whole values through FieldsOf. Next to its value an option carries
 * a read flag, which reading from a store raises and neither copying nor resetting passes on or
 * clears.
 */
#include "services/QLxOptionsManager.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "OptionsManagerFixture.h"
#include "platform/yk/KJxUtil.h"
#include "platform/yk/YKxTranscriptMgr.h"

namespace {

using enum eQLxOptions;

// Probes each id from 0 up to kQLxOptionsCount, so comparing the returned set catches options that
// should not be there as well as missing ones. The main argument picks the map; the value found is
// thrown away.
std::set<int> SupportedIds(const QLxOptionsManager& manager, bool main = true) {
  std::set<int> ids;
  for (int id = 0; id < kQLxOptionsCount; ++id) {
    QLxOptionsValue ignored;
    bool there = main ? manager.SupportedOption(static_cast<eQLxOptions>(id), ignored)
                      : manager.SupportedEnvOption(static_cast<eQLxOptions>(id), ignored);
    if (there) ids.insert(id);
  }
  return ids;
}

// A framework object that is no QLxOptionsManager.
class ForeignManager : public YKxQLxOptionsManager {
 public:
  // Copy accepts the base type, so an object like this can be handed to it. The bodies do nothing
  // or answer false.
  bool GetValue(int, VARIANT*) override { return false; }
  bool SetValue(int, VARIANT*) override { return false; }
  void SetAssociativeImportOptions(const JLxAssociativeImportOptions&) override {}
  void GetAssociativeImportOptions(JLxAssociativeImportOptions&) const override {}
  void ReadOptionsdata(bool, bool) override {}
  void WriteXMLOptionsData(NQxXmlElement&) override {}
  void ReadXMLOptionsData(NQxXmlElement&, bool) override {}
  void Copy(const YKxQLxOptionsManager*) override {}
  bool SetEnvValue(int, VARIANT*) override { return false; }
};

using OptionsManager = OptionsManagerFixture;

TEST_F(OptionsManager, CommonFiltersSupportTheirListAndTheImportEnvironment) {
  struct Case {
    const char* name;
    bool import;
    eNeutralTransType type;
    std::set<int> supported;
    std::set<int> environment;
  };
  // Written as plain numbers, so an enumerator that changes its number fails the comparison.
  const std::set<int> importCommon{2, 11, 12, 13, 19, 21, 24, 25, 26, 31, 32, 33, 34, 35, 36, 43};
  std::set<int> withoutLinkVisibility = importCommon;
  // Only id 43 separates the two import cases: 16 ids for the standard type, 15 for the other.
  withoutLinkVisibility.erase(43);
  const Case cases[] = {
      {"import", true, eNeutralTransStandard, importCommon, {44, 45, 46}},
      {"import of type 1 (no option 43 at all)", true, eNeutralTransWithoutLinkVisibility, withoutLinkVisibility,
       {44, 45, 46}},
      {"export", false, eNeutralTransStandard, {50}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // AddCommonOptionsFilter is told the direction only, so the translation type has to reach it
    // through the constructor.
    ExposedOptionsManager manager(c.import, QLxRegistryDataType, c.type);
    manager.AddCommonOptionsFilter(c.import);
    EXPECT_EQ(SupportedIds(manager), c.supported);
    EXPECT_EQ(SupportedIds(manager, false), c.environment);
  }
}

// Support comes from filters alone, so before the first one both maps are empty.
TEST_F(OptionsManager, AFreshManagerSupportsNothingAndReportsType2) {
  QLxOptionsManager manager;
  EXPECT_TRUE(SupportedIds(manager).empty());
  EXPECT_TRUE(SupportedIds(manager, false).empty());
  EXPECT_EQ(manager.getTransType(), eNeutralTransStandard);
}

// A filter without a record looks for a default one and adds nothing if there is none; a filter
// with a record uses that record. Once an option is in the map, later filters for it have no
// effect.
TEST_F(OptionsManager, FiltersTakeTheDefaultRecordOrTheTranslatorsOwnAndKeepTheFirst) {
  ExposedOptionsManager manager;
  manager.AddOptionFilter(SearchFolder);  // no default record
  manager.AddOptionFilter(ExportUnits);   // an export option: no import default
  EXPECT_FALSE(Supported(manager, SearchFolder));
  EXPECT_FALSE(Supported(manager, ExportUnits));

  // The translator's own record, for an option without a default.
  manager.AddOptionFilter(SearchFolder, QLxOptionsData(CString(L"D:\\Search"), L"Sub", 256, QLxSupportTranscript));
  EXPECT_EQ(manager.GetOptionValue(SearchFolder).m_strValue, L"D:\\Search");

  // An option supported already keeps its record, whichever filter comes later.
  manager.AddOptionFilter(ImportSolid);
  // The offered record is a long of 7, yet the option stays the bool true it got from its default,
  // type included.
  manager.AddOptionFilter(ImportSolid, QLxOptionsData(LONG(7)));
  manager.AddOptionFilter(SearchFolder, QLxOptionsData(CString(L"other"), L"", 0, QLxSupportAll));
  EXPECT_EQ(FieldsOf(manager.GetOptionValue(ImportSolid)), FieldsOf(QLxOptionsValue(true)));
  EXPECT_EQ(manager.GetOptionValue(SearchFolder).m_strValue, L"D:\\Search");

  // The environment filter takes defaults only.
  manager.AddOptionEnvFilter(SearchFolder);
  // Of the two environment filters only InsertImport, id 44, arrives. SearchFolder has its own
  // record in the main map by now, but that does not help it here.
  manager.AddOptionEnvFilter(InsertImport);
  EXPECT_EQ(SupportedIds(manager, false), std::set<int>{44});
}

TEST_F(OptionsManager, AnIdentifierOutsideTheRangeIsNeverSupported) {
  ExposedOptionsManager manager;
  for (int id : {-1, 133, 1000}) {
    SCOPED_TRACE(id);
    auto option = static_cast<eQLxOptions>(id);
    // Even an explicit record, which needs no default, does not get an id outside the range into
    // the map.
    manager.AddOptionFilter(option, QLxOptionsData(true));
    manager.AddOptionFilter(option);
    manager.AddOptionEnvFilter(option);
    manager.SetOptionValue(option, QLxOptionsValue(true));
    EXPECT_FALSE(Supported(manager, option));
    EXPECT_EQ(FieldsOf(manager.GetOptionValue(option)), FieldsOf(QLxOptionsValue()));
  }
  EXPECT_TRUE(SupportedIds(manager).empty());
}

TEST_F(OptionsManager, UnsupportedOptionsAnswerADefaultValueAndIgnoreChanges) {
  ExposedOptionsManager manager;
  manager.Support({ImportSolid});

  // A marker unlike a default-constructed value, whose m_lValue is -1 and not 42, so a failed
  // lookup that wrote to its out parameter would show.
  QLxOptionsValue untouched(LONG(42));
  EXPECT_FALSE(manager.SupportedOption(ImportWire, untouched));
  EXPECT_FALSE(manager.SupportedEnvOption(InsertImport, untouched));
  EXPECT_EQ(FieldsOf(untouched), FieldsOf(QLxOptionsValue(LONG(42))));

  // GetOptionValue has no way to report failure: an unsupported option looks like a bool of false
  // with both integers at -1. Callers that must tell the cases apart have to use SupportedOption.
  QLxOptionsValue unsupported = manager.GetOptionValue(ImportWire);
  EXPECT_EQ(unsupported.m_type, eQLxBoolValue);
  EXPECT_FALSE(unsupported.m_bValue);
  EXPECT_EQ(unsupported.m_lValue, -1);
  EXPECT_EQ(unsupported.m_llValue, -1);
  EXPECT_EQ(FieldsOf(manager.GetOptionEnvValue(InsertImport)), FieldsOf(QLxOptionsValue()));

  manager.SetOptionValue(ImportWire, QLxOptionsValue(true));
  manager.SetOptionEnvValue(InsertImport, QLxOptionsValue(true));
  EXPECT_FALSE(Supported(manager, ImportWire));
  EXPECT_EQ(SupportedIds(manager, false), std::set<int>{});
}

// ExistedOption answers two things at once. The result says whether the option was read from a
// store; the out parameter receives the current value whenever the chosen map supports the option,
// read or not.
TEST_F(OptionsManager, ExistedOptionAnswersTheReadFlagOfTheChosenMap) {
  ExposedOptionsManager manager(true, QLxTranscriptDataType);
  manager.Support({ImportSolid, ImportWire});
  manager.SupportEnv({InsertImport, DragAndDrop});
  std::wstring line;
  YKxTranscriptMgr* transcript = KJxUtil::GetTranscriptMgr();
  // Only these two options go into the line, which leaves ImportWire and DragAndDrop supported but
  // unread after the read below.
  transcript->PutBool(line, L"ImportSolid", false);
  transcript->PutBool(line, L"InsertImport", true);
  manager.ReadOptionsData(QLxTranscriptDataType, nullptr, line, nullptr);

  struct Case {
    const char* name;
    eQLxOptions id;
    bool main;
    bool answer;
    ValueFields out;
  };
  // What out holds before each call; a row that expects it shows that out was not written.
  const ValueFields stale = FieldsOf(QLxOptionsValue(LONG(9)));
  const Case cases[] = {
      {"read", ImportSolid, true, true, FieldsOf(QLxOptionsValue(false))},
      {"supported, not read", ImportWire, true, false, FieldsOf(QLxOptionsValue(true))},
      {"not supported", ImportPoint, true, false, stale},
      {"environment read", InsertImport, false, true, FieldsOf(QLxOptionsValue(true))},
      {"environment, not read", DragAndDrop, false, false, FieldsOf(QLxOptionsValue(false))},
      {"environment id asked in the main map", InsertImport, true, false, stale},
      {"main id asked in the environment", ImportSolid, false, false, stale},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QLxOptionsValue out(LONG(9));
    // The result is not the value: ImportSolid was read as false, so the call answers true and out
    // becomes false.
    EXPECT_EQ(manager.ExistedOption(c.id, out, c.main), c.answer);
    EXPECT_EQ(FieldsOf(out), c.out);
  }
}

TEST_F(OptionsManager, FixedDefaultsFeedLaterFiltersAndResetsWhichKeepTheReadFlag) {
  ExposedOptionsManager manager;
  manager.Support({SaveLocationIndex});
  manager.FixDefaultValue(SaveLocationIndex, QLxOptionsValue(LONG(0)));
  // Fixing a default does not create a missing record, so the later filter for SearchFolder still
  // finds nothing to add.
  manager.FixDefaultValue(SearchFolder, QLxOptionsValue(true));  // no default record: nothing
  manager.Support({ImportUnit, SearchFolder});
  manager.FixDefaultValue(ImportUnit, QLxOptionsValue(LONG(5)));
  manager.AddOptionFilter(SearchFolder);
  EXPECT_FALSE(Supported(manager, SearchFolder));

  // Both values differ from the fixed defaults, 1 against 0 and 3 against 5, so the resets below
  // are visible.
  ReadFromMap(manager, {{L"SaveLocationIndex", CComVariant(1)}, {L"ImportUnit", CComVariant(3)}});
  EXPECT_EQ(manager.GetOptionValue(SaveLocationIndex).m_lValue, 1);
  manager.UpdateOptionValue(SaveLocationIndex);
  manager.UpdateOptionValue(ImportUnit);
  manager.UpdateOptionValue(ImportWire);  // neither supported nor given: nothing
  EXPECT_EQ(manager.GetOptionValue(SaveLocationIndex).m_lValue, 0) << "the default fixed before the filter";
  EXPECT_EQ(manager.GetOptionValue(ImportUnit).m_lValue, 5) << "the default fixed after the filter";
  // The value is now the default again, but the flag still says read. The flag therefore does not
  // prove that the current value came from the store.
  EXPECT_TRUE(WasRead(manager, SaveLocationIndex));
  EXPECT_FALSE(Supported(manager, ImportWire));
}

// The two maps are copied by different rules: in the main map only options both sides support
// change, while in the environment map each option of the target is overwritten.
TEST_F(OptionsManager, CopyTakesSharedOptionsAndEveryEnvironmentOptionButNoReadFlag) {
  ExposedOptionsManager source;
  source.Support({ImportSolid, ImportSurface, ImportUnit});
  source.SupportEnv({InsertImport});
  source.SetOptionValue(ImportSolid, QLxOptionsValue(false));
  source.SetOptionValue(ImportSurface, QLxOptionsValue(false));
  source.SetOptionEnvValue(InsertImport, QLxOptionsValue(true));
  // Read rather than set, so the source's ImportUnit has its read flag raised and the test can see
  // that the copy leaves it behind.
  ReadFromMap(source, {{L"ImportUnit", CComVariant(6)}});

  ExposedOptionsManager target;
  target.Support({ImportSolid, ImportWire, ImportUnit});
  target.SupportEnv({InsertImport, DragAndDrop, PlaceComponent});
  // These differ from the defaults, so a kept value and a reset one can be told apart after the
  // copy.
  target.SetOptionValue(ImportWire, QLxOptionsValue(false));
  target.SetOptionEnvValue(DragAndDrop, QLxOptionsValue(true));
  target.SetOptionEnvValue(PlaceComponent, QLxOptionsValue(LONG(3)));

  target.Copy(&source);
  EXPECT_FALSE(target.GetOptionValue(ImportSolid).m_bValue);
  EXPECT_FALSE(target.GetOptionValue(ImportWire).m_bValue) << "not in the source: kept";
  EXPECT_FALSE(Supported(target, ImportSurface)) << "not in the target: not added";
  EXPECT_EQ(target.GetOptionValue(ImportUnit).m_lValue, 6);
  EXPECT_FALSE(WasRead(target, ImportUnit));
  EXPECT_TRUE(target.GetOptionEnvValue(InsertImport).m_bValue);
  // Environment options the source lacks become default-constructed values.
  EXPECT_EQ(FieldsOf(target.GetOptionEnvValue(DragAndDrop)), FieldsOf(QLxOptionsValue()));
  // PlaceComponent was set to a long of 3 and is now a bool of false with m_lValue -1: its type is
  // lost along with its value, although the option stays supported.
  EXPECT_EQ(FieldsOf(target.GetOptionEnvValue(PlaceComponent)), FieldsOf(QLxOptionsValue()));
  EXPECT_EQ(SupportedIds(target, false), (std::set<int>{44, 45, 46}));
}

TEST_F(OptionsManager, CopyFromNothingOrAForeignManagerChangesNothing) {
  ExposedOptionsManager target;
  target.Support({ImportSolid});
  target.SupportEnv({DragAndDrop});
  target.SetOptionEnvValue(DragAndDrop, QLxOptionsValue(true));
  ForeignManager foreign;

  target.Copy(&foreign);
  target.Copy(nullptr);
  // The cast selects the overload that takes a manager, not the one that takes a store type.
  target.ReadOptionsData(static_cast<const QLxOptionsManager*>(nullptr));
  // DragAndDrop was set to true, so a self-copy that cleared the environment values before reading
  // them back would show up as false.
  target.Copy(&target);
  EXPECT_TRUE(target.GetOptionValue(ImportSolid).m_bValue);
  EXPECT_TRUE(target.GetOptionEnvValue(DragAndDrop).m_bValue);
}

}  // namespace
