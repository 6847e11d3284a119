#pragma once
// The host's automation document: what an automation caller reaches of an open
// document, late-bound through IDispatch::Invoke by member id. Every member is
// a property get without arguments:
//   Type                 VT_I4: 0x3002 part, 0x3003 assembly, 0x3004 drawing
//   FullFileName         VT_BSTR: the document's path (empty, not null, for
//                        a document never saved)
//   ReferencedDocuments  VT_DISPATCH: a new collection of the documents it
//                        references, in order
// The collection answers Count (VT_I4) and, as DISPID_VALUE with one VT_I4
// argument, the item at a 1-based index: that document's automation document
// (a new reference; DISP_E_BADINDEX outside 1..Count).
// The same object also answers the host's internal-document interface, whose
// one operation gives the host document behind it.
// The interface is dual: its vtable members below give the type code, the
// process-wide application, the internal name and the views; the document
// kinds deriving from it are in AutomationInterfaces.h.
#include "platform/com/IDispatch.h"

class YKxSceneDoc;

struct YKxAutomationViews;

struct YKxAutomationDocument : IDispatch {
  virtual HRESULT get_DocumentType(LONG* type) = 0;
  virtual HRESULT get_Application(IDispatch** application) = 0;
  virtual HRESULT get_InternalName(BSTR* name) = 0;
  virtual HRESULT get_Views(YKxAutomationViews** views) = 0;
};

template <>
struct ComInterface<YKxAutomationDocument> {
  static constexpr IID iid = "70109AA1-63C1-11D2-B78B-0060B0EC020B"_guid;
  using Base = IDispatch;
};

struct YKxInternalDocument : IUnknown {
  virtual HRESULT GetInternalDocument(YKxSceneDoc** document) = 0;
};

template <>
struct ComInterface<YKxInternalDocument> {
  static constexpr IID iid = "425458DB-4495-11D3-B791-0060B0F159EF"_guid;
  using Base = IUnknown;
};

inline constexpr DISPID DISPID_Document_Type = 0x0300020C;
inline constexpr DISPID DISPID_Document_FullFileName = 0x03000202;
inline constexpr DISPID DISPID_Document_ReferencedDocuments = 0x03000212;
inline constexpr DISPID DISPID_Documents_Count = 0x7F000006;

// Values of DISPID_Document_Type.
inline constexpr LONG kYKxAutomationPartDocument = 0x3002;
inline constexpr LONG kYKxAutomationAssemblyDocument = 0x3003;
inline constexpr LONG kYKxAutomationDrawingDocument = 0x3004;
