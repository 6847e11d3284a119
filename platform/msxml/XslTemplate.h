#pragma once
// The template class behind XSLTemplate60 (see MsXml6.h): keeps the compiled
// stylesheet and hands it to every processor it creates. Several threads may
// share a template (as MSXML's free-threaded template allows).
#include <memory>
#include <mutex>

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

  // Puts `next` in place; the one it replaces is freed after the lock is left
  // (freeing takes msxml::LibraryLock).
  void replaceStylesheet(std::shared_ptr<const CompiledStylesheet> next);

  std::mutex m_lock;
  std::shared_ptr<const CompiledStylesheet> m_stylesheet;
};

}  // namespace msxml
