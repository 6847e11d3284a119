#pragma once
// The processor an XSLTemplate60 creates (see MsXml6.h): one run of the
// template's stylesheet from an input document into an output stream. It holds
// a reference to the input document and to the stream it was given.
#include <memory>
#include <string>

#include "platform/com/CComPtr.h"
#include "platform/com/DispatchObject.h"
#include "platform/com/IStream.h"
#include "platform/msxml/CompiledStylesheet.h"
#include "platform/msxml/MsXml6.h"

namespace msxml {

class XslProcessor : public DispatchObject<IXSLProcessor> {
 public:
  explicit XslProcessor(std::shared_ptr<const CompiledStylesheet> stylesheet)
      : m_stylesheet(std::move(stylesheet)) {}

  HRESULT put_input(VARIANT input) override;
  HRESULT put_output(VARIANT output) override;
  HRESULT transform(VARIANT_BOOL* done) override;

  HRESULT Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override {
    return DISP_E_MEMBERNOTFOUND;
  }

 private:
  ~XslProcessor() override = default;

  // Runs the stylesheet on the input; the result's bytes, or the failure.
  HRESULT run(std::string& bytes, std::wstring& reason) const;
  static HRESULT write(IStream* stream, const std::string& bytes);

  std::shared_ptr<const CompiledStylesheet> m_stylesheet;
  CComPtr<IXMLDOMDocument> m_input;
  CComPtr<IStream> m_output;
};

}  // namespace msxml
