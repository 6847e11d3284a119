/*
 * Registers one document class under two CLSIDs, told apart by a flag, and loads XML into it from
 * a file or from text. Both loads parse into a local tree without taking LibraryLock here, then
 * hand it to finishLoad, which swaps it in under that lock and turns the outcome into the HRESULT,
 * the VARIANT_BOOL and the recorded reason. A failed parse hands over an empty tree, so the
 * previous document is dropped as well.
 */
#include "platform/msxml/XmlDomDocument.h"

#include <libxml/tree.h>

#include <limits>
#include <mutex>
#include <string>
#include <string_view>

#include "platform/com/Bstr.h"
#include "platform/com/ComClassRegistrar.h"
#include "platform/msxml/XsltSession.h"
#include "platform/standin/Controls.h"
#include "platform/standin/FailurePoint.h"
#include "platform/zox/NQxXmlElement.h"
#include "platform/zox/NQxXmlReader.h"
#include "platform/zox/NQxXmlText.h"

namespace {

const ComClassRegistrar g_domDocument(CLSID_DOMDocument60, [](REFIID riid, void** object) {
  return ComCreate<msxml::XmlDomDocument>(riid, object, false);
});
const ComClassRegistrar g_freeThreaded(CLSID_FreeThreadedDOMDocument60, [](REFIID riid, void** object) {
  return ComCreate<msxml::XmlDomDocument>(riid, object, true);
});

// "http://...", "file:///...": a URL scheme has two letters at least, so a
// drive letter ("C:\...") is not one.
bool isUrl(std::wstring_view source) {
  const std::size_t colon = source.find(L':');
  if (colon == std::wstring_view::npos || colon < 2) return false;
  for (std::size_t i = 0; i < colon; ++i) {
    const wchar_t c = source[i];
    const bool letter = (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z');
    if (!letter && !(i > 0 && ((c >= L'0' && c <= L'9') || c == L'+' || c == L'-' || c == L'.')))
      return false;
  }
  return true;
}

}  // namespace

namespace msxml {

XmlDomDocument::XmlDomDocument(bool freeThreaded)
    : m_freeThreaded(freeThreaded), m_maxBytes(NQxXmlElement::kMaxDocumentBytes) {}

XmlDomDocument::~XmlDomDocument() {
  // The tree is emptied here because members are destroyed after this body ends, when the guard
  // has already released the lock.
  std::lock_guard guard(LibraryLock());
  m_tree = NQxXmlParsedDocument();
}

XmlDomDocument* XmlDomDocument::Of(IUnknown* object) {
  // The pointer is borrowed: no reference is added, so a caller that keeps it must take its own.
  // An object of another class gives null.
  return object ? dynamic_cast<XmlDomDocument*>(object) : nullptr;
}

HRESULT XmlDomDocument::get_async(VARIANT_BOOL* isAsync) {
  if (!isAsync) return E_POINTER;
  *isAsync = m_async;
  return S_OK;
}

HRESULT XmlDomDocument::put_async(VARIANT_BOOL isAsync) {
  // Any non-zero value is stored as VARIANT_TRUE, so get_async answers only the two standard
  // values.
  m_async = isAsync ? VARIANT_TRUE : VARIANT_FALSE;
  return S_OK;
}

HRESULT XmlDomDocument::finishLoad(NQxXmlParsedDocument tree, std::wstring reason, VARIANT_BOOL* isSuccessful) {
  // Must be read before the move below, which takes the tree away.
  const bool loaded = static_cast<bool>(tree);
  {
    std::lock_guard guard(LibraryLock());
    m_tree = std::move(tree);
  }
  if (!loaded) SetLastFailure(std::move(reason));
  *isSuccessful = loaded ? VARIANT_TRUE : VARIANT_FALSE;
  return loaded ? S_OK : S_FALSE;
}

const standin::detail::FailurePoint g_failsLoad("IXMLDOMDocument::load");

HRESULT XmlDomDocument::load(VARIANT source, VARIANT_BOOL* isSuccessful) {
  if (!isSuccessful) return E_POINTER;
  *isSuccessful = VARIANT_FALSE;
  // An argument error returns before finishLoad and leaves the loaded document in place, unlike a
  // failed read or parse.
  if (source.vt != VT_BSTR) return E_INVALIDARG;
  const std::wstring path(source.bstrVal, SysStringLen(source.bstrVal));
  std::wstring reason;
  std::string bytes;
  NQxXmlParsedDocument tree;
  if (standin::detail::ShouldFail("IXMLDOMDocument::load"))
    reason = L"the load was made to fail";
  else if (isUrl(path))
    reason = L"a URL is not read: " + path;
  else if (NQxXmlReader::ReadFile(path, bytes, reason))
    tree = NQxXmlReader::ParseDocument(bytes, false, reason);
  return finishLoad(std::move(tree), std::move(reason), isSuccessful);
}

const standin::detail::FailurePoint g_failsLoadXml("IXMLDOMDocument::loadXML");

HRESULT XmlDomDocument::loadXML(BSTR text, VARIANT_BOOL* isSuccessful) {
  if (!isSuccessful) return E_POINTER;
  *isSuccessful = VARIANT_FALSE;
  const std::wstring_view markup(text ? text : L"", SysStringLen(text));
  std::wstring reason;
  NQxXmlParsedDocument tree;
  // The first check that matches decides the reason, and only the last branch parses. The size
  // test counts wide characters; UTF-8 needs at least one byte for each, so a text over the cap
  // here is over it in bytes too and is refused before conversion. The parser gets the same cap
  // for the converted bytes.
  if (standin::detail::ShouldFail("IXMLDOMDocument::loadXML"))
    reason = L"the load was made to fail";
  else if (markup.size() > m_maxBytes)
    reason = L"the document is larger than " + std::to_wstring(m_maxBytes) + L" bytes";
  else if (std::string bytes; NQxXmlText::ToUtf8UnlessNonChar(markup, bytes) != std::wstring_view::npos)
    reason = L"the text holds a character XML cannot carry";
  else
    tree = NQxXmlReader::ParseDocument(bytes, true, reason, m_maxBytes);
  return finishLoad(std::move(tree), std::move(reason), isSuccessful);
}

HRESULT XmlDomDocument::setProperty(BSTR name, VARIANT value) {
  if (std::wstring_view(name ? name : L"", SysStringLen(name)) != L"MaxXMLSize" || value.vt != VT_I4 ||
      value.lVal < 0)
    return E_INVALIDARG;
  // 0 lifts the cap, 1 gives 1024 bytes and 32768 gives 32 MiB. Only loadXML consults it, so it
  // must be set before that call.
  m_maxBytes = value.lVal == 0 ? std::numeric_limits<std::size_t>::max()
                               : static_cast<std::size_t>(value.lVal) * 1024u;
  return S_OK;
}

}  // namespace msxml
