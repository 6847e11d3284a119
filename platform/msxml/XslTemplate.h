#pragma once
// The template class behind XSLTemplate60 (see MsXml6.h): keeps the compiled
// stylesheet and hands it to every processor it creates.
#include <memory>

#include "platform/com/DispatchObject.h"
#include "platform/msxml/CompiledStylesheet.h"
#include "platform/msxml/MsXml6.h"

namespace msxml {

class XslTemplate : public DispatchObject<IXSLTemplate> {
 public:
  XslTemplate() = default;

  HRESULT putref_stylesheet(IXMLDOMNode* stylesheet) override;
  HRESULT createProcessor(IXSLProcessor** processor) override;

  HRESULT Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override {
    return DISP_E_MEMBERNOTFOUND;
  }

 private:
  ~XslTemplate() override = default;

  std::shared_ptr<const CompiledStylesheet> m_stylesheet;
};

}  // namespace msxml
