#pragma once
// The document class behind DOMDocument60 and FreeThreadedDOMDocument60 (see
// MsXml6.h): owns the libxml2 tree of the last document loaded, or none. The
// XSLT classes reach the tree through Of and Tree, under msxml::LibraryLock,
// and only read it (they copy it before libxslt may change it).
#include <atomic>
#include <cstddef>
#include <memory>

#include "platform/com/DispatchObject.h"
#include "platform/msxml/MsXml6.h"
#include "platform/zox/NQxXmlParsedDocument.h"

struct _xmlDoc;

namespace msxml {

class XmlDomDocument : public DispatchObject<IXMLDOMDocument2> {
 public:
  explicit XmlDomDocument(bool freeThreaded);

  // The document behind a node or object of these classes, or null.
  static XmlDomDocument* Of(IUnknown* object);

  bool FreeThreaded() const { return m_freeThreaded; }
  // Null while nothing is loaded. Read it under LibraryLock.
  _xmlDoc* Tree() const { return m_tree.get(); }

  HRESULT get_async(VARIANT_BOOL* isAsync) override;
  HRESULT put_async(VARIANT_BOOL isAsync) override;
  HRESULT load(VARIANT source, VARIANT_BOOL* isSuccessful) override;
  HRESULT loadXML(BSTR text, VARIANT_BOOL* isSuccessful) override;
  HRESULT setProperty(BSTR name, VARIANT value) override;

  HRESULT Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override {
    return DISP_E_MEMBERNOTFOUND;
  }

 private:
  ~XmlDomDocument() override;

  // Takes the parsed tree (or, when empty, empties the document) and answers
  // the load's result.
  HRESULT finishLoad(NQxXmlParsedDocument tree, std::wstring reason, VARIANT_BOOL* isSuccessful);

  const bool m_freeThreaded;
  std::atomic<VARIANT_BOOL> m_async{VARIANT_TRUE};
  NQxXmlParsedDocument m_tree;
  // What loadXML takes at most, in bytes.
  std::size_t m_maxBytes;
};

}  // namespace msxml
