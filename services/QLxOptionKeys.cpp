/*
 * Maps option identifiers to the text keys they are stored under, and splits them into an import
 * and an export set. One constant table, indexed by identifier, holds the key and direction of
 * each option. The lookups fetch a row, turn away the wrong direction and, for imports, apply two
 * exceptions that depend on the manager's translation type, channel and multi-index flag. The two
 * builders run a lookup over the whole identifier range and store the results that are not null in
 * a map the caller owns.
 */
#include "services/QLxOptionKeys.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace {

// An option has one direction, so no identifier gets a key from both ImportKey and ExportKey.
// kImport is zero, the value that a row left out at the end of the table would take, along with a
// null key.
enum Direction { kImport, kExport };

// The row's position in the table is the identifier; nothing in the row repeats it. Rows must stay
// in identifier order: one inserted in the middle would shift the key of each later option, so
// stored values would be read into the wrong options. The trailing numbers help a reader to check
// this, but the compiler does not.
struct KeyRow {
  // Stored data is found by this exact text, odd spellings and blanks included
  // ("SaveAssemSeperateFolder", "Selective Import"). If a key is changed, values already stored
  // under the old one are no longer found.
  const wchar_t* key;
  Direction direction;
};

// By identifier. Option 24 has its channel-dependent alternative in ImportKey.
constexpr std::array<KeyRow, kQLxOptionsCount> kKeys = {{
    {L"EnableSaveComponentDuringLoad", kImport},  // 0
    {L"SaveLocationIndex", kImport},  // 1
    {L"ComponentDestFolder", kImport},  // 2
    {L"AssemDestFolder", kImport},  // 3
    {L"SaveAssemSeperateFolder", kImport},  // 4
    {L"AddFilenamePrefix", kImport},  // 5
    {L"FilenamePrefix", kImport},  // 6
    {L"AddFilenameSuffix", kImport},  // 7
    {L"FilenameSuffix", kImport},  // 8
    {L"EmbedInDocument", kImport},  // 9
    {L"SaveToDisk", kImport},  // 10
    {L"ImportSolid", kImport},  // 11
    {L"ImportSurface", kImport},  // 12
    {L"ImportWire", kImport},  // 13
    {L"ImportPoint", kImport},  // 14
    {L"ImportWorkPlane", kImport},  // 15
    {L"ImportWorkAxe", kImport},  // 16
    {L"ImportWorkPoint", kImport},  // 17
    {L"ImportMeshes", kImport},  // 18
    {L"ImportValidationProperties", kImport},  // 19
    {L"ImportGraphicalPMI", kImport},  // 20
    {L"CreateIFO", kImport},  // 21
    {L"ImportKELB", kImport},  // 22
    {L"ImportKELBIndex", kImport},  // 23
    {L"CreateSurfIndex", kImport},  // 24
    {L"GroupName", kImport},  // 25
    {L"GroupNameIndex", kImport},  // 26
    {L"ExplodeMSB2Assm", kImport},  // 27
    {L"CEGroupLevel", kImport},  // 28
    {L"CEPrefixCk", kImport},  // 29
    {L"CEPrefixString", kImport},  // 30
    {L"ImportUnit", kImport},  // 31
    {L"CheckDuringLoad", kImport},  // 32
    {L"AutoStitchAndPromote", kImport},  // 33
    {L"AdvanceHealing", kImport},  // 34
    {L"EdgeSplitAndMergeDisabled", kImport},  // 35
    {L"FaceSplitAndMergeDisabled", kImport},  // 36
    {L"SearchFolder", kImport},  // 37
    {L"CHKSearchFolder", kImport},  // 38
    {L"AssociativeImport", kImport},  // 39
    {L"ExpModelIndex", kImport},  // 40
    {L"NoShowExpModelList", kImport},  // 41
    {L"Selective Import", kImport},  // 42
    {L"Link Visibility", kImport},  // 43
    {L"InsertImport", kImport},  // 44
    {L"DragAndDrop", kImport},  // 45
    {L"PlaceComponent", kImport},  // 46
    {L"Work Plane Export", kExport},  // 47
    {L"Work Axes Export", kExport},  // 48
    {L"Work Point Export", kExport},  // 49
    {L"IncludeSketches", kExport},  // 50
    {L"Version", kExport},  // 51
    {L"ExternalZEPMajorVersion", kExport},  // 52
    {L"ExportUnits", kExport},  // 53
    {L"Resolution", kExport},  // 54
    {L"AllowMoveMeshNode", kExport},  // 55
    {L"SurfaceDeviation", kExport},  // 56
    {L"NormalDeviation", kExport},  // 57
    {L"MaxEdgeLength", kExport},  // 58
    {L"AspectRatio", kExport},  // 59
    {L"ExportFileStructure", kExport},  // 60
    {L"OutputFileType", kExport},  // 61
    {L"XTBrep", kExport},  // 62
    {L"FileStructure", kExport},  // 63
    {L"ConfigFileEnabled", kExport},  // 64
    {L"ConfigFilePath", kExport},  // 65
    {L"TessellationDetailIndex", kImport},  // 66
    {L"FacetsOnly", kExport},  // 67
    {L"BrepOnly", kExport},  // 68
    {L"FacetsAndBrep", kExport},  // 69
    {L"ApplicationProtocolType", kExport},  // 70
    {L"Author", kExport},  // 71
    {L"Organization", kExport},  // 72
    {L"Authorization", kExport},  // 73
    {L"Description", kExport},  // 74
    {L"GeometryType", kExport},  // 75
    {L"SurfaceType", kExport},  // 76
    {L"SolidFaceType", kExport},  // 77
    {L"bCEMBCk", kImport},  // 78
    {L"CEGroupMapping", kImport},  // 79
    {L"export_fit_tolerance", kExport},  // 80
    {L"ExportBodyNames", kExport},  // 81
    {L"DefaultPartnames", kImport},  // 82
    {L"Units", kImport},  // 83
    {L"InternalVersion", kExport},  // 84
    {L"ImportColor", kImport},  // 85
    {L"ImportColorIndex", kImport},  // 86
    {L"ExportColor", kExport},  // 87
    {L"ExportSolid", kExport},  // 88
    {L"ExportSurface", kExport},  // 89
    {L"ExportPoint", kExport},  // 90
    {L"ExportSourceGeometry", kExport},  // 91
    {L"ExportInvisibleSolid", kExport},  // 92
    {L"ExportInvisibleSurface", kExport},  // 93
    {L"ExportInvisibleCurve", kExport},  // 94
    {L"ExportInvisiblePoint", kExport},  // 95
    {L"ExportInvisiblePolygonMesh", kExport},  // 96
    {L"ExportInvisibleWorkFeature", kExport},  // 97
    {L"ExportInvisibleInstance", kExport},  // 98
    {L"ExportInvisiblePMI", kExport},  // 99
    {L"ExportInvisibleSketch", kExport},  // 100
    {L"ExportExtensionData", kExport},  // 101
    {L"FendrixDeepCopyForXMLConsumer", kExport},  // 102
    {L"ProduceFileForComponent", kExport},  // 103
    {L"ExportPMI", kExport},  // 104
    {L"FendrixDeepCopyForVarnholtConsumer", kImport},  // 105
    {L"ImportExtensionData", kImport},  // 106
    {L"ExportOverrideBodyUnderAssembly", kExport},  // 107
    {L"DesignViewRepresentation", kImport},  // 108
    {L"PositionalRepresentation", kImport},  // 109
    {L"SplitGroup", kImport},  // 110
    {L"ViewName", kImport},  // 111
    {L"ViewId", kImport},  // 112
    {L"Locale", kImport},  // 113
    {L"Categories", kImport},  // 114
    {L"SeparateCompoundFCF", kExport},  // 115
    {L"ZWKUrn", kImport},  // 116
    {L"ZWKEditData", kImport},  // 117
    {L"ZWKItemCookie", kImport},  // 118
    {L"ZWKOriginName", kImport},  // 119
    {L"ZWKFromRevision", kImport},  // 120
    {L"ExportUCS", kExport},  // 121
    {L"ImportUCS", kImport},  // 122
    {L"SaveInSubFolder", kImport},  // 123
    {L"PathOption", kImport},  // 124
    {L"UserPath", kImport},  // 125
    {L"ImportAsMultibody", kImport},  // 126
    {L"ImportAsAssembly", kImport},  // 127
    {L"ImportPropsAsParameters", kImport},  // 128
    {L"ImportPropsAsCustomYProps", kImport},  // 129
    {L"ImportAsMesh", kImport},  // 130
    {L"ExportViewsActiveOnly", kExport},  // 131
    {L"ExportProperties", kExport},  // 132
}};

// Null stands for an identifier without a row. The range test has to come before the indexing,
// because operator[] does not check bounds and a cast integer can hold a value beyond the table.
const KeyRow* rowOf(eQLxOptions id) {
  return IsQLxOption(id) ? &kKeys[static_cast<std::size_t>(id)] : nullptr;
}

}  // namespace

namespace QLxOptionKeys {

// The result points to a string literal, so it stays valid for the whole run and must not be
// freed.
const wchar_t* ImportKey(eQLxOptions id, QLxOptionsDataType channel, bool multiIndex, eNeutralTransType transType) {
  const KeyRow* row = rowOf(id);
  // An export option gives null here just as an unknown identifier does: 51 ("Version") has a row,
  // but no import key.
  if (!row || row->direction != kImport) return nullptr;
  // InstallImportDefaults leaves out the record of this option for the same translation type. The
  // two conditions must stay alike, or a manager would hold a record without a key or a key
  // without a record.
  if (id == eQLxOptions::LinkVisibility && transType == eNeutralTransWithoutLinkVisibility) return nullptr;
  // All three conditions must hold. With the multi-index flag set, the transcript channel gets
  // "CreateSurfMultiIndex", while the name/value map channel falls through to the table's
  // "CreateSurfIndex".
  if (id == eQLxOptions::CreateSurfIndex && multiIndex &&
      (channel == QLxRegistryDataType || channel == QLxTranscriptDataType))
    return L"CreateSurfMultiIndex";
  return row->key;
}

// Depends on the identifier alone, with no exceptions by channel: 51 gives "Version", and 24 gives
// null because its row is an import row.
const wchar_t* ExportKey(eQLxOptions id) {
  const KeyRow* row = rowOf(id);
  return row && row->direction == kExport ? row->key : nullptr;
}

void BuildImportKeys(QLxOptionKeyMap& keys, QLxOptionsDataType channel, bool multiIndex, eNeutralTransType transType) {
  // Keys built for one channel, flag or translation type are not replaced by a later call with
  // others; the caller has to clear the map first.
  if (!keys.empty()) return;
  for (std::int32_t id = 0; id < kQLxOptionsCount; ++id)
    if (const wchar_t* key = ImportKey(static_cast<eQLxOptions>(id), channel, multiIndex, transType))
      keys.emplace(id, key);
}

// Unlike BuildImportKeys, this does not stop at a filled map, so a map that already holds import
// keys would end up with both directions.
void BuildExportKeys(QLxOptionKeyMap& keys) {
  for (std::int32_t id = 0; id < kQLxOptionsCount; ++id)
    if (const wchar_t* key = ExportKey(static_cast<eQLxOptions>(id))) keys.emplace(id, key);
}

}  // namespace QLxOptionKeys
