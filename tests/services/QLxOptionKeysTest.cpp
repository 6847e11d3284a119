/*
 * Checks the mapping from the option identifiers 0 to 132 to the key texts under which their
 * values are stored. Each identifier belongs to either import or export, and a key can be reached
 * in two ways: a single lookup through ImportKey or ExportKey, which gives null where there is no
 * key, and a whole map filled by BuildImportKeys or BuildExportKeys. The tests hold both ways
 * against each other and against expected values written out here. Import keys also depend on
 * channel, multi-index flag and translation type, so both ways must be given the same arguments
 * before their results can be compared.
 */
#include "services/QLxOptionKeys.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <limits>
#include <set>
#include <string>

#include "platform/standin/Controls.h"

namespace {

// The option whose import key is present or absent depending on the translation type.
constexpr std::int32_t kLinkVisibility = 43;
// The option whose import key has two texts, chosen by channel and multi-index flag.
constexpr std::int32_t kCreateSurf = 24;

// Casts without a range check, so tests can also pass numbers such as -1 or 133 that belong to no
// option.
eQLxOptions Id(std::int32_t id) { return static_cast<eQLxOptions>(id); }

// The import options; every other identifier of 0 to 132 is an export option.
std::set<std::int32_t> ImportIds() {
  // The ranges add up to 47 + 9 + 7 + 5 + 9 = 77 identifiers, which leaves 133 - 77 = 56 for
  // export. A new option has to be entered here if it is an import option; otherwise the direction
  // test expects an export key for it.
  std::set<std::int32_t> ids;
  for (std::int32_t id = 0; id <= 46; ++id) ids.insert(id);
  for (std::int32_t id : {66, 78, 79, 82, 83, 85, 86, 105, 106}) ids.insert(id);
  for (std::int32_t id = 108; id <= 114; ++id) ids.insert(id);
  for (std::int32_t id = 116; id <= 120; ++id) ids.insert(id);
  for (std::int32_t id = 122; id <= 130; ++id) ids.insert(id);
  return ids;
}

// SetUp runs before each test, so state that an earlier test left in the standin layer does not
// carry over.
class OptionKeys : public ::testing::Test {
 protected:
  void SetUp() override { standin::Reset(); }
};

TEST_F(OptionKeys, TablesByDirectionChannelMultiIndexAndTranslationType) {
  const auto reg = QLxRegistryDataType, transcript = QLxTranscriptDataType, map = QLxNameValueMapDataType;
  const auto standard = eNeutralTransStandard, type1 = eNeutralTransWithoutLinkVisibility;
  // The rows show how three inputs shape the import table. Key 24 reads CreateSurfMultiIndex only
  // if multiIndex is true and the channel is registry or transcript; the name/value map and the
  // channel numbers 3 and -1 give CreateSurfIndex even with the flag set. The type
  // eNeutralTransWithoutLinkVisibility takes out 43, so 77 keys become 76, while the type numbers
  // 0 and 3 give the same result as the standard type. The export row's channel, flag and type
  // have no effect, as BuildExportKeys takes none of them.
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
    // The size has to be compared before keys[kCreateSurf] is read: operator[] adds an empty entry
    // for an absent identifier, so a table of 76 lacking 24 would then count 77.
    EXPECT_EQ(keys.size(), c.count);
    if (c.key24) {
      EXPECT_EQ(keys[kCreateSurf], c.key24);
      EXPECT_STREQ(QLxOptionKeys::ImportKey(Id(kCreateSurf), c.channel, c.multiIndex, c.transType), c.key24);
    } else {
      EXPECT_EQ(keys.count(kCreateSurf), 0u);
    }
    EXPECT_EQ(keys.count(kLinkVisibility), c.has43 ? 1u : 0u);
    // Each built entry must equal the single lookup made with the same arguments, so callers may
    // use either way. Identifiers absent from the map are not visited here; the counts above cover
    // them.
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
  // Collects the keys of both directions in one set, so a text shared by an import and an export
  // option is caught as well as a repeat within one direction.
  std::set<std::wstring> seen;
  int withBlank = 0;
  for (std::int32_t id = 0; id < kQLxOptionsCount; ++id) {
    SCOPED_TRACE(id);
    const wchar_t* import = QLxOptionKeys::ImportKey(Id(id), QLxRegistryDataType, false, eNeutralTransStandard);
    const wchar_t* exportKey = QLxOptionKeys::ExportKey(Id(id));
    const bool isImport = importIds.count(id) != 0;
    // These two must be ASSERTs: they end the test before a null pointer could reach the
    // std::wstring constructor below. Together they also prove that exactly one of the two lookups
    // has a key.
    ASSERT_EQ(import != nullptr, isImport);
    ASSERT_EQ(exportKey != nullptr, !isImport);
    const std::wstring key = isImport ? import : exportKey;
    EXPECT_FALSE(key.empty());
    // Keys may contain a blank inside but not at either end.
    EXPECT_NE(key.front(), L' ');
    EXPECT_NE(key.back(), L' ');
    EXPECT_TRUE(seen.insert(key).second) << "key used twice";
    if (key.find(L' ') != std::wstring::npos) ++withBlank;
  }
  EXPECT_EQ(seen.count(L"CreateSurfMultiIndex"), 0u);  // the alternative name of 24 is no other option's
  // The five are 42 and 43 on the import side and 47, 48 and 49 on the export side. Their blanks
  // are part of the stored name, so tidying one away changes the key.
  EXPECT_EQ(withBlank, 5);
}

// Every key as users' stored values name it: the transcript, name/value maps,
// XML and the registry all hold options under these texts, so a changed letter
// loses what users saved. Option 24 under its single-index name.
TEST_F(OptionKeys, EveryKeyIsTheStoredNameExactly) {
  enum Direction { kImport, kExport };
  // One row for each identifier, in ascending order without gaps, because the loop below uses the
  // row index as the expected identifier.
  struct Row {
    std::int32_t id;
    const wchar_t* key;
    Direction direction;
  };
  const Row rows[] = {
      {0, L"EnableSaveComponentDuringLoad", kImport},
      {1, L"SaveLocationIndex", kImport},
      {2, L"ComponentDestFolder", kImport},
      {3, L"AssemDestFolder", kImport},
      {4, L"SaveAssemSeperateFolder", kImport},
      {5, L"AddFilenamePrefix", kImport},
      {6, L"FilenamePrefix", kImport},
      {7, L"AddFilenameSuffix", kImport},
      {8, L"FilenameSuffix", kImport},
      {9, L"EmbedInDocument", kImport},
      {10, L"SaveToDisk", kImport},
      {11, L"ImportSolid", kImport},
      {12, L"ImportSurface", kImport},
      {13, L"ImportWire", kImport},
      {14, L"ImportPoint", kImport},
      {15, L"ImportWorkPlane", kImport},
      {16, L"ImportWorkAxe", kImport},
      {17, L"ImportWorkPoint", kImport},
      {18, L"ImportMeshes", kImport},
      {19, L"ImportValidationProperties", kImport},
      {20, L"ImportGraphicalPMI", kImport},
      {21, L"CreateIFO", kImport},
      {22, L"ImportKELB", kImport},
      {23, L"ImportKELBIndex", kImport},
      {24, L"CreateSurfIndex", kImport},
      {25, L"GroupName", kImport},
      {26, L"GroupNameIndex", kImport},
      {27, L"ExplodeMSB2Assm", kImport},
      {28, L"CEGroupLevel", kImport},
      {29, L"CEPrefixCk", kImport},
      {30, L"CEPrefixString", kImport},
      {31, L"ImportUnit", kImport},
      {32, L"CheckDuringLoad", kImport},
      {33, L"AutoStitchAndPromote", kImport},
      {34, L"AdvanceHealing", kImport},
      {35, L"EdgeSplitAndMergeDisabled", kImport},
      {36, L"FaceSplitAndMergeDisabled", kImport},
      {37, L"SearchFolder", kImport},
      {38, L"CHKSearchFolder", kImport},
      {39, L"AssociativeImport", kImport},
      {40, L"ExpModelIndex", kImport},
      {41, L"NoShowExpModelList", kImport},
      {42, L"Selective Import", kImport},
      {43, L"Link Visibility", kImport},
      {44, L"InsertImport", kImport},
      {45, L"DragAndDrop", kImport},
      {46, L"PlaceComponent", kImport},
      {47, L"Work Plane Export", kExport},
      {48, L"Work Axes Export", kExport},
      {49, L"Work Point Export", kExport},
      {50, L"IncludeSketches", kExport},
      {51, L"Version", kExport},
      {52, L"ExternalZEPMajorVersion", kExport},
      {53, L"ExportUnits", kExport},
      {54, L"Resolution", kExport},
      {55, L"AllowMoveMeshNode", kExport},
      {56, L"SurfaceDeviation", kExport},
      {57, L"NormalDeviation", kExport},
      {58, L"MaxEdgeLength", kExport},
      {59, L"AspectRatio", kExport},
      {60, L"ExportFileStructure", kExport},
      {61, L"OutputFileType", kExport},
      {62, L"XTBrep", kExport},
      {63, L"FileStructure", kExport},
      {64, L"ConfigFileEnabled", kExport},
      {65, L"ConfigFilePath", kExport},
      {66, L"TessellationDetailIndex", kImport},
      {67, L"FacetsOnly", kExport},
      {68, L"BrepOnly", kExport},
      {69, L"FacetsAndBrep", kExport},
      {70, L"ApplicationProtocolType", kExport},
      {71, L"Author", kExport},
      {72, L"Organization", kExport},
      {73, L"Authorization", kExport},
      {74, L"Description", kExport},
      {75, L"GeometryType", kExport},
      {76, L"SurfaceType", kExport},
      {77, L"SolidFaceType", kExport},
      {78, L"bCEMBCk", kImport},
      {79, L"CEGroupMapping", kImport},
      {80, L"export_fit_tolerance", kExport},
      {81, L"ExportBodyNames", kExport},
      {82, L"DefaultPartnames", kImport},
      {83, L"Units", kImport},
      {84, L"InternalVersion", kExport},
      {85, L"ImportColor", kImport},
      {86, L"ImportColorIndex", kImport},
      {87, L"ExportColor", kExport},
      {88, L"ExportSolid", kExport},
      {89, L"ExportSurface", kExport},
      {90, L"ExportPoint", kExport},
      {91, L"ExportSourceGeometry", kExport},
      {92, L"ExportInvisibleSolid", kExport},
      {93, L"ExportInvisibleSurface", kExport},
      {94, L"ExportInvisibleCurve", kExport},
      {95, L"ExportInvisiblePoint", kExport},
      {96, L"ExportInvisiblePolygonMesh", kExport},
      {97, L"ExportInvisibleWorkFeature", kExport},
      {98, L"ExportInvisibleInstance", kExport},
      {99, L"ExportInvisiblePMI", kExport},
      {100, L"ExportInvisibleSketch", kExport},
      {101, L"ExportExtensionData", kExport},
      {102, L"FendrixDeepCopyForXMLConsumer", kExport},
      {103, L"ProduceFileForComponent", kExport},
      {104, L"ExportPMI", kExport},
      {105, L"FendrixDeepCopyForVarnholtConsumer", kImport},
      {106, L"ImportExtensionData", kImport},
      {107, L"ExportOverrideBodyUnderAssembly", kExport},
      {108, L"DesignViewRepresentation", kImport},
      {109, L"PositionalRepresentation", kImport},
      {110, L"SplitGroup", kImport},
      {111, L"ViewName", kImport},
      {112, L"ViewId", kImport},
      {113, L"Locale", kImport},
      {114, L"Categories", kImport},
      {115, L"SeparateCompoundFCF", kExport},
      {116, L"ZWKUrn", kImport},
      {117, L"ZWKEditData", kImport},
      {118, L"ZWKItemCookie", kImport},
      {119, L"ZWKOriginName", kImport},
      {120, L"ZWKFromRevision", kImport},
      {121, L"ExportUCS", kExport},
      {122, L"ImportUCS", kImport},
      {123, L"SaveInSubFolder", kImport},
      {124, L"PathOption", kImport},
      {125, L"UserPath", kImport},
      {126, L"ImportAsMultibody", kImport},
      {127, L"ImportAsAssembly", kImport},
      {128, L"ImportPropsAsParameters", kImport},
      {129, L"ImportPropsAsCustomYProps", kImport},
      {130, L"ImportAsMesh", kImport},
      {131, L"ExportViewsActiveOnly", kExport},
      {132, L"ExportProperties", kExport},
  };
  // Together with the check of row.id against the index, this proves that the table covers 0 to
  // 132 exactly once: 133 rows, each in its own place.
  ASSERT_EQ(std::size(rows), static_cast<std::size_t>(kQLxOptionsCount));
  QLxOptionKeyMap importKeys, exportKeys;
  // The arguments are chosen so that all 77 import keys exist and 24 has its plain name: the
  // standard type keeps 43, and multiIndex is false. The lookups in the loop pass the same
  // arguments.
  QLxOptionKeys::BuildImportKeys(importKeys, QLxNameValueMapDataType, false, eNeutralTransStandard);
  QLxOptionKeys::BuildExportKeys(exportKeys);
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    const Row& row = rows[i];
    SCOPED_TRACE(row.id);
    ASSERT_EQ(row.id, static_cast<std::int32_t>(i));
    const wchar_t* import = QLxOptionKeys::ImportKey(Id(row.id), QLxNameValueMapDataType, false, eNeutralTransStandard);
    const wchar_t* exportKey = QLxOptionKeys::ExportKey(Id(row.id));
    // For row 47, an export option, built is the export map and other the import map. The key must
    // then come from ExportKey and be in the export map, while ImportKey gives null and the import
    // map has no entry.
    const QLxOptionKeyMap& built = row.direction == kImport ? importKeys : exportKeys;
    const QLxOptionKeyMap& other = row.direction == kImport ? exportKeys : importKeys;
    EXPECT_STREQ(row.direction == kImport ? import : exportKey, row.key);
    EXPECT_EQ(row.direction == kImport ? exportKey : import, nullptr);
    // Stops the test if the entry is absent, since at() on the next line would throw.
    ASSERT_EQ(built.count(row.id), 1u);
    EXPECT_EQ(built.at(row.id), row.key);
    EXPECT_EQ(other.count(row.id), 0u);
  }
}

TEST_F(OptionKeys, ABuiltTableKeepsWhatTheMapHeld) {
  // The two builders treat a map that already has entries differently. A single entry is enough to
  // make BuildImportKeys leave the map alone, so a caller who wants the import table must pass an
  // empty one. BuildExportKeys adds the keys that are not there yet and overwrites nothing.
  QLxOptionKeyMap import{{5, L"Mine"}};
  QLxOptionKeys::BuildImportKeys(import, QLxRegistryDataType, true, eNeutralTransStandard);
  EXPECT_EQ(import, (QLxOptionKeyMap{{5, L"Mine"}}));  // not built at all

  QLxOptionKeyMap exportKeys{{47, L"Mine"}, {0, L"Other"}};
  QLxOptionKeys::BuildExportKeys(exportKeys);
  // Of the two entries held beforehand, 47 is an export identifier and takes the place of its own
  // key, while 0 is an import identifier and comes on top: 56 + 1 = 57.
  EXPECT_EQ(exportKeys.size(), 57u);
  EXPECT_EQ(exportKeys[47], L"Mine");
  EXPECT_EQ(exportKeys[0], L"Other");
  EXPECT_EQ(exportKeys[48], L"Work Axes Export");

  // A second export build finds every key present and so must change nothing.
  const QLxOptionKeyMap once = exportKeys;
  QLxOptionKeys::BuildExportKeys(exportKeys);
  EXPECT_EQ(exportKeys, once);
}

TEST_F(OptionKeys, IdentifiersOutsideTheRangeHaveNoKey) {
  // Both neighbours of the valid range, a number far outside it and the two extremes of the type,
  // which would expose a lookup that checks only one bound.
  for (std::int32_t id : {-1, 133, 1000, std::numeric_limits<std::int32_t>::min(),
                          std::numeric_limits<std::int32_t>::max()}) {
    SCOPED_TRACE(id);
    EXPECT_FALSE(IsQLxOption(Id(id)));
    EXPECT_EQ(QLxOptionKeys::ExportKey(Id(id)), nullptr);
    // Channel and flag are varied because they select the alternative name of 24; that choice must
    // not produce a key for an identifier out of range.
    for (auto channel : {QLxRegistryDataType, QLxTranscriptDataType, QLxNameValueMapDataType})
      for (bool multi : {false, true})
        EXPECT_EQ(QLxOptionKeys::ImportKey(Id(id), channel, multi, eNeutralTransStandard), nullptr);
  }
  QLxOptionKeyMap import, exportKeys;
  QLxOptionKeys::BuildImportKeys(import, QLxRegistryDataType, true, eNeutralTransStandard);
  QLxOptionKeys::BuildExportKeys(exportKeys);
  // Relies on the maps being ordered by identifier. The lowest import key is 0 and the highest
  // export key 132, so neither builder goes past its end of the range.
  EXPECT_EQ(import.begin()->first, 0);
  EXPECT_EQ(exportKeys.rbegin()->first, 132);
}

}  // namespace
