/*
 * Takes option records through four channels, namely transcript line, name/value map, registry and
 * XML, and checks both what is read back and what the store holds. A read gets the record, which
 * supplies kind, support bits, subkey and default, and a separate working value that it changes
 * only when it finds a usable entry. Its result and that change are separate facts: a map read can
 * return true and leave the value as it was. The registry channel does nothing until the
 * translators' key exists, so most registry tests call MakeTranslatorsKey first.
 */
#include "services/QLxOptionChannels.h"

#include <gtest/gtest.h>

#include "support/VariantArrays.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "OptionChannelFixture.h"
#include "platform/com/CComVariant.h"
#include "platform/com/ComError.h"
#include "platform/com/SafeArray.h"
#include "platform/standin/AutomationControls.h"
#include "platform/standin/ComControls.h"
#include "platform/standin/Controls.h"
#include "platform/standin/WinControls.h"
#include "platform/standin/YkControls.h"
#include "platform/zox/NQxXmlElement.h"
#include "services/QLxOptionsDefaults.h"
#include "support/TestOptionsManager.h"

namespace {

using QLxOptionChannels::ReadNameValueMap;
using QLxOptionChannels::ReadRegistry;
using QLxOptionChannels::ReadTranscript;
using QLxOptionChannels::WriteNameValueMap;
using QLxOptionChannels::WriteRegistry;
using QLxOptionChannels::WriteTranscript;

using OptionChannels = OptionChannelFixture;

const CString kKey = L"Round Trip";

// Works on a copy, so the caller's sample keeps its own support bits and can be used again with
// others.
QLxOptionsData WithSupport(QLxOptionsData record, QLxSupportType support) {
  record.m_supportType = support;
  return record;
}

// --- every channel, every kind ------------------------------------------------------

struct Channel {
  const char* name;
  int kinds;  // kinds 0 to kinds-1 are kept
  // Writes the record and reads it back into `value`; whether the read reports
  // a value (nothing for XML, which does not say).
  std::function<std::optional<bool>(const QLxOptionsData&, QLxOptionsValue&)> roundTrip;
};

// XML goes through an options manager: one writes the option, the markup is
// parsed again, and one whose record starts empty reads it.
std::optional<bool> XmlRoundTrip(const QLxOptionsData& record, QLxOptionsValue& value) {
  // One id carries the records of every kind, since the kind comes from the record. Writer and
  // reader must use the same id, or the reader would not find the option.
  const eQLxOptions id = eQLxOptions::Version;
  TestOptionsManager writer(false);
  writer.AddOptionFilter(id, record);
  NQxXmlElement host(L"Host");
  writer.WriteXMLOptionsData(host);
  NQxXmlElement parsed;
  EXPECT_TRUE(parsed.loadXml(host.xml()));
  // Keeps the kind and support bits and clears only the value, so whatever the reader reports must
  // have come from the markup.
  QLxOptionsData empty = record;
  empty.m_value = QLxOptionsValue();
  TestOptionsManager reader(false);
  reader.AddOptionFilter(id, empty);
  reader.ReadXMLOptionsData(parsed, false);
  value = reader.GetOptionValue(id);
  return std::nullopt;
}

TEST_F(OptionChannels, EveryKindReadsBackWhatWasWritten) {
  MakeTranslatorsKey();
  const Channel channels[] = {
      {"transcript", 8,
       [](const QLxOptionsData& record, QLxOptionsValue& value) -> std::optional<bool> {
         std::wstring line;
         WriteTranscript(line, kKey, record);
         return ReadTranscript(line, kKey, record, value);
       }},
      {"name/value map", 8,
       [](const QLxOptionsData& record, QLxOptionsValue& value) -> std::optional<bool> {
         CComPtr<NameValueMap> map = standin::NewNameValueMap();
         WriteNameValueMap(kKey, record, map);
         return ReadNameValueMap(kKey, record, map, value);
       }},
      {"registry, read in a new process", 5,
       [](const QLxOptionsData& record, QLxOptionsValue& value) -> std::optional<bool> {
         WriteRegistry(kKey, record);
         // Without the reload the read could be answered from state held in memory; this makes it
         // depend on what was really stored.
         standin::ReloadRegistry();
         return ReadRegistry(kKey, record, value);
       }},
      {"XML through options managers", 5, XmlRoundTrip},
  };
  for (const Channel& channel : channels) {
    for (const auto& sample : optionsamples::AllKinds()) {
      SCOPED_TRACE(std::string(channel.name) + ", " + sample.kind);
      QLxOptionsValue value;
      // The kinds are numbered from 0 and the lists come last, as 5 to 7. For the registry, with 5
      // kinds, a double (4) is kept and a string list (5) is not: its read must return false and
      // leave the value as constructed.
      bool kept = sample.record.m_type < channel.kinds;
      if (std::optional<bool> read = channel.roundTrip(sample.record, value)) {
        EXPECT_EQ(*read, kept);
      }
      EXPECT_EQ(FieldsOf(value), kept ? sample.expected : FieldsOf(QLxOptionsValue()));
    }
  }
}

TEST_F(OptionChannels, RecordsWithoutTheChannelsSupportBitAreNeitherWrittenNorRead) {
  MakeTranslatorsKey();
  for (const auto& sample : optionsamples::AllKinds()) {
    SCOPED_TRACE(sample.kind);
    const CString key(sample.kind);
    const QLxOptionsData none = WithSupport(sample.record, QLxSupportType(0));
    // All the refused reads of one sample share this value, so the single comparison at the end of
    // the turn covers the three channels.
    QLxOptionsValue value;

    std::wstring line;
    WriteTranscript(line, key, none);
    EXPECT_TRUE(line.empty());
    // Puts a real argument under the key first. Otherwise the read below would fail simply because
    // there was nothing to find, and would say nothing about the support bit.
    WriteTranscript(line, key, WithSupport(sample.record, QLxSupportTranscript));
    EXPECT_FALSE(ReadTranscript(line, key, none, value));

    CComPtr<NameValueMap> map = standin::NewNameValueMap();
    // Sets the other two bits, so it is the map's own bit that decides and not merely whether some
    // bit is set.
    WriteNameValueMap(key, WithSupport(sample.record, QLxSupportRegistry | QLxSupportTranscript), map);
    EXPECT_TRUE(standin::NameValueMapEntries(map).empty());
    WriteNameValueMap(key, WithSupport(sample.record, QLxSupportNameValueMap), map);
    EXPECT_FALSE(ReadNameValueMap(key, WithSupport(sample.record, QLxSupportRegistry), map, value));

    WriteRegistry(key, WithSupport(sample.record, QLxSupportTranscript | QLxSupportNameValueMap));
    EXPECT_FALSE(Stored(TranslatorsPath(), key));
    WriteRegistry(key, WithSupport(sample.record, QLxSupportRegistry));
    EXPECT_FALSE(ReadRegistry(key, WithSupport(sample.record, QLxSupportNameValueMap), value));

    EXPECT_EQ(FieldsOf(value), FieldsOf(QLxOptionsValue()));
  }
}

TEST_F(OptionChannels, AKindOutsideTheListIsNeverReadOrWritten) {
  MakeTranslatorsKey();
  QLxOptionsData record(LONG(5));
  // The known kinds are 0 to 7, so 8 is the first number past them. The rest of the record stays
  // that of an ordinary long.
  record.m_type = static_cast<eQLxOptionsValueType>(8);
  std::wstring line;
  WriteTranscript(line, kKey, record);
  EXPECT_TRUE(line.empty());
  // The map already holds 7 under the key, so the test can see both faults: a read that picks the
  // entry up and a write that replaces it with 5.
  CComPtr<NameValueMap> map = standin::NewNameValueMap({{kKey.str(), CComVariant(7)}});
  WriteNameValueMap(kKey, record, map);
  QLxOptionsValue value;
  EXPECT_FALSE(ReadNameValueMap(kKey, record, map, value));
  WriteRegistry(kKey, record);
  EXPECT_FALSE(ReadRegistry(kKey, record, value));
  // Checked after the read as well as the write, because a registry read may itself store the
  // record's default when the value is absent.
  EXPECT_FALSE(Stored(TranslatorsPath(), kKey));
  EXPECT_EQ(FieldsOf(value), FieldsOf(QLxOptionsValue()));
  ASSERT_EQ(standin::NameValueMapEntries(map).size(), 1u);
  EXPECT_TRUE(standin::NameValueMapEntries(map)[0].value == CComVariant(7));
}

// --- transcript ---------------------------------------------------------------------

TEST_F(OptionChannels, TranscriptReadsOnlyAnArgumentOfTheRightNameAndType) {
  const QLxOptionsData longRecord(LONG(4));
  std::wstring line;
  WriteTranscript(line, L"Other", longRecord);
  // The text is made of digits on purpose: a read for a long must refuse it because of its type
  // and not convert it to 12.
  WriteTranscript(line, L"As Text", QLxOptionsData(CString(L"12"), L"", 256, QLxSupportAll));
  struct Case {
    const char* what;
    const wchar_t* key;
    bool available;
  } cases[] = {
      {"no such argument", L"Missing", true},
      {"name differs in case", L"other", true},
      {"argument of another type", L"As Text", true},
      {"no transcript manager", L"Other", false},
  };
  for (const Case& c : cases) {
    standin::SetTranscriptMgrAvailable(c.available);
    QLxOptionsValue value;
    EXPECT_FALSE(ReadTranscript(line, c.key, longRecord, value)) << c.what;
    // A default-constructed value holds -1 as its long, so -1 here means that the failed read
    // wrote nothing.
    EXPECT_EQ(value.m_lValue, -1) << c.what;
  }
  standin::SetTranscriptMgrAvailable(true);
  QLxOptionsValue value;
  // Reads the same line with success, which shows that the refusals above came from the key, the
  // type or the absent manager and not from a bad line.
  EXPECT_TRUE(ReadTranscript(line, L"Other", longRecord, value));
  EXPECT_EQ(value.m_lValue, 4);

  standin::SetTranscriptMgrAvailable(false);
  std::wstring untouched;
  WriteTranscript(untouched, kKey, longRecord);
  EXPECT_TRUE(untouched.empty());
}

TEST_F(OptionChannels, TranscriptWritesEachRecordOnceUnderItsKey) {
  std::wstring line;
  WriteTranscript(line, L"Work Plane Export", QLxOptionsData(true));
  WriteTranscript(line, L"Author", QLxOptionsData(QLxWStringList{L"x"}));
  auto outline = standin::OutlineTranscriptLine(line);
  ASSERT_TRUE(outline);
  // Each write adds to the line and keeps what is there, so the names come out in the order of the
  // calls, blanks included.
  EXPECT_EQ(outline->argumentNames, (std::vector<std::wstring>{L"Work Plane Export", L"Author"}));
}

// --- name/value maps ----------------------------------------------------------------


CComVariant TextArray(const std::vector<const wchar_t*>& items) {
  SAFEARRAY* array = SafeArrayCreateVector(VT_BSTR, 0, static_cast<ULONG>(items.size()));
  for (LONG i = 0; i < static_cast<LONG>(items.size()); ++i) {
    CComBSTR text(items[static_cast<std::size_t>(i)]);
    // SafeArrayPutElement stores its own copy of the string, so the CComBSTR can free its text at
    // the end of each turn. A null item goes in as a null BSTR, which the string list case relies
    // on.
    SafeArrayPutElement(array, &i, text.m_str);
  }
  CComVariant v;
  v.vt = VT_ARRAY | VT_BSTR;
  // Hands the array over to the VARIANT, which destroys it when cleared; it must not be destroyed
  // here as well.
  v.parray = array;
  return v;
}

CComVariant Int64(LONGLONG n) {
  CComVariant v;
  v = n;
  return v;
}

// Changes the type only and leaves the payload bits alone. Applied to an empty VARIANT with
// VT_BSTR, it gives the entry with a null string.
CComVariant Typed(CComVariant v, VARTYPE vt) {
  v.vt = vt;
  return v;
}

TEST_F(OptionChannels, NameValueMapTakesTheEntryTypesOfEachKind) {
  // The lists start with an item so that appending can be told from replacing: {9} read with an
  // entry of {1, -2} must give {9, 1, -2}.
  QLxOptionsValue start;  // the working value a read starts from
  start.m_strValue = L"kept";
  start.m_dValue = 0.25;
  start.m_strList = {L"first"};
  start.m_intList = {9};
  start.m_llList = {8};
  // Builds an expected result by changing one field of the starting value. As the comparison takes
  // in the other fields too, a read that also touches a field of another kind fails.
  auto with = [&](auto set) {
    QLxOptionsValue v = start;
    set(v);
    return FieldsOf(v);
  };
  const ValueFields unchanged = FieldsOf(start);
  struct Case {
    const char* what;
    QLxOptionsData record;
    CComVariant entry;
    ValueFields expected;
  };
  // The accepted item types are not symmetrical, so take care when widening them: an int list
  // takes VT_INT and VT_I4, while an int64 list takes VT_INT and VT_I8 but ignores VT_I4. Among
  // single values, a long ignores VT_I8 and an int64 takes both widths.
  const Case cases[] = {
      {"bool from VARIANT_TRUE", QLxOptionsData(false), CComVariant(true),
       with([](QLxOptionsValue& v) { v.m_bValue = true; })},
      {"bool from VT_I4 by its whole value", QLxOptionsData(false), CComVariant(0x10000),
       with([](QLxOptionsValue& v) { v.m_bValue = true; })},
      {"bool from 2", QLxOptionsData(false), CComVariant(2), with([](QLxOptionsValue& v) { v.m_bValue = true; })},
      {"long from VT_I2", QLxOptionsData(LONG(0)), CComVariant(short{-5}),
       with([](QLxOptionsValue& v) { v.m_lValue = -5; })},
      {"long from VT_INT", QLxOptionsData(LONG(0)), CComVariant(-6, VT_INT),
       with([](QLxOptionsValue& v) { v.m_lValue = -6; })},
      {"long from VT_R8 is read and leaves the value", QLxOptionsData(LONG(0)), CComVariant(2.0), unchanged},
      {"long from VT_I8 leaves the value", QLxOptionsData(LONG(0)), Int64(3), unchanged},
      {"int64 from VT_I4, sign-extended", QLxOptionsData(std::int64_t(0)), CComVariant(-7),
       with([](QLxOptionsValue& v) { v.m_llValue = -7; })},
      {"int64 from VT_I8", QLxOptionsData(std::int64_t(0)), Int64(INT64_MIN),
       with([](QLxOptionsValue& v) { v.m_llValue = INT64_MIN; })},
      {"double from VT_I2", QLxOptionsData(0.0), CComVariant(short{-3}),
       with([](QLxOptionsValue& v) { v.m_dValue = -3.0; })},
      {"double from VT_R4 leaves the value", QLxOptionsData(0.0), CComVariant(1.5f), unchanged},
      {"text from a number leaves the value", QLxOptionsData(CString(), L"", 256, QLxSupportAll), CComVariant(5),
       unchanged},
      {"text from a null BSTR", QLxOptionsData(CString(), L"", 256, QLxSupportAll),
       Typed(CComVariant(), VT_BSTR), with([](QLxOptionsValue& v) { v.m_strValue = L""; })},
      {"string list appends the non-null items", QLxOptionsData(QLxWStringList{}), TextArray({L"a", nullptr, L"b"}),
       with([](QLxOptionsValue& v) { v.m_strList = {L"first", L"a", L"b"}; })},
      {"string list from an array of VARIANT leaves the value", QLxOptionsData(QLxWStringList{}),
       ArrayOf<VARIANT>(VT_VARIANT, {}), unchanged},
      {"int list from VT_INT items", QLxOptionsData(std::vector<int>{}), ArrayOf<INT>(VT_INT, {1, -2}),
       with([](QLxOptionsValue& v) { v.m_intList = {9, 1, -2}; })},
      {"int list from VT_I4 items, as written", QLxOptionsData(std::vector<int>{}), ArrayOf<LONG>(VT_I4, {3}),
       with([](QLxOptionsValue& v) { v.m_intList = {9, 3}; })},
      {"int list from VT_I8 items leaves the value", QLxOptionsData(std::vector<int>{}),
       ArrayOf<LONGLONG>(VT_I8, {3}), unchanged},
      {"int64 list from VT_INT items, widened", QLxOptionsData(std::vector<std::int64_t>{}),
       ArrayOf<INT>(VT_INT, {-1}), with([](QLxOptionsValue& v) { v.m_llList = {8, -1}; })},
      {"int64 list from VT_I8 items", QLxOptionsData(std::vector<std::int64_t>{}),
       ArrayOf<LONGLONG>(VT_I8, {INT64_MAX}), with([](QLxOptionsValue& v) { v.m_llList = {8, INT64_MAX}; })},
      {"int64 list from VT_I4 items leaves the value", QLxOptionsData(std::vector<std::int64_t>{}),
       ArrayOf<LONG>(VT_I4, {1}), unchanged},
  };
  for (const Case& c : cases) {
    CComPtr<NameValueMap> map = standin::NewNameValueMap({{kKey.str(), c.entry}});
    QLxOptionsValue value = start;
    // True is expected even where the value stays unchanged, because finding the entry is what
    // counts. The transcript differs: there an argument of the wrong type makes the read return
    // false.
    EXPECT_TRUE(ReadNameValueMap(kKey, c.record, map, value)) << c.what;
    EXPECT_EQ(FieldsOf(value), c.expected) << c.what;
  }
}

TEST_F(OptionChannels, NameValueMapWithoutTheEntryReadsNothing) {
  // The entry's name differs from the key only in case, so a lookup that ignored case would find
  // it and return true.
  CComPtr<NameValueMap> map = standin::NewNameValueMap({{L"round trip", CComVariant(1)}});
  QLxOptionsValue value;
  EXPECT_FALSE(ReadNameValueMap(kKey, QLxOptionsData(LONG(0)), map, value)) << "names count their case";
  EXPECT_FALSE(ReadNameValueMap(kKey, QLxOptionsData(LONG(0)), nullptr, value));
  EXPECT_EQ(FieldsOf(value), FieldsOf(QLxOptionsValue()));
  EXPECT_NO_THROW(WriteNameValueMap(kKey, QLxOptionsData(LONG(0)), nullptr)) << "no map: nothing to write";
}

TEST_F(OptionChannels, NameValueMapEntriesAreWrittenWithTheTypeOfTheirKind) {
  // Indexed by kind. The last three have the VT_ARRAY bit set over the item type: VT_BSTR for
  // texts, VT_I4 for ints and VT_I8 for int64 items.
  const VARTYPE expected[] = {VT_BOOL, VT_I4, VT_I8, VT_BSTR, VT_R8, 0x2008, 0x2003, 0x2014};
  CComPtr<NameValueMap> map = standin::NewNameValueMap();
  for (const auto& sample : optionsamples::AllKinds())
    WriteNameValueMap(CString(sample.kind), sample.record, map);
  auto entries = standin::NameValueMapEntries(map);
  ASSERT_EQ(entries.size(), 8u);
  for (std::size_t kind = 0; kind < entries.size(); ++kind) {
    // Pairing by index works because the samples come in the order of their kinds and the map
    // lists its entries in the order they were added.
    EXPECT_EQ(entries[kind].value.vt, expected[kind]) << "kind " << kind;
    if (entries[kind].value.vt & VT_ARRAY) {
      // Starts at a wrong bound, so a call that fails and writes nothing is not mistaken for a
      // lower bound of 0.
      LONG lower = -1;
      SafeArrayGetLBound(entries[kind].value.parray, 1, &lower);
      EXPECT_EQ(lower, 0) << "kind " << kind;
    }
  }
  EXPECT_EQ(entries[0].value.boolVal, VARIANT_TRUE);
}

TEST_F(OptionChannels, NameValueMapWriteAddsAnAbsentNameAndReplacesAPresentOne) {
  CComPtr<NameValueMap> map = standin::NewNameValueMap({{L"Before", CComVariant(1)}});
  WriteNameValueMap(kKey, QLxOptionsData(LONG(2)), map);
  // The second write under the same name must replace the 2 with 3 and keep its place. A plain add
  // would leave three entries.
  WriteNameValueMap(kKey, QLxOptionsData(LONG(3)), map);
  auto entries = standin::NameValueMapEntries(map);
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[1].name, kKey.str());
  EXPECT_TRUE(entries[1].value == CComVariant(3));
}

TEST_F(OptionChannels, AListThatCannotBeBuiltRaisesTheComError) {
  CComPtr<NameValueMap> map = standin::NewNameValueMap();
  // Counts taken before the failing writes. Comparing them afterwards shows that an array or text
  // built before the failure was released when the exception passed through.
  const long long arrays = standin::LiveSafeArrays(), texts = standin::LiveBstrs();
  struct Case {
    const char* call;
    // Each record is chosen to reach the call that fails. The second case fails when the array
    // already exists, and the third needs a text list because only that kind allocates strings for
    // its items.
    QLxOptionsData record;
  } cases[] = {
      {"SafeArrayCreateVector", QLxOptionsData(std::vector<int>{1})},
      {"SafeArrayPutElement", QLxOptionsData(std::vector<std::int64_t>{1})},
      {"SysAllocStringLen", QLxOptionsData(QLxWStringList{L"a"})},
  };
  for (const Case& c : cases) {
    standin::FailNext(c.call);
    EXPECT_THROW(WriteNameValueMap(kKey, c.record, map), _com_error) << c.call;
    // Clears a failure that was not used up, so that it cannot strike in the next case.
    standin::ClearFailures();
  }
  // The exception comes before the map is touched, so no half-built entry is added under the key.
  EXPECT_TRUE(standin::NameValueMapEntries(map).empty());
  EXPECT_EQ(standin::LiveSafeArrays(), arrays);
  EXPECT_EQ(standin::LiveBstrs(), texts);
}

// --- registry -----------------------------------------------------------------------

QLxOptionsData ExportDefault(eQLxOptions id) {
  QLxOptionsDataMap defaults;
  QLxOptionsDefaults::InstallExportDefaults(defaults);
  // Returns a copy, as the map ends with this function; at() throws if the export defaults lack
  // the id.
  return defaults.at(id);
}

TEST_F(OptionChannels, RegistryFirstReadCreatesTheSubkeyAndStoresTheDefault) {
  MakeTranslatorsKey();
  const QLxOptionsData protocol = ExportDefault(eQLxOptions::ApplicationProtocolType);  // long 3
  const std::wstring step = TranslatorsPath() + L"\\StepTranslator";
  ASSERT_FALSE(KeyExists(step));

  QLxOptionsValue value = protocol.m_value;
  // Returns false although the read has a lasting effect: it creates the subkey and stores the
  // record's default there, leaving the working value alone.
  EXPECT_FALSE(ReadRegistry(L"ApplicationProtocolType", protocol, value));
  EXPECT_EQ(FieldsOf(value), FieldsOf(protocol.m_value));
  EXPECT_EQ(StoredDword(step, L"ApplicationProtocolType"), 3u);

  standin::ReloadRegistry();
  // Starts from 0 so that the 3 below can only come from the store and not be left over from the
  // first read.
  value = QLxOptionsValue(LONG(0));
  EXPECT_TRUE(ReadRegistry(L"ApplicationProtocolType", protocol, value));
  EXPECT_EQ(value.m_lValue, 3);
}

TEST_F(OptionChannels, RegistryWithoutTheTranslatorsKeyIsLeftAlone) {
  const QLxOptionsData protocol = ExportDefault(eQLxOptions::ApplicationProtocolType);
  struct Case {
    const char* what;
    std::function<void()> arrange;
    int failedOpens;  // of RegOpenKeyExW, from the first call on
  } cases[] = {
      {"empty store", [] {}, 0},
      {"application key only", [] { MakeKey(ZOxUtil::GetAppRegistryKey()); }, 0},
      {"application key cannot be opened", [] { MakeTranslatorsKey(); }, 2},
  };
  int folder = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Gives each case a fresh store, so keys made by one case cannot satisfy the lookups of the
    // next.
    standin::SetRegistryFolder(scratch.PathOf(std::to_string(++folder)));
    c.arrange();
    // The last case does have the translators' key, so the check afterwards compares with this
    // earlier state and does not simply expect the key to be absent.
    const bool hadTranslators = KeyExists(TranslatorsPath());
    // Set after the KeyExists call and cleared before the later ones, so only the read and the
    // write meet the failing opens and the checks themselves see the true store.
    if (c.failedOpens) standin::FailNext("RegOpenKeyExW", c.failedOpens);
    QLxOptionsValue value = protocol.m_value;
    EXPECT_FALSE(ReadRegistry(L"ApplicationProtocolType", protocol, value));
    WriteRegistry(L"ApplicationProtocolType", protocol);
    standin::ClearFailures();
    EXPECT_EQ(KeyExists(TranslatorsPath()), hadTranslators);
    EXPECT_FALSE(KeyExists(TranslatorsPath() + L"\\StepTranslator"));
    EXPECT_EQ(value.m_lValue, 3);
  }
}

TEST_F(OptionChannels, RegistryNeverHoldsListsOrOptionsWithoutItsSupportBit) {
  MakeTranslatorsKey();
  QLxOptionsDataMap defaults;
  QLxOptionsDefaults::InstallExportDefaults(defaults);
  struct Case {
    const char* what;
    eQLxOptions id;
    const wchar_t* key;
  } cases[] = {
      {"Authorization, support type 6", eQLxOptions::Authorization, L"Authorization"},
      {"Author, a string list with subkey and support type 7", eQLxOptions::Author, L"Author"},
      {"ExportExtensionData, a string list", eQLxOptions::ExportExtensionData, L"ExportExtensionData"},
  };
  for (const Case& c : cases) {
    const QLxOptionsData& record = defaults.at(c.id);
    QLxOptionsValue value = record.m_value;
    // The read is tested before the write because it too could store something: for a missing
    // value of a supported kind it would write the default.
    EXPECT_FALSE(ReadRegistry(c.key, record, value)) << c.what;
    WriteRegistry(c.key, record);
    EXPECT_FALSE(Stored(TranslatorsPath(), c.key)) << c.what;
    // With no subkey the value would belong in the translators' key itself, which does exist, so
    // there is no separate key whose absence could be checked.
    if (!record.m_strSubKey.IsEmpty()) {
      EXPECT_FALSE(KeyExists(TranslatorsPath() + L"\\" + record.m_strSubKey.str())) << c.what;
    }
  }
  // A list kind with the registry bit, whatever its key, is skipped too.
  const QLxOptionsData ints(std::vector<int>{1}, L"Lists");
  WriteRegistry(L"Ints", ints);
  QLxOptionsValue value;
  EXPECT_FALSE(ReadRegistry(L"Ints", ints, value));
  EXPECT_FALSE(KeyExists(TranslatorsPath() + L"\\Lists"));
}

TEST_F(OptionChannels, RegistryKeepsTheKeyWithItsBlanks) {
  MakeTranslatorsKey();
  WriteRegistry(L"Link Visibility", QLxOptionsData(true));
  // A bool is stored as a DWORD, here 1 for true, under the name exactly as given.
  EXPECT_EQ(StoredDword(TranslatorsPath(), L"Link Visibility"), 1u);
  EXPECT_FALSE(Stored(TranslatorsPath(), L"LinkVisibility"));
}

TEST_F(OptionChannels, RegistryValueOfAnotherTypeIsReplacedByTheCurrentValue) {
  MakeTranslatorsKey();
  HKEY key = nullptr;
  ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, TranslatorsPath().c_str(), 0, KEY_ALL_ACCESS, &key), ERROR_SUCCESS);
  const wchar_t text[] = L"12";
  // The size is in bytes and includes the terminating null, as REG_SZ data requires; sizeof of the
  // array gives both.
  RegSetValueExW(key, L"Version", 0, REG_SZ, reinterpret_cast<const BYTE*>(text), sizeof(text));
  RegCloseKey(key);

  const QLxOptionsData version(LONG(0));
  // Three different values are in play, to show which one ends up where: the text 12 in the store,
  // 0 in the record and 7 as the working value. The first read returns false, keeps 7 and stores
  // 0; the second finds that 0, returns true and puts it in the working value.
  QLxOptionsValue value(LONG(7));
  EXPECT_FALSE(ReadRegistry(L"Version", version, value));
  EXPECT_EQ(value.m_lValue, 7) << "the working value stays";
  EXPECT_EQ(StoredDword(TranslatorsPath(), L"Version"), 0u) << "the record's value replaces the text";
  EXPECT_TRUE(ReadRegistry(L"Version", version, value));
  EXPECT_EQ(value.m_lValue, 0);
}

TEST_F(OptionChannels, RegistrySubkeyThatCannotBeMadeIsNeitherReadNorWritten) {
  MakeTranslatorsKey();
  const QLxOptionsData protocol = ExportDefault(eQLxOptions::ApplicationProtocolType);
  // The translators' key is already there, so the creation that fails is that of the
  // StepTranslator subkey, which the read attempts before it would store the default.
  standin::FailNext("RegCreateKeyExW");
  QLxOptionsValue value = protocol.m_value;
  EXPECT_FALSE(ReadRegistry(L"ApplicationProtocolType", protocol, value));
  EXPECT_FALSE(Stored(TranslatorsPath(), L"ApplicationProtocolType")) << "not in the translators' key instead";
  EXPECT_FALSE(KeyExists(TranslatorsPath() + L"\\StepTranslator"));
}

}  // namespace
