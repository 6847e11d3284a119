/*
 * Runs a compiled stylesheet over an input document and delivers the result to a stream. transform
 * checks that both ends are set, run builds the whole result in memory, and write sends it on only
 * when run succeeded, so a failed transformation leaves the stream untouched. A failure's reason
 * travels back through a reference parameter and is recorded once, in transform.
 */
#include "platform/msxml/XslProcessor.h"

#include <libxml/tree.h>
#include <libxslt/transform.h>
#include <libxslt/xsltInternals.h>
#include <libxslt/xsltutils.h>

#include <algorithm>
#include <limits>

#include "platform/msxml/XmlDomDocument.h"
#include "platform/msxml/XsltSession.h"
#include "platform/standin/Controls.h"
#include "platform/standin/FailurePoint.h"

namespace {

// These deleters let the unique_ptrs in run release the libxml2 and libxslt objects on every
// return path.
struct DocFree {
  void operator()(xmlDoc* doc) const { xmlFreeDoc(doc); }
};
struct ContextFree {
  void operator()(xsltTransformContext* context) const { xsltFreeTransformContext(context); }
};
struct TextFree {
  void operator()(xmlChar* text) const { xmlFree(text); }
};

}  // namespace

namespace msxml {

HRESULT XslProcessor::put_input(VARIANT input) {
  if (input.vt == VT_EMPTY) {
    m_input.Release();
    return S_OK;
  }
  XmlDomDocument* document =
      input.vt == VT_DISPATCH || input.vt == VT_UNKNOWN ? XmlDomDocument::Of(input.punkVal) : nullptr;
  // A null pointer in the VARIANT ends up here too. The input set earlier stays in place after a
  // refusal.
  if (!document) return E_INVALIDARG;
  // run casts m_input back to XmlDomDocument unchecked, which holds because this is the only place
  // that sets it.
  m_input = document;
  return S_OK;
}

HRESULT XslProcessor::put_output(VARIANT output) {
  if (output.vt == VT_EMPTY) {
    m_output.Release();
    return S_OK;
  }
  if ((output.vt != VT_UNKNOWN && output.vt != VT_DISPATCH) || !output.punkVal) return E_INVALIDARG;
  CComPtr<IStream> stream;
  // Asks the object for IStream instead of casting, so any object that answers that interface will
  // do.
  if (FAILED(output.punkVal->QueryInterface(IID_IStream, reinterpret_cast<void**>(&stream))))
    return E_INVALIDARG;
  m_output = stream;
  return S_OK;
}

const standin::detail::FailurePoint g_failsTransform("IXSLProcessor::transform");

HRESULT XslProcessor::transform(VARIANT_BOOL* done) {
  if (!done) return E_POINTER;
  *done = VARIANT_FALSE;
  std::wstring reason;
  std::string bytes;
  HRESULT hr = E_FAIL;
  if (standin::detail::ShouldFail("IXSLProcessor::transform"))
    reason = L"the transform was made to fail";
  else if (!m_input)
    reason = L"the processor has no input";
  else if (!m_output)
    reason = L"the processor has no output stream";
  else
    hr = run(bytes, reason);
  // write runs only after a successful run, and its result replaces hr so that the check below
  // sees a stream failure.
  if (SUCCEEDED(hr) && FAILED(hr = write(m_output, bytes)))
    reason = L"the output stream refused the result";
  if (FAILED(hr)) {
    SetLastFailure(std::move(reason));
    return hr;
  }
  *done = VARIANT_TRUE;
  return S_OK;
}

HRESULT XslProcessor::run(std::string& bytes, std::wstring& reason) const {
  // Declared first, so it exists before the input's tree is read and is destroyed last, after the
  // result, the context and the input copy.
  XsltSession session;
  xsltStylesheetPtr stylesheet = m_stylesheet->Get();
  // The input stays as it is: libxslt may strip blanks from the document it
  // transforms, so it gets a copy.
  xmlDoc* tree = static_cast<XmlDomDocument*>(m_input.p)->Tree();
  // An input with nothing loaded is not an error: the stylesheet then runs on a document without
  // nodes.
  std::unique_ptr<xmlDoc, DocFree> input(
      tree ? xmlCopyDoc(tree, 1) : xmlNewDoc(reinterpret_cast<const xmlChar*>("1.0")));
  if (!input) {
    reason = L"out of memory";
    return E_OUTOFMEMORY;
  }
  std::unique_ptr<xsltTransformContext, ContextFree> context(
      xsltNewTransformContext(stylesheet, input.get()));
  if (!context) {
    reason = L"out of memory";
    return E_OUTOFMEMORY;
  }
  // Must come before the stylesheet is applied, and on the same context that is passed to it, or
  // the restrictions would not cover this run.
  session.Forbid(context.get());
  std::unique_ptr<xmlDoc, DocFree> result(
      xsltApplyStylesheetUser(stylesheet, input.get(), nullptr, nullptr, nullptr, context.get()));
  // libxslt can return a result although the run went wrong, for instance when xsl:message
  // terminated it, so the context's state is checked as well.
  const bool failed = !result || context->state != XSLT_STATE_OK;
  // Tested before the general failure, so a denied access answers E_ACCESSDENIED whether or not a
  // result came out.
  if (session.Denied()) {
    reason = session.Denial();
    return E_ACCESSDENIED;
  }
  if (failed) {
    reason = session.FirstError().empty() ? L"the transform failed" : session.FirstError();
    return E_FAIL;
  }
  xmlChar* text = nullptr;
  int length = 0;
  if (xsltSaveResultToString(&text, &length, result.get(), stylesheet) != 0) {
    reason = session.FirstError().empty() ? L"the result cannot be written" : session.FirstError();
    return E_FAIL;
  }
  std::unique_ptr<xmlChar, TextFree> owned(text);
  // An empty result leaves bytes empty and still succeeds; write then makes no call to the stream.
  if (text && length > 0) bytes.assign(reinterpret_cast<const char*>(text), static_cast<std::size_t>(length));
  return S_OK;
}

HRESULT XslProcessor::write(IStream* stream, const std::string& bytes) {
  std::size_t at = 0;
  while (at < bytes.size()) {
    const ULONG chunk = static_cast<ULONG>(
        std::min<std::size_t>(bytes.size() - at, std::numeric_limits<ULONG>::max()));
    // Starts at 0, so a stream that reports success without setting the count is treated as a
    // short write and fails. Bytes accepted before a failure stay in the stream.
    ULONG written = 0;
    const HRESULT hr = stream->Write(bytes.data() + at, chunk, &written);
    if (FAILED(hr)) return hr;
    if (written != chunk) return E_FAIL;
    at += chunk;
  }
  return S_OK;
}

}  // namespace msxml
