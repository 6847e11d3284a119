#pragma once
// Drives the MSXML stand-in the way the report does: documents, a template, a
// processor writing into a memory stream. The fixture enters COM, maps drive T:
// to a scratch folder and resets the stand-ins.
#include <gtest/gtest.h>

#include <string>

#include "platform/com/Bstr.h"
#include "platform/com/CComBSTR.h"
#include "platform/com/CComPtr.h"
#include "platform/com/CComVariant.h"
#include "platform/com/GlobalMemory.h"
#include "platform/com/IStream.h"
#include "platform/msxml/MsXml6.h"
#include "platform/standin/Controls.h"
#include "platform/standin/WinControls.h"
#include "support/ScratchFolder.h"

class MsXmlFixture : public ::testing::Test {
 protected:
  struct Result {
    HRESULT hr;
    std::string bytes;
  };

  void SetUp() override {
    standin::Reset();
    ASSERT_FALSE(scratch.Path().empty());
    standin::MapDrive(L'T', scratch.Path());
    ASSERT_EQ(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED), S_OK);
  }
  void TearDown() override { CoUninitialize(); }

  static CComPtr<IXMLDOMDocument> NewDocument(REFCLSID clsid) {
    CComPtr<IXMLDOMDocument> document;
    EXPECT_EQ(document.CoCreateInstance(clsid, nullptr, 23), S_OK);
    if (document) {
      EXPECT_EQ(document->put_async(VARIANT_FALSE), S_OK);
    }
    return document;
  }
  // The answer of load with the path as a BSTR variant; ok receives its result.
  static HRESULT Load(IXMLDOMDocument* document, const wchar_t* path, VARIANT_BOOL* ok) {
    return document->load(CComVariant(path), ok);
  }
  static HRESULT LoadXml(IXMLDOMDocument* document, const wchar_t* text, VARIANT_BOOL* ok) {
    CComBSTR markup(text);
    return document->loadXML(markup.m_str, ok);
  }
  // A free-threaded document holding the stylesheet text.
  static CComPtr<IXMLDOMDocument> Stylesheet(const wchar_t* text) {
    CComPtr<IXMLDOMDocument> document = NewDocument(CLSID_FreeThreadedDOMDocument60);
    VARIANT_BOOL ok = VARIANT_FALSE;
    EXPECT_EQ(LoadXml(document, text, &ok), S_OK);
    return document;
  }
  static CComPtr<IXMLDOMDocument> Input(const wchar_t* text) {
    CComPtr<IXMLDOMDocument> document = NewDocument(CLSID_DOMDocument60);
    VARIANT_BOOL ok = VARIANT_FALSE;
    EXPECT_EQ(LoadXml(document, text, &ok), S_OK);
    return document;
  }

  // The report's transform: template, processor, input, a new memory stream as
  // output; the first failing HRESULT, and whatever the stream holds.
  static Result Transform(IXMLDOMDocument* stylesheet, IXMLDOMDocument* input) {
    CComPtr<IXSLTemplate> xslt;
    HRESULT hr = xslt.CoCreateInstance(CLSID_XSLTemplate60, nullptr, 23);
    if (FAILED(hr)) return {hr, {}};
    if (FAILED(hr = xslt->putref_stylesheet(stylesheet))) return {hr, {}};
    return Transform(xslt, input);
  }
  // The same with a template that holds its stylesheet already.
  static Result Transform(IXSLTemplate* xslt, IXMLDOMDocument* input) {
    HRESULT hr = S_OK;
    CComPtr<IXSLProcessor> processor;
    if (FAILED(hr = xslt->createProcessor(&processor))) return {hr, {}};
    if (FAILED(hr = processor->put_input(CComVariant(static_cast<IDispatch*>(input))))) return {hr, {}};
    CComPtr<IStream> stream;
    if (FAILED(hr = CreateStreamOnHGlobal(nullptr, TRUE, &stream))) return {hr, {}};
    if (FAILED(hr = processor->put_output(CComVariant(static_cast<IUnknown*>(stream))))) return {hr, {}};
    VARIANT_BOOL done = VARIANT_FALSE;
    hr = processor->transform(&done);
    if (SUCCEEDED(hr)) {
      EXPECT_EQ(done, VARIANT_TRUE);
    }
    return {hr, Bytes(stream)};
  }

  static std::string Bytes(IStream* stream) {
    HGLOBAL memory = nullptr;
    EXPECT_EQ(GetHGlobalFromStream(stream, &memory), S_OK);
    STATSTG stat{};
    EXPECT_EQ(stream->Stat(&stat, STATFLAG_NONAME), S_OK);
    const char* data = static_cast<const char*>(GlobalLock(memory));
    std::string bytes(data, static_cast<std::size_t>(stat.cbSize.QuadPart));
    GlobalUnlock(memory);
    return bytes;
  }

  ScratchFolder scratch;
};

// A stylesheet around `body` (the content of its one template, matching "/").
inline std::wstring StylesheetAround(const std::wstring& body, const std::wstring& output = L"method=\"text\"",
                                     const std::wstring& extra = L"") {
  return L"<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\"" + extra +
         L"><xsl:output " + output + L"/><xsl:template match=\"/\">" + body +
         L"</xsl:template></xsl:stylesheet>";
}
