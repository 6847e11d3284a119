// What a stylesheet or document from outside cannot make the stand-in do:
// read other files, write files or folders, reach the network, expand entities,
// or talk on stderr.
#include <gtest/gtest.h>

#include "MsXmlFixture.h"
#include "platform/standin/MsxmlControls.h"

namespace {

using MsXmlSecurityTest = MsXmlFixture;

// Widens byte by byte without decoding, so only ASCII text keeps its meaning.
std::wstring Wide(const std::string& text) { return std::wstring(text.begin(), text.end()); }

TEST_F(MsXmlSecurityTest, ReadsOfOtherDocumentsAreDenied) {
  // The file really exists, so a refusal to read it cannot be mistaken for a missing file.
  scratch.Write("secret.xml", "<secret>SECRET</secret>");
  const std::wstring secret = L"'" + Wide(scratch.PathOf("secret.xml")) + L"'";
  const std::wstring calls[] = {
      L"document('/etc/passwd')",
      L"document(" + secret + L")",
      L"document(concat('file://', " + secret + L"))",
      L"document('http://127.0.0.1:9/a.xml')",
      L"document('')",
  };
  for (const std::wstring& call : calls) {
    SCOPED_TRACE(testing::PrintToString(call));
    Result result = Transform(
        Stylesheet(StylesheetAround(L"[<xsl:value-of select=\"" + call + L"\"/>]").c_str()), Input(L"<a/>"));
    EXPECT_EQ(result.hr, E_ACCESSDENIED);
    // The template emits "[" before it evaluates the call, so empty bytes also show that output
    // made before the denial does not reach the stream.
    EXPECT_EQ(result.bytes, "") << "a denied run writes nothing";
    EXPECT_NE(standin::LastMsxmlError().find(L"denied"), std::wstring::npos)
        << testing::PrintToString(standin::LastMsxmlError());
  }
}

TEST_F(MsXmlSecurityTest, StylesheetsWriteNoFileAndMakeNoFolder) {
  // The folder "made" does not exist beforehand. Looking for the folder alone therefore catches
  // both a written file and a folder created on the way to it.
  const std::wstring target = Wide(scratch.PathOf("made/out.txt"));
  // The first case declares version 1.1 because xsl:document comes from that draft of XSLT. The
  // second lists exsl in extension-element-prefixes, since otherwise the element would count as a
  // literal result element and simply be copied to the output.
  struct Case {
    const char* name;
    std::wstring stylesheet;
  } cases[] = {
      {"xsl:document",
       L"<xsl:stylesheet version=\"1.1\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">"
       L"<xsl:template match=\"/\"><xsl:document href=\"" + target + L"\" method=\"text\">x</xsl:document>"
       L"ok</xsl:template></xsl:stylesheet>"},
      {"exsl:document",
       StylesheetAround(L"<exsl:document href=\"" + target + L"\" method=\"text\">x</exsl:document>ok",
                        L"method=\"text\"",
                        L" xmlns:exsl=\"http://exslt.org/common\" extension-element-prefixes=\"exsl\"")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Result result = Transform(Stylesheet(c.stylesheet.c_str()), Input(L"<a/>"));
    // Transform returns the first failing HRESULT, so a refusal while compiling and one while
    // running both satisfy this check.
    EXPECT_TRUE(FAILED(result.hr)) << std::hex << result.hr;
    EXPECT_EQ(result.bytes, "");
    EXPECT_FALSE(scratch.Exists("made"));
  }
}

TEST_F(MsXmlSecurityTest, ImportsAndIncludesReadNoOtherStylesheet) {
  // A valid, empty stylesheet is used, so the failure below cannot come from a missing or
  // malformed target.
  scratch.Write("other.xsl",
                "<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\"/>");
  const std::wstring other = Wide(scratch.PathOf("other.xsl"));
  for (const wchar_t* element : {L"xsl:import", L"xsl:include"}) {
    SCOPED_TRACE(testing::PrintToString(std::wstring(element)));
    const std::wstring text = L"<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\"><" +
                              std::wstring(element) + L" href=\"" + other + L"\"/></xsl:stylesheet>";
    CComPtr<IXSLTemplate> xslt;
    ASSERT_EQ(xslt.CoCreateInstance(CLSID_XSLTemplate60, nullptr, 23), S_OK);
    // The document with the import loads without error, as Stylesheet itself expects; the
    // reference matters only once the template compiles it, and the refusal appears here.
    EXPECT_EQ(xslt->putref_stylesheet(Stylesheet(text.c_str())), E_FAIL);
  }
}

TEST_F(MsXmlSecurityTest, DocumentsWithADtdAreRefusedUnread) {
  scratch.Write("entity.txt", "EXPANDED");
  const std::string entityFile = scratch.PathOf("entity.txt");
  // The cases are an external entity, an external subset, nested internal entities and a bare
  // DOCTYPE. In the third, y would expand to four times "xx", eight characters. The last declares
  // nothing, which shows that the presence of a DTD is enough for refusal.
  const std::string doctypes[] = {
      "<!DOCTYPE a [<!ENTITY e SYSTEM \"file://" + entityFile + "\">]><a>&e;</a>",
      "<!DOCTYPE a SYSTEM \"file://" + entityFile + "\"><a/>",
      "<!DOCTYPE a [<!ENTITY x \"xx\"><!ENTITY y \"&x;&x;&x;&x;\">]><a>&y;</a>",
      "<!DOCTYPE a><a/>",
  };
  for (const std::string& text : doctypes) {
    SCOPED_TRACE(text);
    scratch.Write("doc.xml", text);
    const std::wstring wide = Wide(text);
    CComPtr<IXMLDOMDocument> document = NewDocument(CLSID_FreeThreadedDOMDocument60);
    // Starting from VARIANT_TRUE proves that the failed load writes the result itself.
    VARIANT_BOOL ok = VARIANT_TRUE;
    EXPECT_EQ(Load(document, L"T:\\doc.xml", &ok), S_FALSE);
    EXPECT_EQ(ok, VARIANT_FALSE);
    EXPECT_EQ(LoadXml(document, wide.c_str(), &ok), S_FALSE);
    EXPECT_EQ(ok, VARIANT_FALSE);
    EXPECT_NE(standin::LastMsxmlError().find(L"DTD"), std::wstring::npos);
  }
}

TEST_F(MsXmlSecurityTest, MessagesNeverReachStderr) {
  // Capturing has to start before the first transform. The runs cover a message, a denied read, an
  // unknown function and markup that does not parse; their results are ignored because only the
  // silence on stderr counts here.
  testing::internal::CaptureStderr();
  Transform(Stylesheet(StylesheetAround(L"<xsl:message>note</xsl:message>").c_str()), Input(L"<a/>"));
  Transform(Stylesheet(StylesheetAround(L"<xsl:value-of select=\"document('/etc/passwd')\"/>").c_str()),
            Input(L"<a/>"));
  Transform(Stylesheet(StylesheetAround(L"<xsl:value-of select=\"no-such-function()\"/>").c_str()), Input(L"<a/>"));
  CComPtr<IXMLDOMDocument> broken = NewDocument(CLSID_DOMDocument60);
  VARIANT_BOOL ok = VARIANT_TRUE;
  LoadXml(broken, L"<a><b></a>", &ok);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

}  // namespace
