/*
 * Compiles a stylesheet document once and hands the compiled form to each processor it creates.
 * The current stylesheet is a shared_ptr guarded by m_lock, held just long enough to copy or swap
 * the pointer. A processor keeps its own reference, so replacing the template's stylesheet does
 * not affect processors already made.
 */
#include "platform/msxml/XslTemplate.h"

#include "platform/com/ComClassRegistrar.h"
#include "platform/msxml/XmlDomDocument.h"
#include "platform/msxml/XslProcessor.h"
#include "platform/msxml/XsltSession.h"
#include "platform/standin/Controls.h"
#include "platform/standin/FailurePoint.h"

namespace {

const ComClassRegistrar g_template(CLSID_XSLTemplate60, [](REFIID riid, void** object) {
  return ComCreate<msxml::XslTemplate>(riid, object);
});

}  // namespace

namespace msxml {

const standin::detail::FailurePoint g_failsPutrefStylesheet("IXSLTemplate::putref_stylesheet");

// A failed call leaves the template without a stylesheet; a good one replaces
// the old stylesheet in one step, so a processor made meanwhile on another
// thread gets the one or the other.
HRESULT XslTemplate::putref_stylesheet(IXMLDOMNode* stylesheet) {
  std::shared_ptr<const CompiledStylesheet> compiled;
  std::wstring reason;
  HRESULT hr = E_FAIL;
  XmlDomDocument* document = XmlDomDocument::Of(stylesheet);
  if (standin::detail::ShouldFail("IXSLTemplate::putref_stylesheet")) {
    reason = L"the stylesheet was made to fail";
  } else if (!document || !document->FreeThreaded()) {
    reason = L"a stylesheet must be a free-threaded document";
    hr = E_INVALIDARG;
  } else {
    // Ends with this block, before replaceStylesheet may drop the last reference to the old
    // stylesheet, whose destructor takes LibraryLock.
    XsltSession session;
    compiled = CompiledStylesheet::Compile(document->Tree(), session, reason);
  }
  // Noted before the move, which leaves compiled null.
  const bool compiledOne = compiled != nullptr;
  replaceStylesheet(std::move(compiled));
  if (compiledOne) return S_OK;
  SetLastFailure(std::move(reason));
  return hr;
}

HRESULT XslTemplate::createProcessor(IXSLProcessor** processor) {
  if (!processor) return E_POINTER;
  *processor = nullptr;
  std::shared_ptr<const CompiledStylesheet> stylesheet;
  {
    std::lock_guard guard(m_lock);
    stylesheet = m_stylesheet;
  }
  if (!stylesheet) {
    SetLastFailure(L"the template has no stylesheet");
    return E_FAIL;
  }
  return ComCreate<XslProcessor>(uuidof<IXSLProcessor>(), reinterpret_cast<void**>(processor),
                                 std::move(stylesheet));
}

void XslTemplate::replaceStylesheet(std::shared_ptr<const CompiledStylesheet> next) {
  std::lock_guard guard(m_lock);
  // The old stylesheet moves into the parameter, which outlives the guard, so it is released after
  // m_lock is unlocked. Assigning instead could run its destructor, and wait for LibraryLock,
  // while m_lock is held.
  m_stylesheet.swap(next);
}

}  // namespace msxml
