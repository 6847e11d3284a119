#pragma once
// A translation support of the host: an object the host registers under an id
// (the future-file translation server under FCADTransServerGuid, for
// instance) that previews files. The host owns the supports it registers;
// callers find one with GetSupport and never delete it.
// A preview takes two supports:
//  1. the source support makes a preview object for the file (CreatePreviewObject;
//     the caller owns it) and is asked for its preview mode (GetPreviewMode),
//     which the caller hands to the object;
//  2. the target support builds the preview scene from the file, the object and
//     the document (CreatePreviewNode; the caller owns the node);
//  3. the caller deletes the preview object.
// The base class previews nothing (0, null, null); a support overrides what it
// offers. standin::Reset drops every registration.
// A support may also be registered for a file extension (RegisterExtension);
// Find gives the support of a file's extension, and the support tells which
// kind of document a file of its kind opens into (GetDocumentType).
#include <string>

#include "platform/automation/DocumentTypeEnum.h"
#include "platform/jl/JLxRootDerivedNode.h"
#include "platform/win/WinTypes.h"
#include "platform/yk/YKxPreviewObject.h"
#include "platform/zox/ZOxGUID.h"

class YKxSceneDoc;

class YKxHolmgateSupport {
 public:
  static constexpr ZOxGUID FCADTransServerGuid = {
      0x6F2B8D14, 0x93C5, 0x47A1, {0xB8, 0x2E, 0x51, 0x0A, 0xD3, 0x7C, 0x64, 0x9E}};

  YKxHolmgateSupport() = default;
  YKxHolmgateSupport(const YKxHolmgateSupport&) = delete;
  YKxHolmgateSupport& operator=(const YKxHolmgateSupport&) = delete;
  virtual ~YKxHolmgateSupport();

  // The support registered under the id; null when there is none.
  static YKxHolmgateSupport* GetSupport(const ZOxGUID& id);
  // Registers (or, with null, removes) the support of an id.
  static void RegisterSupport(const ZOxGUID& id, YKxHolmgateSupport* support);

  // The support registered for the extension of the file (the text after its
  // last dot, compared without case); null when there is none.
  static YKxHolmgateSupport* Find(const wchar_t* file);
  // Registers (or, with null, removes) the support of an extension given
  // without its dot.
  static void RegisterExtension(const std::wstring& extension, YKxHolmgateSupport* support);

  // The document type a file of this support opens into under the flags; a
  // part document here.
  virtual DocumentTypeEnum GetDocumentType(const wchar_t* file, DWORD flags) const;

  virtual LONG GetPreviewMode() const;
  virtual YKxPreviewObject* CreatePreviewObject(const wchar_t* file, YKxSceneDoc* document);
  virtual JLxRootDerivedNode* CreatePreviewNode(const wchar_t* file, YKxPreviewObject* preview,
                                                YKxSceneDoc* document, LONG flags);
};
