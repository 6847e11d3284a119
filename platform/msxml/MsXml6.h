#pragma once
// MSXML 6: XML documents and XSLT transforms as COM objects, over libxml2 and
// libxslt. Only the members callers here use are offered.
//
// Transforming a document into a stream:
//  1. CoCreateInstance(CLSID_FreeThreadedDOMDocument60, ..., IID_IXMLDOMDocument)
//     for the stylesheet; put_async(VARIANT_FALSE); load(a VT_BSTR path);
//  2. a DOMDocument60 (or another free-threaded one) for the input; load or
//     loadXML(text);
//  3. CoCreateInstance(CLSID_XSLTemplate60, ..., IID_IXSLTemplate);
//     putref_stylesheet(the stylesheet document); createProcessor;
//  4. on the processor: put_input(a VT_DISPATCH of the input document),
//     put_output(a VT_UNKNOWN of an IStream), transform.
//
// Documents. load takes a Windows path (through the drive mapping; a URL such
// as "http://..." is never fetched) and reads the file in the encoding it
// declares; loadXML takes text, whatever encoding it declares. Either answers
// S_OK with VARIANT_TRUE, or S_FALSE with VARIANT_FALSE for a document that
// does not parse, a file that cannot be read, a document holding a DTD or an
// entity reference (refused, never read), or one over 32 MiB; the document is
// then empty. The 32 MiB are for documents from outside: a caller loading
// markup it serialised itself lifts the cap of that one document for loadXML
// with IXMLDOMDocument2::setProperty(L"MaxXMLSize", a VT_I4 of 0), or sets
// another cap in KiB; any other property or value is E_INVALIDARG. Loading is always synchronous, whatever async says (VARIANT_TRUE
// until put_async changes it). A test makes a load fail with
// standin::FailNext("IXMLDOMDocument::load") or ("IXMLDOMDocument::loadXML").
//
// Templates. putref_stylesheet compiles the document's stylesheet at once: E_FAIL
// when it is not one, or when the document is empty; E_INVALIDARG for a node
// that is not a free-threaded document of these classes (MSXML takes
// stylesheets only from free-threaded documents). xsl:import and xsl:include
// are refused (no other file is read). createProcessor: E_FAIL before a
// stylesheet was set.
//
// Processors. put_input takes a VT_DISPATCH or VT_UNKNOWN holding a document
// of these classes, put_output a VT_UNKNOWN or VT_DISPATCH of an object that
// answers IStream (VT_EMPTY clears either); anything else is E_INVALIDARG.
// transform applies the stylesheet to the input as it is then and writes the
// result at the stream's position, in the method and encoding of the
// stylesheet's xsl:output; it answers S_OK with VARIANT_TRUE, or E_FAIL (the
// stylesheet failed, xsl:message terminated it, no input or no output stream,
// or the stream refused the bytes), or E_ACCESSDENIED when the stylesheet
// tried to read another document (document(), document('') included) or to
// write a file, as MSXML 6 forbids by default; nothing is read or written then,
// and the stream receives nothing. standin::FailNext("IXSLProcessor::transform")
// makes the next transform answer E_FAIL.
//
// Threads. Documents and templates may be called from several threads at once
// (a free-threaded stylesheet and its template shared by every thread, say);
// a processor serves one thread at a time. libxslt runs one transform or
// stylesheet compilation at a time in the process; parsing runs in parallel.
//
// libxml2 and libxslt messages never reach stderr; standin::LastMsxmlError()
// gives the first one of the last call that failed.
#include "platform/com/ComErrors.h"
#include "platform/com/IDispatch.h"
#include "platform/com/IUnknown.h"
#include "platform/com/Variant.h"

struct IXSLProcessor;

struct IXMLDOMNode : IDispatch {};

struct IXMLDOMDocument : IXMLDOMNode {
  virtual HRESULT get_async(VARIANT_BOOL* isAsync) = 0;
  virtual HRESULT put_async(VARIANT_BOOL isAsync) = 0;
  virtual HRESULT load(VARIANT source, VARIANT_BOOL* isSuccessful) = 0;
  virtual HRESULT loadXML(BSTR text, VARIANT_BOOL* isSuccessful) = 0;
};

struct IXMLDOMDocument2 : IXMLDOMDocument {
  virtual HRESULT setProperty(BSTR name, VARIANT value) = 0;
};

struct IXSLTemplate : IDispatch {
  virtual HRESULT putref_stylesheet(IXMLDOMNode* stylesheet) = 0;
  virtual HRESULT createProcessor(IXSLProcessor** processor) = 0;
};

struct IXSLProcessor : IDispatch {
  virtual HRESULT put_input(VARIANT input) = 0;
  virtual HRESULT put_output(VARIANT output) = 0;
  virtual HRESULT transform(VARIANT_BOOL* done) = 0;
};

inline constexpr CLSID CLSID_DOMDocument60 = "88D96A05-F192-11D4-A65F-0040963251E5"_guid;
inline constexpr CLSID CLSID_FreeThreadedDOMDocument60 = "88D96A06-F192-11D4-A65F-0040963251E5"_guid;
inline constexpr CLSID CLSID_XSLTemplate60 = "88D96A08-F192-11D4-A65F-0040963251E5"_guid;

inline constexpr IID IID_IXMLDOMNode = "2933BF80-7B36-11D2-B20E-00C04F983E60"_guid;
inline constexpr IID IID_IXMLDOMDocument = "2933BF81-7B36-11D2-B20E-00C04F983E60"_guid;
inline constexpr IID IID_IXMLDOMDocument2 = "2933BF95-7B36-11D2-B20E-00C04F983E60"_guid;
inline constexpr IID IID_IXSLProcessor = "2933BF92-7B36-11D2-B20E-00C04F983E60"_guid;
inline constexpr IID IID_IXSLTemplate = "2933BF93-7B36-11D2-B20E-00C04F983E60"_guid;

template <>
struct ComInterface<IXMLDOMNode> {
  static constexpr IID iid = IID_IXMLDOMNode;
  using Base = IDispatch;
};
template <>
struct ComInterface<IXMLDOMDocument> {
  static constexpr IID iid = IID_IXMLDOMDocument;
  using Base = IXMLDOMNode;
};
template <>
struct ComInterface<IXMLDOMDocument2> {
  static constexpr IID iid = IID_IXMLDOMDocument2;
  using Base = IXMLDOMDocument;
};
template <>
struct ComInterface<IXSLTemplate> {
  static constexpr IID iid = IID_IXSLTemplate;
  using Base = IDispatch;
};
template <>
struct ComInterface<IXSLProcessor> {
  static constexpr IID iid = IID_IXSLProcessor;
  using Base = IDispatch;
};
