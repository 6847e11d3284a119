#include "services/QLxOptionKeys.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <set>
#include <string>

#include "platform/standin/Controls.h"

namespace {

constexpr std::int32_t kLinkVisibility = 43;
constexpr std::int32_t kCreateSurf = 24;

eQLxOptions Id(std::int32_t id) { return static_cast<eQLxOptions>(id); }

// The import options; every other identifier of 0 to 132 is an export option.
std::set<std::int32_t> ImportIds() {
  std::set<std::int32_t> ids;
  for (std::int32_t id = 0; id <= 46; ++id) ids.insert(id);
  for (std::int32_t id : {66, 78, 79, 82, 83, 85, 86, 105, 106}) ids.insert(id);
  for (std::int32_t id = 108; id <= 114; ++id) ids.insert(id);
  for (std::int32_t id = 116; id <= 120; ++id) ids.insert(id);
  for (std::int32_t id = 122; id <= 130; ++id) ids.insert(id);
  return ids;
}

class OptionKeys : public ::testing::Test {
 protected:
  void SetUp() override { standin::Reset(); }
};

TEST_F(OptionKeys, TablesByDirectionChannelMultiIndexAndTranslationType) {
  const auto reg = QLxRegistryDataType, transcript = QLxTranscriptDataType, map = QLxNameValueMapDataType;
  const auto standard = eNeutralTransStandard, type1 = eNeutralTransWithoutLinkVisibility;
  struct Case {
    bool import;
    QLxOptionsDataType channel;
    bool multiIndex;
    eNeutralTransType transType;
    std::size_t count;
    const wchar_t* key24;  // null: no key
    bool has43;
  } cases[] = {
      {true, reg, true, standard, 77, L"CreateSurfMultiIndex", true},
      {true, transcript, true, standard, 77, L"CreateSurfMultiIndex", true},
      {true, map, true, standard, 77, L"CreateSurfIndex", true},
      {true, reg, false, standard, 77, L"CreateSurfIndex", true},
      {true, transcript, false, standard, 77, L"CreateSurfIndex", true},
      {true, map, false, standard, 77, L"CreateSurfIndex", true},
      {true, static_cast<QLxOptionsDataType>(3), true, standard, 77, L"CreateSurfIndex", true},
      {true, static_cast<QLxOptionsDataType>(-1), true, standard, 77, L"CreateSurfIndex", true},
      {true, reg, true, type1, 76, L"CreateSurfMultiIndex", false},
      {true, map, false, type1, 76, L"CreateSurfIndex", false},
      {true, reg, false, static_cast<eNeutralTransType>(0), 77, L"CreateSurfIndex", true},
      {true, reg, false, static_cast<eNeutralTransType>(3), 77, L"CreateSurfIndex", true},
      {false, reg, true, standard, 56, nullptr, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "import " << c.import << " channel " << c.channel << " multi "
                                    << c.multiIndex << " type " << c.transType);
    QLxOptionKeyMap keys;
    if (c.import)
      QLxOptionKeys::BuildImportKeys(keys, c.channel, c.multiIndex, c.transType);
    else
      QLxOptionKeys::BuildExportKeys(keys);
    EXPECT_EQ(keys.size(), c.count);
    if (c.key24) {
      EXPECT_EQ(keys[kCreateSurf], c.key24);
      EXPECT_STREQ(QLxOptionKeys::ImportKey(Id(kCreateSurf), c.channel, c.multiIndex, c.transType), c.key24);
    } else {
      EXPECT_EQ(keys.count(kCreateSurf), 0u);
    }
    EXPECT_EQ(keys.count(kLinkVisibility), c.has43 ? 1u : 0u);
    for (const auto& [id, key] : keys) {
      const wchar_t* expected = c.import ? QLxOptionKeys::ImportKey(Id(id), c.channel, c.multiIndex, c.transType)
                                         : QLxOptionKeys::ExportKey(Id(id));
      EXPECT_STREQ(key.GetString(), expected) << id;
    }
  }
}

TEST_F(OptionKeys, EveryIdentifierHasOneKeyInExactlyOneDirection) {
  const std::set<std::int32_t> importIds = ImportIds();
  ASSERT_EQ(importIds.size(), 77u);
  std::set<std::wstring> seen;
  int withBlank = 0;
  for (std::int32_t id = 0; id < kQLxOptionsCount; ++id) {
    SCOPED_TRACE(id);
    const wchar_t* import = QLxOptionKeys::ImportKey(Id(id), QLxRegistryDataType, false, eNeutralTransStandard);
    const wchar_t* exportKey = QLxOptionKeys::ExportKey(Id(id));
    const bool isImport = importIds.count(id) != 0;
    ASSERT_EQ(import != nullptr, isImport);
    ASSERT_EQ(exportKey != nullptr, !isImport);
    const std::wstring key = isImport ? import : exportKey;
    EXPECT_FALSE(key.empty());
    EXPECT_NE(key.front(), L' ');
    EXPECT_NE(key.back(), L' ');
    EXPECT_TRUE(seen.insert(key).second) << "key used twice";
    if (key.find(L' ') != std::wstring::npos) ++withBlank;
  }
  EXPECT_EQ(seen.count(L"CreateSurfMultiIndex"), 0u);  // the alternative name of 24 is no other option's
  EXPECT_EQ(withBlank, 5);
}

TEST_F(OptionKeys, KeysAreTheStoredNamesExactly) {
  struct {
    eQLxOptions id;
    const wchar_t* key;
  } cases[] = {
      {eQLxOptions::EnableSaveComponentDuringLoad, L"EnableSaveComponentDuringLoad"},
      {eQLxOptions::SaveAssemSeperateFolder, L"SaveAssemSeperateFolder"},
      {eQLxOptions::ImportWorkAxe, L"ImportWorkAxe"},
      {eQLxOptions::ExplodeMSB2Assm, L"ExplodeMSB2Assm"},
      {eQLxOptions::CHKSearchFolder, L"CHKSearchFolder"},
      {eQLxOptions::SelectiveImport, L"Selective Import"},
      {eQLxOptions::LinkVisibility, L"Link Visibility"},
      {eQLxOptions::WorkPlaneExport, L"Work Plane Export"},
      {eQLxOptions::WorkAxesExport, L"Work Axes Export"},
      {eQLxOptions::WorkPointExport, L"Work Point Export"},
      {eQLxOptions::XTBrep, L"XTBrep"},
      {eQLxOptions::TessellationDetailIndex, L"TessellationDetailIndex"},
      {eQLxOptions::bCEMBCk, L"bCEMBCk"},
      {eQLxOptions::export_fit_tolerance, L"export_fit_tolerance"},
      {eQLxOptions::DefaultPartnames, L"DefaultPartnames"},
      {eQLxOptions::Units, L"Units"},
      {eQLxOptions::FendrixDeepCopyForXMLConsumer, L"FendrixDeepCopyForXMLConsumer"},
      {eQLxOptions::FendrixDeepCopyForVarnholtConsumer, L"FendrixDeepCopyForVarnholtConsumer"},
      {eQLxOptions::ZWKFromRevision, L"ZWKFromRevision"},
      {eQLxOptions::ImportPropsAsCustomYProps, L"ImportPropsAsCustomYProps"},
      {eQLxOptions::ExportProperties, L"ExportProperties"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.id));
    const wchar_t* key = QLxOptionKeys::ImportKey(c.id, QLxNameValueMapDataType, false, eNeutralTransStandard);
    if (!key) key = QLxOptionKeys::ExportKey(c.id);
    EXPECT_STREQ(key, c.key);
  }
}

TEST_F(OptionKeys, ABuiltTableKeepsWhatTheMapHeld) {
  QLxOptionKeyMap import{{5, L"Mine"}};
  QLxOptionKeys::BuildImportKeys(import, QLxRegistryDataType, true, eNeutralTransStandard);
  EXPECT_EQ(import, (QLxOptionKeyMap{{5, L"Mine"}}));  // not built at all

  QLxOptionKeyMap exportKeys{{47, L"Mine"}, {0, L"Other"}};
  QLxOptionKeys::BuildExportKeys(exportKeys);
  EXPECT_EQ(exportKeys.size(), 57u);
  EXPECT_EQ(exportKeys[47], L"Mine");
  EXPECT_EQ(exportKeys[0], L"Other");
  EXPECT_EQ(exportKeys[48], L"Work Axes Export");

  const QLxOptionKeyMap once = exportKeys;
  QLxOptionKeys::BuildExportKeys(exportKeys);
  EXPECT_EQ(exportKeys, once);
}

TEST_F(OptionKeys, IdentifiersOutsideTheRangeHaveNoKey) {
  for (std::int32_t id : {-1, 133, 1000, std::numeric_limits<std::int32_t>::min(),
                          std::numeric_limits<std::int32_t>::max()}) {
    SCOPED_TRACE(id);
    EXPECT_FALSE(IsQLxOption(Id(id)));
    EXPECT_EQ(QLxOptionKeys::ExportKey(Id(id)), nullptr);
    for (auto channel : {QLxRegistryDataType, QLxTranscriptDataType, QLxNameValueMapDataType})
      for (bool multi : {false, true})
        EXPECT_EQ(QLxOptionKeys::ImportKey(Id(id), channel, multi, eNeutralTransStandard), nullptr);
  }
  QLxOptionKeyMap import, exportKeys;
  QLxOptionKeys::BuildImportKeys(import, QLxRegistryDataType, true, eNeutralTransStandard);
  QLxOptionKeys::BuildExportKeys(exportKeys);
  EXPECT_EQ(import.begin()->first, 0);
  EXPECT_EQ(exportKeys.rbegin()->first, 132);
}

}  // namespace
