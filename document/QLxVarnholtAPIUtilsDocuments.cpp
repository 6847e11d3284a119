// The automation document and application of a host document, its internal
// name and its first view.
#include "document/QLxVarnholtAPIUtils.h"
#include "platform/com/CComVariant.h"
#include "platform/yk/YKxSceneDoc.h"

namespace QLxVarnholtAPIUtils {

namespace {

// The process-wide application, set by the first document that yields one.
ApplicationPtr& CachedApplication() {
  // Built on the first call and returned by reference, so GetApiApp can both read and fill it. It
  // holds its reference to the application for the rest of the process.
  static ApplicationPtr application;
  return application;
}

// Reads the type through late-bound Invoke, because the document's specific interface is chosen
// from this very code. A value that is not a 32-bit integer variant is refused, since lVal would
// then not be the active member.
bool ReadTypeCode(IDispatch* dispatch, long& type) {
  DISPPARAMS none{nullptr, nullptr, 0, 0};
  CComVariant value;
  if (FAILED(dispatch->Invoke(DISPID_Document_Type, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYGET, &none,
                              &value, nullptr, nullptr)) ||
      value.vt != VT_I4)
    return false;
  type = value.lVal;
  return true;
}

}  // namespace

// The ids are static because the function returns a reference, which must outlive the call.
const IID& DocumentInterfaceId(long typeCode) {
  static constexpr IID part = uuidof<YKxAutomationPartDocument>();
  static constexpr IID assembly = uuidof<YKxAutomationAssemblyDocument>();
  static constexpr IID kind3004 = uuidof<YKxAutomationDocument3004>();
  static constexpr IID kind3005 = uuidof<YKxAutomationDocument3005>();
  static constexpr IID plain = uuidof<YKxAutomationDocument>();
  switch (typeCode) {
    case kPartDocumentType:
      return part;
    case kAssemblyDocumentType:
      return assembly;
    case 0x3004:
      return kind3004;
    case 0x3005:
      return kind3005;
    default:
      return plain;
  }
}

// Goes from the controlling unknown to IDispatch, reads the type code there, and then asks for the
// interface that belongs to the code. A failure at any step gives an empty pointer.
DocumentPtr GetApiDoc(YKxSceneDoc* document) {
  if (!document) return {};
  CComPtr<IUnknown> unknown(document->GetControllingUnknown());
  if (!unknown) return {};
  CComPtr<IDispatch> dispatch;
  if (FAILED(unknown.QueryInterface(&dispatch)) || !dispatch) return {};
  long type = 0;
  if (!ReadTypeCode(dispatch, type)) return {};
  // Every document kind derives from the plain document interface alone, so
  // the pointer of its kind is also a plain document pointer.
  void* found = nullptr;
  if (FAILED(dispatch->QueryInterface(DocumentInterfaceId(type), &found)) || !found) return {};
  DocumentPtr result;
  // QueryInterface has already added the reference, so it is attached; a plain assignment would
  // add a second one that nobody releases.
  result.Attach(static_cast<YKxAutomationDocument*>(found));
  return result;
}

// Once the cache is filled the document is not looked at, so even an empty document pointer then
// yields the application.
ApplicationPtr GetApiApp(const DocumentPtr& document) {
  ApplicationPtr& cached = CachedApplication();
  if (cached) return cached;
  if (!document) return {};
  CComPtr<IDispatch> application;
  if (FAILED(document->get_Application(&application)) || !application) return {};
  ApplicationPtr result;
  if (FAILED(application.QueryInterface(&result)) || !result) return {};
  // Only a successful lookup is stored, so after a failure the next call tries again with its own
  // document.
  cached = result;
  return result;
}

ApplicationPtr GetApiApp(YKxSceneDoc* document) { return GetApiApp(GetApiDoc(document)); }

// An empty string stands for both a missing document and a failed read, so callers can't tell the
// two apart.
CComBSTR GetInternalGuid(YKxSceneDoc* document) {
  CComBSTR name;
  DocumentPtr api = GetApiDoc(document);
  if (!api) return name;
  BSTR text = nullptr;
  if (FAILED(api->get_InternalName(&text))) {
    SysFreeString(text);
    return name;
  }
  // Takes ownership of the string the call allocated; copying it instead would leak the original.
  name.Attach(text);
  return name;
}

ViewPtr GetFirstView(const DocumentPtr& document) {
  if (!document) return {};
  CComPtr<YKxAutomationViews> views;
  if (FAILED(document->get_Views(&views)) || !views) return {};
  ViewPtr view;
  // Views are numbered from 1, so this is the first one.
  if (FAILED(views->get_Item(1, &view))) return {};
  return view;
}

}  // namespace QLxVarnholtAPIUtils
