#pragma once
// Test controls of the application framework (platform/yk): the host world's
// documents, the document manager and its part-document factory, the command
// transcript, preferences, the workspace, future-version files and the
// connector registry. standin::Reset() closes every document and returns all of
// it to the start state.
//
// A test:
//  1. builds documents (NewPartDoc, NewAssemblyDoc); the host world owns them
//     and keeps the open ones in creation order;
//  2. sets what the library will read (SetPathName, SetDocSubType, the
//     templates folder, replay state, preferences);
//  3. runs the library, making host calls fail with standin::FailNext
//     ("YKxTranscriptMgr::PutString", "YKxDocManager::OpenDocumentPath", a
//     request's class name, ...);
//  4. reads back what the host was asked: Journal() (Controls.h),
//     WrittenTranscriptLines(), RegisteredRefs(), RegisteredConnectors(),
//     PartDocFactoryCalls().
// A document's units, file representation and design data: KnControls.h; its
// OLE folder and design views: HvControls.h; its scene: JpControls.h; its
// update interface: WnControls.h; its automation object: AutomationControls.h.
// Its styles are below (Styles); appearance assets: LustrinControls.h.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/hyge/HyGeVector3d.h"
#include "platform/kernel/PYxTypes.h"
#include "platform/standin/Controls.h"
#include "platform/win/WinTypes.h"
#include "platform/wl/WLxImage.h"
#include "platform/wl/WLxMaterial.h"
#include "platform/yk/HJxAssmDoc.h"
#include "platform/yk/KYxPartDoc.h"
#include "platform/yk/YKxMaterialStyle.h"
#include "platform/yk/YKxOpenFutureCADSupport.h"
#include "platform/yk/YKxRenderingStyle.h"
#include "platform/yk/YKxSceneDoc.h"
#include "platform/yk/YKxStylesCollection.h"
#include "platform/yk/YKxUnitsSystem.h"
#include "platform/zep/IProducer.h"
#include "platform/zox/ZOxGUID.h"

class HVxSceneDoc;

namespace standin {

// --- Documents ---------------------------------------------------------------
// A document without a path is unsaved and titled "Part<N>" / "Assembly<N>"
// (N counts from 1 per kind); with a path its title is the file name after the
// last backslash.
KYxPartDoc* NewPartDoc(const std::wstring& path = L"");
HJxAssmDoc* NewAssemblyDoc(const std::wstring& path = L"");
// A document of any other kind (neither part nor assembly class).
YKxSceneDoc* NewSceneDoc(YKxDocumentType type, const std::wstring& path = L"");
// Open documents in creation order.
const std::vector<YKxSceneDoc*>& OpenDocuments();
// Destroys the document; references to it become empty. False when the world
// does not hold it.
bool CloseDocument(YKxSceneDoc* document);
void SetActiveDocument(YKxSceneDoc* document);
YKxSceneDoc* ActiveDocument();

// Properties. SetPathName leaves the title alone; SetDocumentType changes the
// answer of GetDocumentType, not the class the builder made.
void SetPathName(YKxSceneDoc* document, const std::wstring& path);
void SetTitle(YKxSceneDoc* document, const std::wstring& title);
void SetDocumentType(YKxSceneDoc* document, YKxDocumentType type);
void SetDocSubType(YKxSceneDoc* document, YKxDocSubType subType);
void SetHasBeenDisplayed(YKxSceneDoc* document, bool displayed);
void SetHasView(YKxSceneDoc* document, bool hasView);
void SetPathKind(YKxSceneDoc* document, int kind);
// Read-back of what the library did to a document.
int UpdateAllViewsCount(const YKxSceneDoc* document);
int DontDeleteMeCount(const YKxSceneDoc* document);
bool IsTranslatedFromAddIn(const YKxSceneDoc* document);

// --- Document manager ----------------------------------------------------------
//   standin::SetTemplatesFolder(L"C:\\Templates\\");  // Standard.vha is found there
//   HJxAssmDoc* doc = QLxVrnUtils::CreateAssmDoc(false, true);
//   standin::PartDocFactoryCalls();  // what KYxPartDoc::CreateNewDocument was given
// The folder GetDefaultTemplatePath puts before the default file name; empty
// (the start state) gives an empty template path.
void SetTemplatesFolder(std::wstring folder);
// The units of the documents that the templates and the part-document factory
// make from now on; nullopt (the start state) leaves a new document's units as
// any new document has them (none).
void SetNewDocumentUnitsSystem(std::optional<YKxUnitsSystem> units);

struct PartDocFactoryCall {
  PYxBODY body;
  bool flag;
  double scale;
  HyGePoint3d origin;
  ZOxGUID guid;
  bool second;
  std::wstring name;
  bool third;
  std::wstring wideName;
  const void* helper;
  bool operator==(const PartDocFactoryCall&) const = default;
};
const std::vector<PartDocFactoryCall>& PartDocFactoryCalls();

// --- Command transcript ---------------------------------------------------------
// Whether KJxUtil::GetTranscriptMgr gives a manager (it does by default).
void SetTranscriptMgrAvailable(bool available);
// Lines handed to YKxTranscriptMgr::WriteLine, in order.
const std::vector<std::wstring>& WrittenTranscriptLines();
struct RegisteredRef {
  std::uint64_t serial;  // of the referenced object
  LONG requestId;
  int kind;
  bool operator==(const RegisteredRef&) const = default;
};
std::vector<RegisteredRef> RegisteredRefs();
void SetReplayTranscriptBuildNumber(LONG buildNumber);
void SetLatestReplayedTranscriptFileName(const std::wstring& fileName);
void SetLastExecutedLineNumber(LONG lineNumber);
// The request name and argument names of a transcript line, in order; nothing
// when the line does not parse.
struct TranscriptLineOutline {
  std::wstring requestName;
  std::vector<std::wstring> argumentNames;
};
std::optional<TranscriptLineOutline> OutlineTranscriptLine(const std::wstring& line);

// --- Preferences ------------------------------------------------------------------
// What YKxFilePreferences::GetSaveTransReportType answers (0 until set).
void SetSaveTransReportType(int type);
// What YKxPartPreferences::GetEnableConstructionEnvironment answers (false until set).
void SetConstructionEnvironmentEnabled(bool enabled);
// What YKxFilePreferences::GetPartDesignViewPlacement and
// GetAssemblyDesignViewPlacement answer (false until set).
void SetDesignViewPlacementPreferences(bool part, bool assembly);

// --- Workspace --------------------------------------------------------------------
// What KJxUtil::GetWorkspace answers (empty until set), kept exactly as given.
void SetWorkspace(std::wstring folder);

// --- Future-version files ---------------------------------------------------------
// What YKxOpenFutureCADSupport::IsVersionSupported answers (false until set).
void SetFutureVersionSupported(bool supported);
// What YKxOpenFutureCADSupport::IsFutureVersionFile answers (false until set).
void SetFutureVersionFile(bool future);
// The model ExportFCAD writes: the producer is the test's and must outlive the
// export (none until set: the export fails).
void SetFCADExportModel(ZEP::IProducer* producer);
// YKxExtendedRefdFilesProxy::AddFileRef refuses this path from now on (empty:
// none; the start state).
void RefuseFileRef(std::wstring path);
// The input of the last ExportFCAD since Reset.
std::optional<YKxOpenFutureCADSupport::YKxExportFCADInput> LastFCADExportInput();

// --- Connectors -------------------------------------------------------------------
// Names of the registered connectors, in registration order.
std::vector<std::wstring> RegisteredConnectors();

// --- Styles -----------------------------------------------------------------------
//   YKxStylesCollection* looks = standin::RenderingStyles(doc);
//   standin::AddRenderingStyle(looks, L"Red", WLxMaterial(WLxColor(1, 0, 0)));
//   standin::AddLibraryStyle(standin::MaterialStyles(doc), L"Steel");
// Styles made here are not journaled. A document's styles go with it.
// Gives the document its styles interface, without collections.
void SetStylesInterface(YKxSceneDoc* document);
// The document's rendering or material collection, made in the document's
// segment (with the styles interface) on the first ask.
YKxStylesCollection* RenderingStyles(YKxSceneDoc* document);
YKxStylesCollection* MaterialStyles(YKxSceneDoc* document);
// An own (cached) style added last to the collection, made in its segment.
YKxRenderingStyle* AddRenderingStyle(YKxStylesCollection* collection, const std::wstring& name,
                                     const WLxMaterial& attributes);
YKxRenderingStyle* AddAssetStyle(YKxStylesCollection* collection, const std::wstring& name,
                                 const NQxLustrinAssetPtr& asset);
YKxMaterialStyle* AddMaterialStyle(YKxStylesCollection* collection, const std::wstring& name);
// A style of the collection's library (not cached), added last to it.
YKxRenderingStyle* AddLibraryRenderingStyle(YKxStylesCollection* collection, const std::wstring& name,
                                            const WLxMaterial& attributes);
YKxMaterialStyle* AddLibraryStyle(YKxStylesCollection* collection, const std::wstring& name);
void SetInternalName(YKxStyle* style, const std::wstring& internalName);
// The style's texture: the file name and the picture the host loaded from it.
void SetTexture(YKxRenderingStyle* style, const std::wstring& fileName, const WLxImage& picture);
void SetPartRenderingStyle(YKxSceneDoc* document, YKxRenderingStyle* style);

// Whether the document answers its client features' browser entries (true at
// creation).
void SetClientFeatureEntriesAvailable(HVxSceneDoc* document, bool available);

// --- Style libraries ------------------------------------------------------------
// The collection's internal name ("Lustrin:<library>" marks a style library's).
void SetCollectionInternalName(YKxStylesCollection* collection, const std::wstring& internalName);
// The named style library of the style utility (NQxStyleUtil), made empty on
// the first ask; fill it with AddRenderingStyle. Gone at Reset.
YKxStylesCollection* StyleLibrary(const std::wstring& library);
// How many name lookups (YKxStylesCollection::GetStyleByName) the collection
// answered since it was made; 0 for null.
std::size_t StyleLookupCount(const YKxStylesCollection* collection);

}  // namespace standin

// --- Presentation documents ------------------------------------------------------
class KNxAssembly;
class QJxExplosionDoc;
namespace standin {
// A presentation document (kept open like the others); with an explosion set
// when `withSet`.
QJxExplosionDoc* NewExplosionDoc(bool withSet);
void AddExplosion(QJxExplosionDoc* document, const std::wstring& name, const std::wstring& designView,
                  const std::wstring& positionalRep, KNxAssembly* root);

// --- Client-context calls of documents --------------------------------------------
// Gives the document an in-place edit server, connected or not; nullopt takes
// it away (none at creation).
void SetInPlaceEditServer(YKxSceneDoc* document, std::optional<bool> connected);
// Whether the new-part set-up step of part documents asked for from now on is
// pending (false until set).
void SetNewPartSetUpPending(bool pending);

}  // namespace standin
