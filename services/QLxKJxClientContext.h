#pragma once
// The process-wide client context the host calls for associative import, for
// derived newer-version files and for placing components in place. There is one
// instance, reached through Get(); it lives to the end of the process.
// Translators derive their own and override the operations they need; most do
// nothing here.
//
// The operations that fill a document (AssociateImport, DoAssociativeImport,
// DeriveFutureFile, DoDeriveFutureFile) take the caller's document or, when it
// is null, make an empty one with CreateDoc and hand it back; the host world
// owns every document, made here or not.
#include <string>

#include "platform/automation/DocumentTypeEnum.h"
#include "platform/com/CComBSTR.h"
#include "platform/zox/ZOxResult.h"
#include "services/ETransEvent.h"

struct IUnknown;
struct ZOxGUID;
class NameValueMap;
class QLxOptionsManager;
class YHxApplicationAddInSite;
class YKxSceneDoc;
class QLxKJxClientContextTestAccess;

class QLxKJxClientContext {
 public:
  static QLxKJxClientContext& Get();

  // A new empty part (kPartDocumentObject, and any type but an assembly) or
  // assembly document (kAssemblyDocumentObject), from the default template file
  // when it exists, with its automation document as a new reference in
  // `automationDocument` (when given). Null when no document could be made or
  // its automation document cannot be had; a document made here then is closed
  // with its views. Runs while the object store skips alternative representations.
  YKxSceneDoc* CreateDoc(DocumentTypeEnum type, IUnknown** automationDocument);

  // Brings the document to the front; the base does nothing.
  virtual void ActivateDocument(YKxSceneDoc* document);
  virtual void CloseDocView(YKxSceneDoc*& document);
  virtual void DisableAssociativeImport(const std::wstring& file, QLxOptionsManager* options, bool disable);
  // Sets up the views of a document; true here.
  virtual bool InitView(YKxSceneDoc* document);
  // Whether a component is being placed in place: false without an active
  // document; true when the map holds "AssmPlace"; else IsPlaceComponentCmd of
  // the active document.
  virtual bool InPlaceComponent(NameValueMap* map);
  // The document closes itself with its views; nothing for null.
  virtual void CloseDocWithView(YKxSceneDoc* document);
  virtual void FitViews(YKxSceneDoc* document);
  virtual void InvalidateViews(YKxSceneDoc* document);
  virtual void ShowModelListDialog(const std::wstring& file);
  virtual void ShowOpenOptions(const std::wstring& file, QLxOptionsManager* options, bool flag);
  virtual void ShowOpenOptions(const std::wstring& file, QLxOptionsManager* options, bool flag, NameValueMap* map);
  virtual void ShowOpenOptions(const std::wstring& file, QLxOptionsManager* options, bool flag,
                               YKxSceneDoc* document, bool existing);
  virtual void ShowSaveOptions(const std::wstring& file, QLxOptionsManager* options);
  virtual void ShowSaveOptions(const std::wstring& file, QLxOptionsManager* options, NameValueMap* map);
  virtual void ShowUpdateCompatibilityPackMessage();
  // False here.
  virtual bool DisableOptionsForDerivedCmd(YHxApplicationAddInSite* site);
  // Without `existing`, makes the document the file's translator support asks
  // for (a part without one): 0x8000FFFF when none can be made. Then
  // PostImportCommand(file, existing) and 0.
  virtual long AssociateImport(YHxApplicationAddInSite* site, const CComBSTR& file, IUnknown** automationDocument,
                               bool existing, int flags);
  virtual void PostImportCommand(const std::wstring& file, bool existing);
  // Runs the host's associative import of the file into the document (made,
  // when null, of the type the translator's support asks for). 0xE04A00CA
  // without an options manager (no document is made then), when no document
  // can be made or the request cannot be; else the request's result.
  virtual ZOxResult DoAssociativeImport(YKxSceneDoc*& document, const std::wstring& file, QLxOptionsManager* options,
                                        const ZOxGUID& translatorId, IUnknown** automationDocument);
  virtual void PostDeriveCommand(const std::wstring& file, QLxOptionsManager* options);
  // Makes a part document when `document` is null (0x8000FFFF when none can be
  // made), then PostDeriveCommand(file, options) and 0.
  virtual long DeriveFutureFile(YKxSceneDoc*& document, const std::wstring& file, QLxOptionsManager* options,
                                IUnknown** automationDocument);
  // Runs the host's derived newer-version part request for the file on the
  // document (a new part when null), with the design view (option 108) and
  // positional representation (option 109) of the options. 0xE04A00CA when no
  // document or request can be made; else the request's result.
  virtual ZOxResult DoDeriveFutureFile(YKxSceneDoc*& document, const std::wstring& file, QLxOptionsManager* options,
                                       IUnknown** automationDocument);
  virtual void UpdateSaveOptions(QLxOptionsManager* options, NameValueMap* map);
  virtual void UpdateTransEvent(ETransEvent event);

 protected:
  QLxKJxClientContext() = default;
  virtual ~QLxKJxClientContext() = default;
  QLxKJxClientContext(const QLxKJxClientContext&) = delete;
  QLxKJxClientContext& operator=(const QLxKJxClientContext&) = delete;

 private:
  friend class QLxKJxClientContextTestAccess;

  // Disconnects the in-place editor of a document whose in-place edit server is
  // connected to it.
  virtual void DisconnectInPlaceEdit(YKxSceneDoc* document);
  // False here.
  virtual bool IsPlaceComponentCmd(YKxSceneDoc* document);
};
