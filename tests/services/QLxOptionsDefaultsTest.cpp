/*
 * Checks the default records that are installed for import and export options, and that they fit
 * the key tables. Some defaults are fixed, while others follow the host: report options, project
 * folder, prefix text and language, which the tests set through standin calls before they install.
 * The import set goes only into an empty map, whereas the export set fills the gaps in whatever
 * map it gets. InitDefaultsAndKeys sets up defaults and keys together, and repeating it leaves
 * both as they were.
 */
#include "services/QLxOptionsDefaults.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "platform/standin/Controls.h"
#include "platform/standin/YkControls.h"
#include "platform/standin/ZoxControls.h"
#include "platform/zox/ZOx.h"
#include "QLxOptionsValueFields.h"
#include "support/AttachedModule.h"

namespace {

// Identifies the host message whose text becomes the default of CEPrefixString.
constexpr DWORD kPrefixMessage = 0x604A01DD;

// Starts from an empty map each time, as a map with any record in it would get no import defaults.
// Host settings must be made before the call, because the records are filled during it.
QLxOptionsDataMap ImportDefaults(eNeutralTransType type = eNeutralTransStandard) {
  QLxOptionsDataMap defaults;
  QLxOptionsDefaults::InstallImportDefaults(defaults, type);
  return defaults;
}

QLxOptionsDataMap ExportDefaults() {
  QLxOptionsDataMap defaults;
  QLxOptionsDefaults::InstallExportDefaults(defaults);
  return defaults;
}

// Both overloads reduce their map to plain integers, so that records, keyed by eQLxOptions, can be
// compared with keys, which are stored under integers.
std::set<int> IdsOf(const QLxOptionsDataMap& defaults) {
  std::set<int> ids;
  for (const auto& entry : defaults) ids.insert(static_cast<int>(entry.first));
  return ids;
}

std::set<int> IdsOf(const QLxOptionKeyMap& keys) {
  std::set<int> ids;
  for (const auto& entry : keys) ids.insert(entry.first);
  return ids;
}


// Walks both maps in step, which works because equal sets have their identifiers in the same
// order. The size check has to come first: the loop tests only i against its end, and j would run
// past the end of a shorter b.
bool SameSets(const QLxOptionsDataMap& a, const QLxOptionsDataMap& b) {
  if (a.size() != b.size()) return false;
  for (auto i = a.begin(), j = b.begin(); i != a.end(); ++i, ++j)
    if (i->first != j->first || !(FieldsOf(i->second) == FieldsOf(j->second))) return false;
  return true;
}

using OptionDefaults = AttachedModule;

TEST_F(OptionDefaults, EachDirectionHasARecordForEveryKeyedOptionButTheKeyOnlyOnes) {
  struct Case {
    const char* name;
    bool import;
    eNeutralTransType type;
    std::size_t count;
    // Options that have a key but no default record. They explain the counts: 77 import keys less
    // 4 give 73, 76 without link visibility less 4 give 72, and 56 export keys less 17 give 39.
    std::set<int> keyOnly;
  } cases[] = {
      {"import", true, eNeutralTransStandard, 73, {37, 38, 82, 83}},
      {"import, type 0", true, static_cast<eNeutralTransType>(0), 73, {37, 38, 82, 83}},
      {"import, type 1", true, eNeutralTransWithoutLinkVisibility, 72, {37, 38, 82, 83}},
      {"export", false, eNeutralTransStandard, 39, {53, 54, 55, 56, 57, 58, 59, 60, 62, 63, 64, 65, 67, 68, 69, 81, 131}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QLxOptionsDataMap defaults = c.import ? ImportDefaults(c.type) : ExportDefaults();
    QLxOptionKeyMap keys;
    if (c.import)
      QLxOptionKeys::BuildImportKeys(keys, QLxRegistryDataType, false, c.type);
    else
      QLxOptionKeys::BuildExportKeys(keys);
    EXPECT_EQ(defaults.size(), c.count);
    std::set<int> keyOnly = IdsOf(keys), withRecord = IdsOf(defaults);
    // Strikes each option with a record from the keyed ones. An erase that returns 0 reveals a
    // record without a key, and whatever remains at the end is the set of options with a key
    // alone.
    for (int id : withRecord) EXPECT_EQ(keyOnly.erase(id), 1u) << id << " has a record but no key";
    EXPECT_EQ(keyOnly, c.keyOnly);
    for (const auto& [id, record] : defaults) {
      // The kind is held twice, in the record and in its value, and the two must agree. A default
      // also starts out as not read.
      EXPECT_EQ(record.m_type, record.m_value.m_type) << static_cast<int>(id);
      EXPECT_FALSE(record.m_bRead) << static_cast<int>(id);
    }
  }
}

TEST_F(OptionDefaults, Records) {
  const QLxWStringList none;
  const CString noText;
  const int all = QLxSupportAll;
  // A selection of records covering the different kinds. Points that are easy to lose:
  // Authorization has support 6, so it leaves out the registry, and ExportProperties is a text
  // with limit 0 where the other texts listed have 256. The StepTranslator, IgesTranslator and
  // ZEPXMLTranslator entries carry a subkey; the rest have an empty one.
  struct Case {
    bool import;
    eQLxOptions id;
    QLxOptionsValue value;
    std::wstring subKey;
    int textLimit;
    int support;
  } cases[] = {
      {true, eQLxOptions::EnableSaveComponentDuringLoad, QLxOptionsValue(false), L"", 0, all},
      {true, eQLxOptions::SaveLocationIndex, QLxOptionsValue(LONG(2)), L"", 0, all},
      {true, eQLxOptions::FilenamePrefix, QLxOptionsValue(noText), L"", 256, all},
      {true, eQLxOptions::ImportSolid, QLxOptionsValue(true), L"", 0, all},
      {true, eQLxOptions::ImportValidationProperties, QLxOptionsValue(false), L"", 0, all},
      {true, eQLxOptions::CreateSurfIndex, QLxOptionsValue(LONG(1)), L"", 0, all},
      {true, eQLxOptions::GroupName, QLxOptionsValue(noText), L"", 256, all},
      {true, eQLxOptions::ExpModelIndex, QLxOptionsValue(LONG(-1)), L"", 0, all},
      {true, eQLxOptions::NoShowExpModelList, QLxOptionsValue(true), L"", 0, all},
      {true, eQLxOptions::LinkVisibility, QLxOptionsValue(true), L"", 0, all},
      {true, eQLxOptions::PlaceComponent, QLxOptionsValue(false), L"", 0, all},
      {true, eQLxOptions::TessellationDetailIndex, QLxOptionsValue(LONG(0)), L"", 0, all},
      {true, eQLxOptions::ImportColor, QLxOptionsValue(true), L"", 0, all},
      {true, eQLxOptions::ImportExtensionData, QLxOptionsValue(none), L"ZEPXMLTranslator", 0, all},
      {true, eQLxOptions::ViewName, QLxOptionsValue(noText), L"", 256, all},
      {true, eQLxOptions::ViewId, QLxOptionsValue(std::int64_t(-1)), L"", 0, all},
      {true, eQLxOptions::Categories, QLxOptionsValue(std::vector<std::int64_t>()), L"", 0, all},
      {true, eQLxOptions::ZWKUrn, QLxOptionsValue(noText), L"", 256, all},
      {true, eQLxOptions::SaveInSubFolder, QLxOptionsValue(true), L"", 0, all},
      {true, eQLxOptions::PathOption, QLxOptionsValue(LONG(-1)), L"", 0, all},
      {true, eQLxOptions::UserPath, QLxOptionsValue(noText), L"", 256, all},
      {true, eQLxOptions::ImportAsMesh, QLxOptionsValue(true), L"", 0, all},
      {false, eQLxOptions::WorkPlaneExport, QLxOptionsValue(true), L"", 0, all},
      {false, eQLxOptions::ExternalZEPMajorVersion, QLxOptionsValue(LONG(0)), L"", 0, all},
      {false, eQLxOptions::ApplicationProtocolType, QLxOptionsValue(LONG(3)), L"StepTranslator", 0, all},
      {false, eQLxOptions::Author, QLxOptionsValue(none), L"StepTranslator", 0, all},
      {false, eQLxOptions::Organization, QLxOptionsValue(none), L"StepTranslator", 0, all},
      {false, eQLxOptions::Authorization, QLxOptionsValue(noText), L"", 256, 6},
      {false, eQLxOptions::Description, QLxOptionsValue(none), L"StepTranslator", 0, all},
      {false, eQLxOptions::GeometryType, QLxOptionsValue(LONG(1)), L"IgesTranslator", 0, all},
      {false, eQLxOptions::SolidFaceType, QLxOptionsValue(LONG(0)), L"IgesTranslator", 0, all},
      {false, eQLxOptions::export_fit_tolerance, QLxOptionsValue(0.001), L"", 0, all},
      {false, eQLxOptions::ExportColor, QLxOptionsValue(false), L"", 0, all},
      {false, eQLxOptions::ExportSourceGeometry, QLxOptionsValue(LONG(1)), L"", 0, all},
      {false, eQLxOptions::ExportInvisibleSketch, QLxOptionsValue(true), L"", 0, all},
      {false, eQLxOptions::ExportExtensionData, QLxOptionsValue(none), L"ZEPXMLTranslator", 0, all},
      {false, eQLxOptions::SeparateCompoundFCF, QLxOptionsValue(false), L"", 0, all},
      {false, eQLxOptions::ExportUCS, QLxOptionsValue(true), L"", 0, all},
      {false, eQLxOptions::ExportProperties, QLxOptionsValue(noText), L"", 0, all},
  };
  const QLxOptionsDataMap import = ImportDefaults(), exportDefaults = ExportDefaults();
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.id));
    const QLxOptionsDataMap& defaults = c.import ? import : exportDefaults;
    auto it = defaults.find(c.id);
    // Ends the test if the record is absent, because the iterator is dereferenced next.
    ASSERT_NE(it, defaults.end());
    EXPECT_EQ(FieldsOf(it->second),
              (RecordFields{::FieldsOf(c.value), c.value.m_type, c.subKey, c.textLimit, false, c.support}));
  }
}

// What the host decides: 9 EmbedInDocument and 10 SaveToDisk.
TEST_F(OptionDefaults, ReportOptionsFollowTheHostsVariantAndReportPreference) {
  // Preference 2 saves to disk in both variants. Preference 1 embeds if isX is true and saves to
  // disk if it is false. The values 0, 3 and -1 turn both options off, and no row turns both on.
  // The last two rows repeat settings that would otherwise embed or save, so their false results
  // come from the null answer alone.
  struct Case {
    bool isX;
    int reportType;
    const char* missing;  // a preferences call that answers null
    bool embed, save;
  } cases[] = {
      {false, 0, nullptr, false, false}, {false, 1, nullptr, false, true}, {false, 2, nullptr, false, true},
      {false, 3, nullptr, false, false}, {false, -1, nullptr, false, false}, {true, 0, nullptr, false, false},
      {true, 1, nullptr, true, false},   {true, 2, nullptr, false, true},    {true, 3, nullptr, false, false},
      {true, 1, "KJxUtil::GetPreferences", false, false},
      {false, 2, "YKxPreferences::GetFilePreferences", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "X " << c.isX << " preference " << c.reportType << " missing "
                                    << (c.missing ? c.missing : "-"));
    standin::SetVarnholtX(c.isX);
    standin::SetSaveTransReportType(c.reportType);
    // Has to be set right before the defaults are installed, so that the failure meets the call
    // made during that installation.
    if (c.missing) standin::FailNext(c.missing);
    const QLxOptionsDataMap defaults = ImportDefaults();
    EXPECT_EQ(FieldsOf(defaults.at(eQLxOptions::EmbedInDocument)), FieldsOf(QLxOptionsData(c.embed)));
    EXPECT_EQ(FieldsOf(defaults.at(eQLxOptions::SaveToDisk)), FieldsOf(QLxOptionsData(c.save)));
  }
}

// 2 and 3 the project folder, 30 the prefix text, 113 the running language.
TEST_F(OptionDefaults, HostTextsAndLanguage) {
  const std::wstring prefix = ZOx::LoadZOxMessage(kPrefixMessage);
  // An empty text must stop the test here: the expected value comes from the same load, so a
  // failed load could otherwise match an equally empty default.
  ASSERT_FALSE(prefix.empty());
  struct Case {
    bool set;  // false: the host as it starts
    std::wstring projectDir;
    LANGID language;
  } cases[] = {{false, L"", 1033}, {true, L"D:\\Projects\\Gear\\", 1031}, {true, L"", 2052}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.language);
    // The first row reads the host untouched and therefore has to stay first, since later rows
    // change settings that remain for the rest of the test. The last row sets the folder back to
    // empty, which the defaults must follow too.
    if (c.set) {
      standin::SetDefaultProjectDir(c.projectDir);
      standin::SetRunningLanguageID(c.language);
    }
    const QLxOptionsDataMap defaults = ImportDefaults();
    // Both destination folders share one expected record: the project folder as text, with limit
    // 256, no subkey and all channels.
    const RecordFields folder = FieldsOf(QLxOptionsData(CString(c.projectDir), L"", 256, QLxSupportAll));
    EXPECT_EQ(FieldsOf(defaults.at(eQLxOptions::ComponentDestFolder)), folder);
    EXPECT_EQ(FieldsOf(defaults.at(eQLxOptions::AssemDestFolder)), folder);
    EXPECT_EQ(FieldsOf(defaults.at(eQLxOptions::CEPrefixString)),
              FieldsOf(QLxOptionsData(CString(prefix), L"", 256, QLxSupportAll)));
    EXPECT_EQ(FieldsOf(defaults.at(eQLxOptions::Locale)), FieldsOf(QLxOptionsData(LONG(c.language))));
  }
}

TEST_F(OptionDefaults, InstallingAgainChangesNothing) {
  standin::SetDefaultProjectDir(L"D:\\First\\");
  QLxOptionsDataMap import = ImportDefaults();
  const QLxOptionsDataMap firstImport = import;
  // Folder and type both differ from the first installation. A second one that took effect would
  // show the new folder in ComponentDestFolder and AssemDestFolder, so equality proves that the
  // filled map was left alone.
  standin::SetDefaultProjectDir(L"D:\\Second\\");
  QLxOptionsDefaults::InstallImportDefaults(import, eNeutralTransWithoutLinkVisibility);
  EXPECT_TRUE(SameSets(import, firstImport));
  // Restores the first folder, as a fresh set compares equal only under the same host settings.
  standin::SetDefaultProjectDir(L"D:\\First\\");
  EXPECT_TRUE(SameSets(ImportDefaults(), firstImport));  // the same inputs give the same set

  QLxOptionsDataMap exportDefaults = ExportDefaults();
  const QLxOptionsDataMap firstExport = exportDefaults;
  QLxOptionsDefaults::InstallExportDefaults(exportDefaults);
  EXPECT_TRUE(SameSets(exportDefaults, firstExport));

  // A record already there keeps its place; the import set is then not installed at all.
  QLxOptionsDataMap own{{eQLxOptions::WorkPlaneExport, QLxOptionsData(LONG(9))}};
  QLxOptionsDefaults::InstallExportDefaults(own);
  // WorkPlaneExport is itself one of the 39 export defaults, so the record already held fills its
  // place and the total does not become 40.
  EXPECT_EQ(own.size(), 39u);
  // The caller's long 9 survives although the default for this option is the bool true: presence
  // alone decides, and the kind is not looked at.
  EXPECT_EQ(own.at(eQLxOptions::WorkPlaneExport).m_value.m_lValue, 9);
  QLxOptionsDataMap ownImport{{eQLxOptions::ImportSolid, QLxOptionsData(false)}};
  QLxOptionsDefaults::InstallImportDefaults(ownImport, eNeutralTransStandard);
  // One record is enough to hold back the entire import set, so the size is 1 and not 73.
  EXPECT_EQ(ownImport.size(), 1u);
}

TEST_F(OptionDefaults, InitDefaultsAndKeysForAManager) {
  struct Case {
    const char* name;
    bool import;
    QLxOptionsDataType channel;
    bool multiIndex;
    eNeutralTransType type;
    std::size_t defaults, keys;
    // How often the set-up calls transType: twice for import and not at all for export. The
    // callback should therefore give the same answer each time, or defaults and keys could
    // disagree about link visibility.
    int typeAsked;
    const wchar_t* key24;
  } cases[] = {
      {"import registry", true, QLxRegistryDataType, true, eNeutralTransStandard, 73, 77, 2, L"CreateSurfMultiIndex"},
      {"import map", true, QLxNameValueMapDataType, true, eNeutralTransStandard, 73, 77, 2, L"CreateSurfIndex"},
      {"import type 1", true, QLxTranscriptDataType, true, eNeutralTransWithoutLinkVisibility, 72, 76, 2,
       L"CreateSurfMultiIndex"},
      {"export", false, QLxTranscriptDataType, true, eNeutralTransStandard, 39, 56, 0, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int asked = 0;
    auto transType = [&] {
      ++asked;
      return c.type;
    };
    QLxOptionsDataMap defaults;
    QLxOptionKeyMap keys;
    QLxOptionsDefaults::InitDefaultsAndKeys(defaults, keys, c.channel, c.import, c.multiIndex, transType);
    EXPECT_EQ(asked, c.typeAsked);
    EXPECT_EQ(defaults.size(), c.defaults);
    EXPECT_EQ(keys.size(), c.keys);
    // Record and key of LinkVisibility must come and go together: one of each for the standard
    // import, none for type 1 and none for export.
    EXPECT_EQ(defaults.count(eQLxOptions::LinkVisibility), keys.count(43));
    if (c.key24) {
      EXPECT_EQ(keys.at(24), c.key24);
    }

    // A second set-up, even with other arguments, leaves the first defaults and keys.
    const QLxOptionsDataMap firstDefaults = defaults;
    const QLxOptionKeyMap firstKeys = keys;
    // Only the direction stays the same. In the registry case, keys built anew with the map
    // channel would turn 24 from CreateSurfMultiIndex into CreateSurfIndex, so the comparison of
    // keys would fail.
    QLxOptionsDefaults::InitDefaultsAndKeys(defaults, keys, QLxNameValueMapDataType, c.import, !c.multiIndex,
                                            [] { return static_cast<eNeutralTransType>(5); });
    EXPECT_TRUE(SameSets(defaults, firstDefaults));
    EXPECT_EQ(keys, firstKeys);
  }
}

}  // namespace
