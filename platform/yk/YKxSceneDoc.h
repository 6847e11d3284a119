#pragma once
// A host document. The host world owns it (the library never does); it is a
// stored object itself, so NHeRef<KYxPartDoc> views of it work, and it owns its
// object-store database, whose main segment is the document's segment.
// Every property the library reads is set at creation or by the test controls of
// the component it belongs to (platform/standin/YkControls.h, KnControls.h, ...). How the library uses a document:
//  1. reads its path (empty: not yet saved), title and kind;
//  2. keeps it open with IncrementDontDeleteMe while a translation uses it and
//     lets it go with DecrementDontDeleteMe;
//  3. changes it only through change requests, directly (request->Execute(doc))
//     or by ProcessChangeRequest, which validates the inputs and then executes.
#include <memory>
#include <string>

#include "platform/automation/AutomationDocumentHost.h"
#include "platform/com/Guid.h"
#include "platform/jp/JPxSceneRoot.h"
#include "platform/kn/KNxUnitManager.h"
#include "platform/jp/NQxViewOrientation.h"
#include "platform/nhe/NHeDb.h"
#include "platform/nhe/NHeIDed.h"
#include "platform/nhe/NHeRef.h"
#include "platform/pl/PLxEntry.h"
#include "platform/yk/SmartPtr.h"
#include "platform/yk/YKxRenderingStyle.h"
#include "platform/win/WinTypes.h"
#include "platform/yk/YKxDesignViewManager.h"
#include "platform/yk/YKxInterfaceSet.h"
#include "platform/yk/YKxUnitsSystem.h"
#include "platform/zox/ZOxGUID.h"
#include "platform/zox/ZOxResult.h"

struct IDispatch;
struct IUnknown;
class YKxChangeRequest;
class YKxInPlaceEditServer;
class KDWxRep;
class KNxComponent;
class YKxRenderingStyle;
namespace standin::detail {
struct DocAccess;
struct DocFileAccess;
struct DocSnapshotAccess;
struct DocHostAccess;
struct DocAutomationAccess;
struct DocOleAccess;
struct DocStylesAccess;
}

enum YKxDocumentType : int {
  kYKxUnknownDocument = 0,
  kYKxPartDocument = 1,
  kYKxAssemblyDocument = 2,
  kYKxPresentationDocument = 3,
};

enum YKxDocSubType : int {
  kYKxPlainDocument = 0,
  kYKxLevelOfDetailDocument = 1,
  // The document lost the file it was made from.
  kYKxOrphanedDocument = 2,
};

class YKxSceneDoc : public NHeIDed {
 public:
  YKxSceneDoc(YKxDocumentType type, const std::wstring& path, const std::wstring& title);
  ~YKxSceneDoc() override;

  const std::wstring& GetPathName() const { return m_pathName; }
  const std::wstring& GetTitle() const { return m_title; }
  YKxDocumentType GetDocumentType() const { return m_type; }
  YKxDocSubType GetDocSubType() const { return m_subType; }
  NHeDb* GetNHeDb() const { return m_db.get(); }
  // The host path kind of the document's path (0 unless a test sets one).
  bool IsPathKindOf(int kind) const { return m_pathKind == kind; }
  // The file representation the document was opened from; null for a document
  // that has none (standin::AttachFileRep gives one).
  KDWxRep* GetKDWxRep() const { return m_fileRep.GetTarget(); }
  // The design-data component the document holds; empty until a test gives one
  // (standin::NewDocComponent).
  NHeRef<KNxComponent> GetComponent() const { return m_component; }
  // The current unit system; without units until a test sets one
  // (standin::SetUnitsSystem).
  const YKxUnitsSystem& GetUnitsSystem() const { return m_unitsSystem; }
  // The same units through the design-data library's unit manager.
  KNxUnitManager* GetUnitManager() { return &m_unitManager; }

  void IncrementDontDeleteMe() { ++m_dontDeleteMe; }
  void DecrementDontDeleteMe();
  bool DontDeleteMe() const { return m_dontDeleteMe > 0; }

  // Journals "ProcessChangeRequest <request> <flag1> <flag2>", then validates
  // the request's inputs on this document and executes it; the first failure
  // is the result. Fails as "YKxSceneDoc::ProcessChangeRequest".
  ZOxResult ProcessChangeRequest(const SmartPtr<YKxChangeRequest>& request, bool first,
                                 bool second);

  void SetAutoDelete(bool autoDelete) { m_autoDelete = autoDelete; }
  bool GetAutoDelete() const { return m_autoDelete; }
  bool HasBeenDisplayed() const { return m_hasBeenDisplayed; }
  // The position of the document's first view; null when it has no view
  // (standin::SetHasView gives it one).
  void* GetFirstViewPosition() const { return m_hasView ? const_cast<bool*>(&m_hasView) : nullptr; }
  // Counts the refresh and journals "UpdateAllViews <title>".
  void UpdateAllViews(const void* sender = nullptr);
  void ToggleTranslatedFromAddIn() { m_translatedFromAddIn = !m_translatedFromAddIn; }

  // A set-up call the host's document takes after creation and after opening;
  // the value's meaning is the host's. Journaled "SetDocFlag <title> <0|1>".
  void SetDocFlag(bool flag);
  bool GetDocFlag() const { return m_docFlag; }
  // The new-document initialisation of a bare document; journaled
  // "OnNewDocument <title>". Fails (FALSE) as "YKxSceneDoc::OnNewDocument".
  BOOL OnNewDocument();
  // Saves the document under the path; the further arguments are the host's.
  // Journaled "DoSave <path> <a> <passThrough> <b> <none|set> <c hex> <d>
  // prompts=<on|off>" (whether the host's prompts were disabled at the time).
  // Non-zero on success; fails (0) as "YKxSceneDoc::DoSave".
  BOOL DoSave(const std::wstring& path, int a, bool passThrough, int b, const void* none, DWORD c, int d);

  // The document's interfaces (YKxInterfaceSet.h).
  YKx::InterfaceSet* GetInterfaceSet() { return &m_interfaces; }

  // The document's design views; null for a document without any
  // (standin::RemoveDesignViewManager).
  YKxDesignViewManager* GetDesignViewManager() { return m_designViews.get(); }
  const YKxDesignViewManager* GetDesignViewManager() const { return m_designViews.get(); }

  // The document's own part rendering style (its style query); empty until a
  // test sets one (standin::SetPartRenderingStyle).
  NHeRef<YKxRenderingStyle> GetRenderingStyle() const { return m_partStyle; }
  // The view orientation of the home view, read and written whole.
  void GetViewOrientation(NQxViewOrientation& orientation) const { orientation = m_viewOrientation; }
  void SetViewOrientation(const NQxViewOrientation& orientation) { m_viewOrientation = orientation; }
  // The scene graph's root, the document's root scene node (empty until a test
  // adds boxes: standin::AddSceneBox).
  JPxSceneRoot* GetSceneRoot() { return &m_sceneRoot; }

  // The document's automation object (platform/automation/AutomationDocument.h),
  // made on first use and owned by the document: false gives it without a new
  // reference, true adds one for the caller. Null while a test made automation
  // unavailable (standin::SetAutomationDocumentAvailable).
  IDispatch* GetIDispatch(bool addRef);
  // The automation object's identity (IUnknown), without a new reference, as
  // an aggregating COM object gives it; null while automation is unavailable.
  IUnknown* GetControllingUnknown();

  // --- what the client context asks of a document ------------------------------
  // The document's interface of the id as a new reference for the caller: the
  // automation document's interfaces (what GetIDispatch's object answers).
  // Journaled "ExternalQueryInterface <title> autoDelete=<0|1>" (the setting at
  // the time); E_POINTER for a null out, E_NOINTERFACE while automation is
  // unavailable, for an id the object does not answer, or as
  // "YKxSceneDoc::ExternalQueryInterface".
  HRESULT ExternalQueryInterface(REFIID iid, void** object);
  // Closes the document given (normally this one) together with its views:
  // journaled "CloseDocumentAndViews <title>", then the host world destroys it.
  virtual void CloseDocumentAndViews(YKxSceneDoc* document);
  // The document's in-place edit server; null unless a test gave it one
  // (standin::SetInPlaceEditServer).
  virtual YKxInPlaceEditServer* GetInPlaceEditServer();

 private:
  friend struct standin::detail::DocAccess;
  friend struct standin::detail::DocFileAccess;
  friend struct standin::detail::DocSnapshotAccess;
  friend struct standin::detail::DocHostAccess;
  friend struct standin::detail::DocAutomationAccess;
  friend struct standin::detail::DocOleAccess;
  friend struct standin::detail::DocStylesAccess;

  YKxDocumentType m_type;
  YKxDocSubType m_subType = kYKxPlainDocument;
  std::wstring m_pathName;
  std::wstring m_title;
  std::unique_ptr<NHeDb> m_db;
  int m_pathKind = 0;
  NHeRef<KDWxRep> m_fileRep;
  NHeRef<KNxComponent> m_component;
  YKxUnitsSystem m_unitsSystem;
  KNxUnitManager m_unitManager{m_unitsSystem};
  int m_dontDeleteMe = 0;
  int m_updateAllViews = 0;
  bool m_autoDelete = true;
  bool m_hasBeenDisplayed = false;
  bool m_hasView = false;
  bool m_translatedFromAddIn = false;
  bool m_docFlag = false;
  std::unique_ptr<YKxDesignViewManager> m_designViews;
  NQxViewOrientation m_viewOrientation;
  JPxSceneRoot m_sceneRoot;
  YKx::InterfaceSet m_interfaces;
  NHeRef<YKxRenderingStyle> m_partStyle;
  // The OLE link/embed folder (HVxOleUtil); its entries die with the document.
  PLxFolderEntry m_oleFolder;
  AutomationDocumentHost m_automation{this};
};
