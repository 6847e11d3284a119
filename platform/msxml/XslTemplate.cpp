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

HRESULT XslTemplate::putref_stylesheet(IXMLDOMNode* stylesheet) {
  m_stylesheet.reset();
  if (standin::detail::ShouldFail("IXSLTemplate::putref_stylesheet")) {
    SetLastFailure(L"the stylesheet was made to fail");
    return E_FAIL;
  }
  XmlDomDocument* document = XmlDomDocument::Of(stylesheet);
  if (!document || !document->FreeThreaded()) {
    SetLastFailure(L"a stylesheet must be a free-threaded document");
    return E_INVALIDARG;
  }
  std::wstring reason;
  {
    XsltSession session;
    m_stylesheet = CompiledStylesheet::Compile(document->Tree(), session, reason);
  }
  if (m_stylesheet) return S_OK;
  SetLastFailure(std::move(reason));
  return E_FAIL;
}

HRESULT XslTemplate::createProcessor(IXSLProcessor** processor) {
  if (!processor) return E_POINTER;
  *processor = nullptr;
  if (!m_stylesheet) {
    SetLastFailure(L"the template has no stylesheet");
    return E_FAIL;
  }
  return ComCreate<XslProcessor>(uuidof<IXSLProcessor>(), reinterpret_cast<void**>(processor),
                                 m_stylesheet);
}

}  // namespace msxml
