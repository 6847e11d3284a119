#pragma once
// The translators' bridge to the translation framework (ZEP): processor options
// from translator options, the host's description, conversions of units,
// matrices, line styles and id paths, persistent ids of bodies, styles and work
// features, and the temporary files that producers hand to the framework.
//
// Persistent ids must be the same in every run for the same host objects, since
// the framework and later re-imports match objects by them. Composed ids are
// built with ZEP::ObjectIdUtil and then upper-cased (ASCII letters only, so the
// result never depends on the locale).
//
// Process-wide state, used from the translation's thread only (no lock):
//  - the temporary-file list (QLxModuleStatics::TempFileList), which every
//    GenerateTempFileName grows and DeleteTempImages empties; files still listed
//    at unload stay on disk;
//  - the MaterialX flag (SupportMaterialX), false at load;
//  - the framework-solution switch (EnableQMH), read once;
//  - the image encoders' class ids, looked up on the first image save.
#include <string>

#include "platform/hyge/HyGeMatrix3d.h"
#include "platform/jp/JPxSceneNode.h"
#include "platform/mfc/CString.h"
#include "platform/nhe/NHeRef.h"
#include "platform/win/WinTypes.h"
#include "platform/wl/NQxLineStyleEnum.h"
#include "platform/wl/WLxColor.h"
#include "platform/wl/WLxImage.h"
#include "platform/yk/YKxRenderingStyle.h"
#include "platform/yk/YKxSceneDoc.h"
#include "platform/zep/HostProductInfo.h"
#include "platform/zep/IProducer.h"
#include "platform/zep/IRenderStyle.h"
#include "platform/zep/IdSet.h"
#include "platform/zep/Matrix3d.h"
#include "platform/zep/ProcessorOptions.h"
#include "platform/zep/UTF16String.h"
#include "platform/zep/UTF8String.h"
#include "platform/zep/UnitTypeEnum.h"

class QLxOptionsManager;

namespace QLxZEPUtils {

// --- Processor options ---------------------------------------------------------------

// For each filter option the manager supports, in this order, the framework
// filter takes the option's boolean value: 11 solids, 12 surfaces, 13 curves,
// 14 points, 18 polygon meshes, 20 PMI, 15 work planes, 16 work axes, 17 work
// points, 122 coordinate systems. Invisible polygon meshes are then always off.
// Nothing when either pointer is null.
void SetProcessorOption(QLxOptionsManager* options, ZEP::ProcessorOptions* processorOptions);
// Curves, points, sketch curves and points, work planes, axes and points,
// solids and surfaces on, polygon meshes off; nothing for null.
void AdjustProcessorOptionsForPreview(ZEP::ProcessorOptions* processorOptions);
// When the utility library names a journal folder (ZOxUtil::GetDumpZEPJournal),
// the run's journal goes to <folder>\<name>\, created with its parents; else
// nothing. Only the last component of name counts (QLxFileName), so the
// journal never lands outside the dump folder.
void SetWantZEPJournalOption(ZEP::ProcessorOptions* processorOptions, const ZEP::UTF16String& name);
// The framework-solution switch: on, unless the environment variable
// "Enable_ZEPNewSolution" is exactly "false" when first asked; kept from then on.
bool EnableQMH();
// The host as the framework should know it: the desktop platform's product name
// and version when that platform is available, else "Varnholt", no version and
// not available.
ZEP::HostProductInfo GetHostProductInfo();

// --- Conversions ----------------------------------------------------------------------

// The framework unit of the document's length (angle) unit: metric of scale 1,
// 0.01 and 0.001 are 11, 13 and 14, micrometre 15, inch 28, foot 31, other kinds
// 0; a metric unit of another scale, a null document or one without such a unit
// leaves `out` unchanged. Angles: 6002 is 34, 6003 is 35, other kinds 0.
void GetLengthUnitType(YKxSceneDoc* document, ZEP::UnitTypeEnum& out);
void GetAngleUnitType(YKxSceneDoc* document, ZEP::UnitTypeEnum& out);
// The framework matrix of a host matrix, through the kernel's transform (so
// only its affine part is kept).
ZEP::Matrix3d ToZEPMatrix3d(const HyGeMatrix3d& matrix);
// "[" id "]" for every id in order, with nothing between; empty for no ids.
std::wstring ConvertZEPPath(const ZEP::IdSet& path);
// The host's own line-style numbers (low byte only): 2 -> 2, 3 -> 1, 4 -> 6,
// 5 -> 9, anything else 0.
ZEP::IRenderStyle::CurveStyleFontTypeEnum ConvertVarnholtLineStyleToZEP(int style);
// Native patterns 28101..28108 -> 1..8, 28109 -> 11, 28110 -> 9, 28111 -> 10,
// 28112..28114 -> 12..14, anything else 0; the reverse maps back and gives 28100
// for 0 and for any font outside the table.
ZEP::IRenderStyle::CurveStyleFontTypeEnum CurveStyleFontTypeEnumFromNQxLineStyleEnum(
    NQxLineStyleEnum::ENativeStylePattern pattern);
NQxLineStyleEnum::ENativeStylePattern NQxLineStyleEnumFromCurveStyleFontTypeEnum(
    ZEP::IRenderStyle::CurveStyleFontTypeEnum font);

// --- Persistent ids -------------------------------------------------------------------

// False, with `out` unchanged, for an empty prefix or node id 0; else `out` is
// the triple-segment id (prefix, node id in decimal), upper-cased.
bool CreateBodyGPID(const ZEP::UTF8String& prefix, LONG nodeId, ZEP::UTF8String& out);
// The triple-segment id (prefix, [index in decimal, name]), upper-cased.
ZEP::UTF8String CreateGeometricSetGPID(const ZEP::UTF8String& prefix, LONG index, const ZEP::UTF16String& name);
// The single-segment id of the four channels, each "%.6f", upper-cased; true.
bool CreateRenderStyleGPID(const WLxColor& color, ZEP::UTF8String& out);
// The single-segment id "LustrinGUID_<w0>_<w1>_<w2>_<w3>" of the style's
// material-asset GUID read as four little-endian 32-bit words in byte order,
// upper-cased; false (out unchanged) for a null style.
bool CreateRenderStyleGPID(YKxRenderingStyle* style, ZEP::UTF8String& out);
// The triple-segment id (prefix, the scene node's node id), upper-cased; empty
// without a node.
ZEP::UTF8String CreateWorkfeatureGPID(const ZEP::UTF8String& prefix, NHeRef<JPxSceneNode> node);

// --- Temporary files ------------------------------------------------------------------

// The temporary folder + base + "." + extension, listed for DeleteTempImages; no
// file is made. Base and extension are each cut to their last file-name
// component (the text after the last "\", "/" or ":"; "." and ".." become
// empty), so that caller text can never name a file outside the folder.
CString GenerateTempFileName(CString base, const CString& extension);
// Writes the image as a PNG file at `path`. When the larger side exceeds 16383
// pixels, width and height become the sides scaled to 16383 (single precision,
// truncated); otherwise they stay as the caller gave them. A width of 0 keeps
// the image's own size; any other width draws the image scaled by width / w
// onto a width x height picture. The rows are written top row first. False
// when the image cannot be saved.
bool GenerateTempImage(WLxImage* image, const CString& path, int& width, int& height);
// Creates or replaces the file and writes `content`; false, leaving no file,
// when it cannot be created or not every byte is written.
bool GenerateTempMaterialX(const CString& path, const std::string& content);
// Deletes every listed file (failures ignored) and empties the list.
void DeleteTempImages();
// Switching from on to off deletes the temporary files first.
void SupportMaterialX(bool on);
bool SupportMaterialX();

// --- Producers and file names ----------------------------------------------------------

// True only when the producer's file query says, with its value specified, that
// the file is an assembly; false for a null producer, no query or any exception.
bool IsAssembly(ZEP::IProducer* producer);
// True when the name is longer than, and ends with, ".zepxz" or ".uzepxz"
// (ignoring case).
bool IsCompatibleZEPxFormat(const wchar_t* file);

}  // namespace QLxZEPUtils
