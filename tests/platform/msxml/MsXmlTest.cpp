/*
 * Exercises object creation, loading, stylesheet compilation and transformation, mostly through
 * tables that pair an input with its expected HRESULT. Markup is loaded into a document, a
 * free-threaded document is compiled by a template, and the template's processor reads a second
 * document and writes into a memory stream. Markup that cannot be loaded answers S_FALSE with a
 * false result, which still passes SUCCEEDED, whereas arguments of the wrong kind give
 * E_INVALIDARG and unusable stylesheets give E_FAIL. The last error, the journal and the armed
 * failures are shared state that the fixture resets before each test.
 */
#include <gtest/gtest.h>

#include "MsXmlFixture.h"
#include "platform/standin/ComControls.h"
#include "platform/standin/MsxmlControls.h"

namespace {

using MsXmlTest = MsXmlFixture;

TEST_F(MsXmlTest, CreatesEachClassWithTheReportsContextMask) {
  // Taken before the first creation, so that the comparison at the end also catches an object left
  // alive by a refused interface request.
  const long long live = standin::LiveComObjects();
  struct Case {
    const char* name;
    CLSID clsid;
    IID iid;
    HRESULT hr;
  } cases[] = {
      {"free-threaded document", CLSID_FreeThreadedDOMDocument60, IID_IXMLDOMDocument, S_OK},
      {"document", CLSID_DOMDocument60, IID_IXMLDOMDocument, S_OK},
      {"document as node", CLSID_DOMDocument60, IID_IXMLDOMNode, S_OK},
      {"document as dispatch", CLSID_DOMDocument60, IID_IDispatch, S_OK},
      {"template", CLSID_XSLTemplate60, IID_IXSLTemplate, S_OK},
      {"template is no document", CLSID_XSLTemplate60, IID_IXMLDOMDocument, E_NOINTERFACE},
      {"document is no template", CLSID_DOMDocument60, IID_IXSLTemplate, E_NOINTERFACE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    void* object = nullptr;
    EXPECT_EQ(CoCreateInstance(c.clsid, nullptr, 23, c.iid, &object), c.hr);
    // A failed creation has to leave the pointer null, because the release below depends on that
    // alone.
    EXPECT_EQ(object != nullptr, SUCCEEDED(c.hr));
    // The pointer may belong to any of the requested interfaces; all of them derive from IUnknown,
    // so Release can be reached through this cast.
    if (object) static_cast<IUnknown*>(object)->Release();
  }
  EXPECT_EQ(standin::LiveComObjects(), live);
  EXPECT_TRUE(standin::JournalHas("CoCreateInstance {88D96A06-F192-11D4-A65F-0040963251E5}"));
}

TEST_F(MsXmlTest, TransformsIntoTheStreamAsTheOutputDeclarationSays) {
  const wchar_t* input = L"<?xml version=\"1.0\" encoding=\"UTF-16\"?><name>Zo\u00EB &amp; Bo</name>";
  // The expected bytes are raw. The letter U+00EB becomes C3 AB in UTF-8 and the single byte EB in
  // ISO-8859-1, and the text case shows that UTF-8 is used when no encoding is given. Text output
  // writes a plain ampersand, while xml and html output escape it again.
  struct Case {
    const char* name;
    std::wstring output;
    std::wstring body;
    std::string bytes;
  } cases[] = {
      {"text", L"method=\"text\"", L"Hello, <xsl:value-of select=\"name\"/>!",
       "Hello, Zo\xC3\xAB & Bo!"},
      {"xml in another encoding", L"method=\"xml\" encoding=\"ISO-8859-1\" omit-xml-declaration=\"yes\"",
       L"<p><xsl:value-of select=\"name\"/></p>", "<p>Zo\xEB &amp; Bo</p>\n"},
      {"html escapes text", L"method=\"html\" encoding=\"utf-8\"",
       L"<p><xsl:value-of select=\"concat('&lt;b&gt;', name)\"/></p>", "<p>&lt;b&gt;Zo\xC3\xAB &amp; Bo</p>\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Result result = Transform(Stylesheet(StylesheetAround(c.body, c.output).c_str()), Input(input));
    EXPECT_EQ(result.hr, S_OK) << testing::PrintToString(standin::LastMsxmlError());
    EXPECT_EQ(result.bytes, c.bytes);
  }
}

TEST_F(MsXmlTest, LoadsFilesByWindowsPathAndTellsWhatDoesNotParse) {
  // The lone byte EB is not valid UTF-8, so this file loads only if its declared encoding is
  // honoured.
  scratch.Write("good.xml", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><name>Zo\xEB</name>");
  scratch.Write("broken.xml", "<name>Zo");
  scratch.Write("dtd.xml", "<!DOCTYPE name [<!ENTITY e \"x\">]><name>&e;</name>");
  // The fixture maps only drive T:, so the Q: path leads nowhere. A string that cannot be loaded
  // answers S_FALSE, but the number 7 is the wrong kind of argument and answers E_INVALIDARG.
  struct Case {
    const char* name;
    CComVariant source;
    HRESULT hr;
    VARIANT_BOOL ok;
  } cases[] = {
      {"well-formed, declared encoding", CComVariant(L"T:\\good.xml"), S_OK, VARIANT_TRUE},
      {"not well-formed", CComVariant(L"T:\\broken.xml"), S_FALSE, VARIANT_FALSE},
      {"with a DTD", CComVariant(L"T:\\dtd.xml"), S_FALSE, VARIANT_FALSE},
      {"missing", CComVariant(L"T:\\missing.xml"), S_FALSE, VARIANT_FALSE},
      {"unmapped drive", CComVariant(L"Q:\\good.xml"), S_FALSE, VARIANT_FALSE},
      {"a URL", CComVariant(L"http://127.0.0.1:9/good.xml"), S_FALSE, VARIANT_FALSE},
      {"not a path", CComVariant(7), E_INVALIDARG, VARIANT_FALSE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CComPtr<IXMLDOMDocument> document = NewDocument(CLSID_FreeThreadedDOMDocument60);
    // Preset to true, so the failing cases, including the rejected argument, prove that load
    // clears it.
    VARIANT_BOOL ok = VARIANT_TRUE;
    EXPECT_EQ(document->load(c.source, &ok), c.hr);
    EXPECT_EQ(ok, c.ok);
    if (c.hr == S_FALSE) {
      EXPECT_FALSE(standin::LastMsxmlError().empty());
    }
  }

  // What a file declares is what it is read in.
  CComPtr<IXMLDOMDocument> good = NewDocument(CLSID_DOMDocument60);
  VARIANT_BOOL ok = VARIANT_FALSE;
  ASSERT_EQ(Load(good, L"T:\\good.xml", &ok), S_OK);
  Result read = Transform(Stylesheet(StylesheetAround(L"<xsl:value-of select=\"name\"/>").c_str()), good);
  // Byte EB in the file comes out as C3 AB: it was decoded as ISO-8859-1 and written as UTF-8.
  EXPECT_EQ(read.bytes, "Zo\xC3\xAB");

  // A failed load leaves the document empty, not as it was.
  EXPECT_EQ(Load(good, L"T:\\broken.xml", &ok), S_FALSE);
  // The expression counts the children of the document root, so "[0]" means that nothing of the
  // earlier good.xml remains. An empty document is still accepted as input, and the template for
  // "/" still runs.
  Result empty = Transform(
      Stylesheet(StylesheetAround(L"[<xsl:value-of select=\"count(/node())\"/>]").c_str()), good);
  EXPECT_EQ(empty.hr, S_OK);
  EXPECT_EQ(empty.bytes, "[0]");
}

TEST_F(MsXmlTest, LoadXmlIgnoresTheDeclaredEncodingAndRefusesWhatDoesNotParse) {
  // The text arrives as wide characters that are already decoded, so a declared encoding has
  // nothing left to decide. The entity nbsp is not among the five that XML predefines, and U+0001
  // lies outside the characters XML 1.0 allows.
  struct Case {
    const char* name;
    const wchar_t* text;
    HRESULT hr;
  } cases[] = {
      {"declares UTF-16", L"<?xml version=\"1.0\" encoding=\"UTF-16\"?><a>\u00E9</a>", S_OK},
      {"declares Latin-1", L"<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a>\u00E9</a>", S_OK},
      {"empty", L"", S_FALSE},
      {"two roots", L"<a/><b/>", S_FALSE},
      {"undeclared entity", L"<a>&nbsp;</a>", S_FALSE},
      {"a character XML cannot hold", L"<a>\u0001</a>", S_FALSE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CComPtr<IXMLDOMDocument> document = NewDocument(CLSID_DOMDocument60);
    VARIANT_BOOL ok = VARIANT_FALSE;
    EXPECT_EQ(LoadXml(document, c.text, &ok), c.hr);
    EXPECT_EQ(ok, c.hr == S_OK ? VARIANT_TRUE : VARIANT_FALSE);
  }
}

// The order of steps matters: the template goes through its refusals first, then one accepted
// stylesheet yields the processor whose input, output and runs are checked in turn.
TEST_F(MsXmlTest, TemplateAndProcessorRefuseWhatTheyCannotUse) {
  const std::wstring good = StylesheetAround(L"x");
  CComPtr<IXMLDOMDocument> input = Input(L"<a/>");

  CComPtr<IXSLTemplate> xslt;
  ASSERT_EQ(xslt.CoCreateInstance(CLSID_XSLTemplate60, nullptr, 23), S_OK);
  CComPtr<IXSLProcessor> processor;
  EXPECT_EQ(xslt->createProcessor(&processor), E_FAIL) << "no stylesheet yet";

  // This document holds a valid stylesheet, so its class, which is not free-threaded, is the only
  // reason left for the refusal.
  CComPtr<IXMLDOMDocument> apartment = NewDocument(CLSID_DOMDocument60);
  VARIANT_BOOL ok = VARIANT_FALSE;
  ASSERT_EQ(LoadXml(apartment, good.c_str(), &ok), S_OK);
  CComPtr<IXMLDOMDocument> empty = NewDocument(CLSID_FreeThreadedDOMDocument60);
  // Both load as well-formed XML and are refused only by the template: one has no stylesheet
  // element at its root, the other an XPath expression that does not parse.
  CComPtr<IXMLDOMDocument> plain = Stylesheet(L"<a/>");
  CComPtr<IXMLDOMDocument> broken = Stylesheet(StylesheetAround(L"<xsl:value-of select=\"((\"/>").c_str());
  // The table borrows raw pointers from the smart pointers above, which must stay alive until the
  // loop has finished.
  struct Stylesheets {
    const char* name;
    IXMLDOMNode* node;
    HRESULT hr;
  } stylesheets[] = {
      {"not free-threaded", apartment, E_INVALIDARG},
      {"no node", nullptr, E_INVALIDARG},
      {"empty document", empty, E_FAIL},
      {"no stylesheet", plain, E_FAIL},
      {"an XPath error", broken, E_FAIL},
  };
  for (const Stylesheets& c : stylesheets) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(xslt->putref_stylesheet(c.node), c.hr);
    EXPECT_FALSE(standin::LastMsxmlError().empty());
    EXPECT_EQ(xslt->createProcessor(&processor), E_FAIL) << "a refused stylesheet leaves none";
  }

  // The temporary document pointer is released at the end of this statement, so the template must
  // hold on to whatever createProcessor needs next.
  ASSERT_EQ(xslt->putref_stylesheet(Stylesheet(good.c_str())), S_OK);
  ASSERT_EQ(xslt->createProcessor(&processor), S_OK);
  CComPtr<IStream> stream;
  ASSERT_EQ(CreateStreamOnHGlobal(nullptr, TRUE, &stream), S_OK);
  // Markup as a string and a stream are both refused as input, and a document is refused as
  // output. The "no input" failure below shows that a refused value is not kept.
  EXPECT_EQ(processor->put_input(CComVariant(L"<a/>")), E_INVALIDARG);
  EXPECT_EQ(processor->put_input(CComVariant(static_cast<IUnknown*>(stream))), E_INVALIDARG);
  EXPECT_EQ(processor->put_output(CComVariant(static_cast<IDispatch*>(input))), E_INVALIDARG);
  VARIANT_BOOL done = VARIANT_TRUE;
  EXPECT_EQ(processor->transform(&done), E_FAIL) << "no input";
  EXPECT_EQ(done, VARIANT_FALSE);
  ASSERT_EQ(processor->put_input(CComVariant(static_cast<IDispatch*>(input))), S_OK);
  EXPECT_EQ(processor->transform(&done), E_FAIL) << "no output";
  ASSERT_EQ(processor->put_output(CComVariant(static_cast<IUnknown*>(stream))), S_OK);
  // Arms a single failure: the next transform fails and writes nothing, and the one after it
  // succeeds with the same input and output.
  standin::FailNext("IXSLProcessor::transform");
  EXPECT_EQ(processor->transform(&done), E_FAIL) << "made to fail";
  EXPECT_EQ(Bytes(stream), "");
  EXPECT_EQ(processor->transform(&done), S_OK);
  EXPECT_EQ(processor->transform(&done), S_OK);
  EXPECT_EQ(Bytes(stream), "xx") << "each run writes on at the stream's position";
}

TEST_F(MsXmlTest, ATerminatingMessageFailsTheTransform) {
  // A message is not part of the result, so "note" is missing from the expected bytes. The
  // terminating message comes before "ok", which is then never reached.
  struct Case {
    const char* name;
    std::wstring body;
    HRESULT hr;
  } cases[] = {
      {"message goes on", L"<xsl:message>note</xsl:message>ok", S_OK},
      {"message terminates", L"<xsl:message terminate=\"yes\">stop</xsl:message>ok", E_FAIL},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Result result = Transform(Stylesheet(StylesheetAround(c.body).c_str()), Input(L"<a/>"));
    EXPECT_EQ(result.hr, c.hr);
    EXPECT_EQ(result.bytes, SUCCEEDED(c.hr) ? "ok" : "");
  }
}

// A failure is armed by interface and method name and used up by one call. That is why loading the
// same file succeeds at the end, without any reset in between.
TEST_F(MsXmlTest, MadeToFailLoadsAnswerAsAFileThatDoesNotParse) {
  scratch.Write("good.xml", "<a/>");
  CComPtr<IXMLDOMDocument> document = NewDocument(CLSID_FreeThreadedDOMDocument60);
  VARIANT_BOOL ok = VARIANT_TRUE;
  standin::FailNext("IXMLDOMDocument::load");
  EXPECT_EQ(Load(document, L"T:\\good.xml", &ok), S_FALSE);
  EXPECT_EQ(ok, VARIANT_FALSE);
  standin::FailNext("IXMLDOMDocument::loadXML");
  EXPECT_EQ(LoadXml(document, L"<a/>", &ok), S_FALSE);
  EXPECT_EQ(Load(document, L"T:\\good.xml", &ok), S_OK);
}

}  // namespace

// The size cap of loadXML is the document's own: 32 MiB unless its caller,
// loading markup of its own, sets another through MaxXMLSize (KiB, 0: none).
TEST_F(MsXmlTest, LoadXmlCapsTheSizeUnlessTheDocumentIsToldOtherwise) {
  std::wstring large = L"<r>";
  // Room for 33 Mi characters avoids reallocation while the text grows. The loop adds 17
  // characters at a time and stops just past 33,554,432, so the text ends only a few characters
  // over the default cap.
  large.reserve(33u * 1024u * 1024u);
  while (large.size() <= 32u * 1024u * 1024u) large += L"<a>xxxxxxxxxx</a>";
  large += L"</r>";
  // The text has 3 + 2048 + 4 = 2055 characters, above 1024 and below 3072. As wide characters it
  // would take more than 3072 bytes, so passing under the 3 KiB cap shows that the size is not
  // measured in wide-character storage.
  const std::wstring twoKiB = L"<r>" + std::wstring(2048, L'x') + L"</r>";
  // A null property name skips setProperty and leaves the default cap. A refused setting must
  // leave it too: after the cap of -1 the small text still loads, and after the unknown property
  // the large one is still refused.
  struct Case {
    const char* name;
    const wchar_t* property;
    VARTYPE type;
    LONG value;
    HRESULT set;
    const std::wstring* text;
    HRESULT loaded;
  } cases[] = {
      {"over 32 MiB by default", nullptr, VT_EMPTY, 0, S_OK, &large, S_FALSE},
      {"over 32 MiB, no cap", L"MaxXMLSize", VT_I4, 0, S_OK, &large, S_OK},
      {"2 KiB under a cap of 1 KiB", L"MaxXMLSize", VT_I4, 1, S_OK, &twoKiB, S_FALSE},
      {"2 KiB under a cap of 3 KiB", L"MaxXMLSize", VT_I4, 3, S_OK, &twoKiB, S_OK},
      {"a negative cap", L"MaxXMLSize", VT_I4, -1, E_INVALIDARG, &twoKiB, S_OK},
      {"a cap that is not a number", L"MaxXMLSize", VT_BSTR, 0, E_INVALIDARG, &twoKiB, S_OK},
      {"another property", L"ProhibitDTD", VT_I4, 0, E_INVALIDARG, &large, S_FALSE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CComPtr<IXMLDOMDocument> document = NewDocument(CLSID_DOMDocument60);
    CComPtr<IXMLDOMDocument2> document2;
    // The reference is written straight into the smart pointer's member, which then owns and
    // releases it. Both pointers lead to the same document, so a cap set through one governs loads
    // through the other.
    ASSERT_EQ(document->QueryInterface(IID_IXMLDOMDocument2, reinterpret_cast<void**>(&document2.p)), S_OK);
    if (c.property) {
      VARIANT value;
      VariantInit(&value);
      value.vt = c.type;
      value.lVal = c.value;
      // Writing lVal fills only part of the union when pointers are wider than a LONG, so the
      // string pointer is set to null explicitly.
      if (c.type == VT_BSTR) value.bstrVal = nullptr;
      EXPECT_EQ(document2->setProperty(CComBSTR(c.property), value), c.set);
    }
    VARIANT_BOOL ok = VARIANT_FALSE;
    EXPECT_EQ(LoadXml(document, c.text->c_str(), &ok), c.loaded);
    EXPECT_EQ(ok, c.loaded == S_OK ? VARIANT_TRUE : VARIANT_FALSE);
  }
}
