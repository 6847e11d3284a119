/*
 * Fills in the captions of the stylesheet template and drives MSXML to turn a stylesheet and the
 * report's markup into a stream of HTML. LoadXslDocument and LoadXmlText supply the two documents
 * that TransformToStream joins. Failed HRESULTs become exceptions through check, and the smart
 * pointers release whatever was made before the throw.
 */
#include "report/QLxReportXsl.h"

#include "platform/com/CComBSTR.h"
#include "platform/com/ComError.h"
#include "platform/com/IStream.h"
#include "platform/com/Variant.h"
#include "platform/msxml/MsXml6.h"
#include "platform/zox/NQxXmlElement.h"
#include "report/QLxReportResourceMap.h"

namespace {

constexpr DWORD kAnyContext = 23;  // in-process server and handler, local and remote server
constexpr wchar_t kResourceAttribute[] = L"use-string-resource";

void check(HRESULT hr) {
  if (FAILED(hr)) _com_issue_error(hr);
}

template <class Interface>
CComPtr<Interface> create(REFCLSID clsid) {
  CComPtr<Interface> object;
  check(object.CoCreateInstance(clsid, nullptr, kAnyContext));
  return object;
}

// MSXML can answer a document it cannot parse with S_FALSE, which passes as success, so the flag
// has to be tested as well.
void checkLoaded(HRESULT hr, VARIANT_BOOL loaded) {
  check(hr);
  if (loaded != VARIANT_TRUE) _com_issue_error(E_FAIL);
}

}  // namespace

void LocaliseTemplateStrings(NQxXmlElement& element) {
  const QLxReportResourceMap& captions = QLxReportResourceHandle::Get();
  for (auto child = element.begin(); child != element.end(); ++child) {
    LocaliseTemplateStrings(*child);
    if (!child->attribute_exists(kResourceAttribute)) continue;
    // The key is copied out before its attribute is erased. With the attribute gone, a second pass
    // over the same tree skips this element and leaves its caption alone.
    const std::wstring key = (*child)[kResourceAttribute].as_str();
    child->text(captions.FindResourceW(key));
    child->erase_attribute(kResourceAttribute);
  }
}

CComPtr<IXMLDOMDocument> LoadXslDocument(const std::wstring& path) {
  // An XSL template takes only a free-threaded document as its stylesheet; the plain DOMDocument60
  // that LoadXmlText makes would be refused.
  CComPtr<IXMLDOMDocument> document = create<IXMLDOMDocument>(CLSID_FreeThreadedDOMDocument60);
  // With async off, load returns after parsing, so its flag is the final answer.
  check(document->put_async(VARIANT_FALSE));
  VARIANT source;
  VariantInit(&source);
  source.vt = VT_BSTR;
  source.bstrVal = SysAllocStringLen(path.data(), static_cast<UINT>(path.size()));
  if (!source.bstrVal) _com_issue_error(E_OUTOFMEMORY);
  VARIANT_BOOL loaded = VARIANT_FALSE;
  const HRESULT hr = document->load(source, &loaded);
  // The string is freed before checkLoaded, which may throw: a plain VARIANT has no destructor to
  // do it.
  VariantClear(&source);
  checkLoaded(hr, loaded);
  return document;
}

CComPtr<IXMLDOMDocument> LoadXmlText(const std::wstring& text) {
  CComPtr<IXMLDOMDocument2> document = create<IXMLDOMDocument2>(CLSID_DOMDocument60);
  check(document->put_async(VARIANT_FALSE));
  // The markup is the library's own serialisation (the stylesheet with the
  // report tree), whose size grows with the messages: no cap on its size.
  VARIANT noCap;
  VariantInit(&noCap);
  noCap.vt = VT_I4;
  noCap.lVal = 0;
  check(document->setProperty(CComBSTR(L"MaxXMLSize"), noCap));
  CComBSTR markup(static_cast<int>(text.size()), text.data());
  // An empty text may also give a null BSTR, so null means a failed allocation only when there
  // were characters to copy.
  if (!markup && !text.empty()) _com_issue_error(E_OUTOFMEMORY);
  VARIANT_BOOL loaded = VARIANT_FALSE;
  const HRESULT hr = document->loadXML(markup, &loaded);
  checkLoaded(hr, loaded);
  // The new pointer takes its own reference before the local one releases, so the document
  // survives the return.
  return CComPtr<IXMLDOMDocument>(document.p);
}

void TransformToStream(IXMLDOMDocument* stylesheet, IXMLDOMDocument* input, IStream** out) {
  CComPtr<IXSLTemplate> xslTemplate = create<IXSLTemplate>(CLSID_XSLTemplate60);
  check(xslTemplate->putref_stylesheet(stylesheet));
  CComPtr<IXSLProcessor> processor;
  check(xslTemplate->createProcessor(&processor));

  VARIANT in;
  VariantInit(&in);
  in.vt = VT_DISPATCH;
  in.pdispVal = input;  // borrowed: the caller holds the document
  check(processor->put_input(in));

  CComPtr<IStream> stream;
  check(CreateStreamOnHGlobal(nullptr, TRUE, &stream));
  VARIANT output;
  VariantInit(&output);
  output.vt = VT_UNKNOWN;
  // Borrowed like the input: the VARIANT is not cleared, because that would release a reference
  // that stream still owns.
  output.punkVal = stream;
  check(processor->put_output(output));

  VARIANT_BOOL done = VARIANT_FALSE;
  check(processor->transform(&done));
  // *out is written only after this last check, so a throw from any step leaves it as it was.
  if (done != VARIANT_TRUE) _com_issue_error(E_FAIL);
  *out = stream.Detach();
}
