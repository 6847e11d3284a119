// The host's installed report template, end to end: localised as the library
// does it, the report tree put into its data element, transformed through the
// MSXML stand-in and, for comparison, by xsltproc.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "MsXmlFixture.h"
#include "platform/standin/MsxmlControls.h"
#include "platform/win/DriveMapping.h"
#include "platform/zox/NQxXmlElement.h"
#include "platform/zox/ZOxUtil.h"

namespace {

// The report keys whose captions the library knows.
const std::set<std::wstring> kCaptionKeys = {
    L"IDS_QL_REPORT_TITLE", L"IDS_QL_REPORT_SELECTEDFILE", L"IDS_QL_REPORT_TRANSTYPE",
    L"IDS_QL_REPORT_OPTCHECKPARTS", L"IDS_QL_REPORT_TRANSTIME", L"IDS_QL_REPORT_OPTMULTIBODY",
    L"IDS_QL_REPORT_UNITS", L"IDS_QL_REPORT_COMPONENTHEADER", L"IDS_QL_REPORT_COMPONENTTABLE",
    L"IDS_QL_REPORT_NAME", L"IDS_QL_REPORT_VRNFILE", L"IDS_QL_REPORT_STATUS", L"IDS_QL_REPORT_SEVERITY",
    L"IDS_QL_REPORT_ENTITYID", L"IDS_QL_REPORT_MESSAGE", L"IDS_QL_REPORT_PLUS", L"IDS_QL_REPORT_SLASH",
    L"IDS_QL_REPORT_MINUS", L"IDS_QL_REPORT_EXPAND", L"IDS_QL_REPORT_COLLAPSE", L"IDS_QL_REPORT_NOEXPAND",
    L"IDS_QL_REPORT_STATUSSUCCESS", L"IDS_QL_REPORT_STATUSERR", L"IDS_QL_REPORT_STATUSWARN",
    L"IDS_QL_REPORT_STATUSDBG", L"IDS_QL_REPORT_UNKNOWN", L"IDS_QL_REPORT_YES", L"IDS_QL_REPORT_NO",
    L"IDS_QL_REPORT_NOTAVAILABLE", L"IDS_QL_REPORT_SOLIDS", L"IDS_QL_REPORT_SURFACES",
    L"IDS_QL_REPORT_WIRES", L"IDS_QL_REPORT_POINTS", L"IDS_QL_REPORT_SENDINGSYSTEM",
    L"IDS_QL_REPORT_AUTHOR", L"IDS_QL_REPORT_OPTIONTABLE", L"IDS_QL_REPORT_ENTITYIMPORT",
    L"IDS_QL_REPORT_IMPORT_ASMASSINGLEPART", L"IDS_QL_REPORT_CREATESURFACEAS", L"IDS_QL_REPORT_AUTOSTITCH",
    L"IDS_QL_REPORT_AUTOSTITCHANDPROMOTE", L"IDS_QL_REPORT_ENABLEHEALING", L"IDS_QL_REPORT_IMPORTTYPE",
    L"IDS_QL_REPORT_WPS", L"IDS_QL_REPORT_WAEXS", L"IDS_QL_REPORT_WPTS", L"IDS_QL_REPORT_MISC_HEADER",
    L"IDS_QL_REPORT_MISC_RESULTS", L"IDS_QL_REPORT_QBL_RESULTS", L"IDS_QL_REPORT_GROUPS_FROM",
    L"IDS_QL_REPORT_LEVELS", L"IDS_QL_REPORT_GROUPS", L"IDS_QL_REPORT_IGES", L"IDS_QL_REPORT_STEP",
    L"IDS_QL_REPORT_NONE", L"IDS_QL_REPORT_MESHES", L"IDS_QL_REPORT_CREATEIFO", L"IDS_QL_REPORT_BAD_FACET",
    L"IDS_QL_REPORT_TESSELLATION_DETAIL", L"IDS_QL_REPORT_COLOR_ORDER", L"IDS_QL_REPORT_COLOR_NOTIMPORT",
    L"IDS_QL_REPORT_ASSOCIATIVE", L"IDS_QL_REPORT_ASSOCIATIVENON", L"IDS_QL_REPORT_MESH_GROUP",
    L"IDS_QL_REPORT_MESH_TRIANGLE_NUMBER", L"IDS_QL_MIGRATION_WARNINGS",
};

// The attribute's value is the key of the caption that belongs in the element.
constexpr const wchar_t* kMark = L"use-string-resource";

// Gives each marked element the caption "[key]" and drops the mark, children
// first, the way the library localises the template; collects the keys.
void Localise(NQxXmlElement& element, std::vector<std::wstring>& keys) {
  for (auto child = element.begin(); child != element.end(); ++child) {
    Localise(*child, keys);
    if (child->attribute_exists(kMark)) {
      keys.push_back((*child)[kMark].as_str());
      // An element marked IDS_QL_REPORT_NAME gets the text "[IDS_QL_REPORT_NAME]". The caption is
      // built from the stored key, and the mark is erased only after it has been read. A key used
      // by two elements is collected twice, and the element passed in by the first caller is not
      // itself checked for a mark.
      child->text(L"[" + keys.back() + L"]");
      child->erase_attribute(kMark);
    }
  }
}

NQxXmlElement Text(const wchar_t* name, const wchar_t* text) {
  NQxXmlElement element(name);
  element.text(text);
  return element;
}

// Severity carries a caption rather than a code, in the same bracketed form that Localise
// produces, so the tree and the localised template agree on it.
NQxXmlElement Message(const wchar_t* severity, const wchar_t* entity, int code, const wchar_t* text) {
  NQxXmlElement message(L"QblResult");
  message[L"Severity"] = severity;
  message[L"EntityId"] = entity;
  message[L"ErrorCode"] = code;
  message.text(text);
  return message;
}

// A report tree as the library builds it, with texts from a hostile file.
NQxXmlElement ReportTree() {
  NQxXmlElement root(L"TranslationResults");
  root.push_back(Text(L"Date", L"Saturday, December 26, 2026"));
  root.push_back(Text(L"Time", L"6:18 AM"));
  root.push_back(Text(L"TranslationTime", L"1499"));
  NQxXmlElement input(L"Input");
  // The edition is in the tree but must not be rendered: "VX" is among the strings expected to be
  // absent.
  input.push_back(Text(L"ProductEdition", L"VX"));
  NQxXmlElement file(L"File");
  // The title is expected to show only the part after the last backslash, with its angle brackets
  // escaped: "Bolt &lt;b&gt;.stp".
  file.push_back(Text(L"FullPath", L"D:\\Parts\\Bolt <b>.stp"));
  file.push_back(Text(L"Type", L"STEP Import"));
  input.push_back(file);
  NQxXmlElement options(L"Options");
  NQxXmlElement kinds(L"ImportElements");
  kinds.push_back(Text(L"ImportElement", L"Solids"));
  kinds.push_back(Text(L"ImportElement", L"Graphical PMI"));
  options.push_back(kinds);
  options.push_back(Text(L"MetaParts", L"Multi-Body Part"));
  // An option without a value, so that the rendering of an empty text is compared as well.
  options.push_back(Text(L"ImportType", L""));
  input.push_back(options);
  input.push_back(Text(L"SendingSystem", L"<script>alert('system')</script>"));
  input.push_back(Text(L"Units", L"mm"));
  NQxXmlElement warnings(L"MigrationWarnings");
  warnings.push_back(Text(L"MigrationWarning", L"Layers & levels were merged."));
  input.push_back(warnings);
  root.push_back(input);

  NQxXmlElement output(L"Output");
  NQxXmlElement part(L"File");
  part.push_back(Text(L"Filename", L"D:\\Out\\<img src=x onerror=alert(1)>.vhp"));
  part.push_back(Text(L"FullPath", L"D:\\Out\\Bolt.vhp"));
  part.push_back(Text(L"Type", L"Part"));
  NQxXmlElement results(L"QblResults");
  // The two errors are deliberately not neighbours: the expected count of 2 comes out only if
  // messages are gathered by severity across the whole list. The warning counts 1, and the debug
  // message is expected inside a details element.
  results.push_back(Message(L"[IDS_QL_REPORT_STATUSERR]", L"a\"b&c", 3, L"<script>alert(1)</script>"));
  results.push_back(Message(L"[IDS_QL_REPORT_STATUSWARN]", L"", 4, L"A face was skipped."));
  results.push_back(Message(L"[IDS_QL_REPORT_STATUSERR]", L"#12", 3, L"The shell is open."));
  results.push_back(Message(L"[IDS_QL_REPORT_STATUSDBG]", L"#13", 9, L"Tolerance 0.01"));
  part.push_back(results);
  output.push_back(part);
  root.push_back(output);
  return root;
}

// Runs the command through the shell and returns what it prints. A pipe that cannot be opened
// gives an empty string, and the exit status is dropped, so a caller who wants to notice errors
// has to redirect stderr into the output.
std::string Output(const std::string& command) {
  std::string out;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    // Appending by length keeps zero bytes in the output, and a read of zero bytes ends the loop.
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
    pclose(pipe);
  }
  return out;
}

// Prepares a localised copy of the installed template on drive T: for each test. The tests inspect
// the element in memory and its collected keys, or start again from the saved file, which both
// processors read as their stylesheet.
class TranslationReportTemplateTest : public MsXmlFixture {
 protected:
  void SetUp() override {
    MsXmlFixture::SetUp();
    // A failed ASSERT in the base SetUp returns only from that function. Without this check the
    // work would go on with drive T: possibly unmapped.
    ASSERT_FALSE(HasFatalFailure());
    const std::wstring path =
        ZOxUtil::GetThisZOxDirectoryName() + L"Translation\\TranslationReport.template.xsl";
    std::wstring error;
    ASSERT_TRUE(localised.load(path, &error)) << testing::PrintToString(error);
    Localise(localised, keys);
    ASSERT_TRUE(localised.save(L"T:\\TranslationReport.ver1.xsl", "utf-8"));
  }

  // The localised stylesheet with `tree` in its data element, as text.
  std::wstring InputText(const NQxXmlElement* tree) const {
    // Reading the saved file anew gives each call its own copy, so a tree added for one case does
    // not show up in the next, and the member stays as it was localised.
    NQxXmlElement input;
    EXPECT_TRUE(input.load(L"T:\\TranslationReport.ver1.xsl"));
    auto data = input.find(L"TranslationData:data");
    EXPECT_NE(data, input.end());
    // The EXPECT above does not stop the function, so the iterator is tested again before use. A
    // null tree leaves the data element as the template has it.
    if (tree && data != input.end()) data->push_back(*tree);
    return input.xml();
  }

  NQxXmlElement localised;
  std::vector<std::wstring> keys;
};

TEST_F(TranslationReportTemplateTest, HasTheTwoHooksAndOnlyKnownCaptionKeys) {
  EXPECT_FALSE(keys.empty());
  for (const std::wstring& key : keys) EXPECT_EQ(kCaptionKeys.count(key), 1u) << testing::PrintToString(key);
  EXPECT_FALSE(localised.attribute_exists(L"xmlns")) << "a default namespace would capture the tree";
  EXPECT_TRUE(localised.attribute_exists(L"xmlns:TranslationData"));
  int dataElements = 0;
  // The comparison adds 0 or 1 and looks only at direct children of the root. InputText fills just
  // the one element it finds, so the count must be exactly one.
  for (const NQxXmlElement& child : localised) dataElements += child.nameIsEqual(L"TranslationData:data");
  EXPECT_EQ(dataElements, 1);
}

TEST_F(TranslationReportTemplateTest, RendersTheSameHtmlAsXsltprocWithEveryTextEscaped) {
  // The shell reports a non-zero status when the program cannot be found, and the test is then
  // skipped, since it has no reference to compare with.
  if (std::system("command -v xsltproc >/dev/null 2>&1") != 0) GTEST_SKIP() << "xsltproc is not installed";
  const NQxXmlElement tree = ReportTree();
  // The strings are searched for as UTF-8 bytes. A report must show its markup characters escaped,
  // so "<script" and "<img" may not occur at all. Without a tree the title loses its file part,
  // the not-available caption appears and the component header is left out.
  struct Case {
    const char* name;
    const NQxXmlElement* tree;
    std::vector<std::string> present;
    std::vector<std::string> absent;
  } cases[] = {
      {"a report",
       &tree,
       {"<title>[IDS_QL_REPORT_TITLE] \xE2\x80\x93 Bolt &lt;b&gt;.stp</title>",
        "Saturday, December 26, 2026 \xC2\xB7 6:18 AM",
        "<td>&lt;script&gt;alert(1)&lt;/script&gt;</td>",
        "&lt;script&gt;alert('system')&lt;/script&gt;",
        "&lt;img src=x onerror=alert(1)&gt;.vhp",
        "a\"b&amp;c",
        "Layers &amp; levels were merged.",
        "[IDS_QL_REPORT_STATUSERR]</span><span class=\"count\">2</span>",
        "[IDS_QL_REPORT_STATUSWARN]</span><span class=\"count\">1</span>",
        "<details><summary><span class=\"badge plain\">[IDS_QL_REPORT_STATUSDBG]</span>",
        "<span class=\"value\">1499</span>",
        "<span class=\"chip\">Graphical PMI</span>"},
       {"<script", "<img", "use-string-resource", "TranslationData", "VX"}},
      {"no tree",
       nullptr,
       {"<title>[IDS_QL_REPORT_TITLE]</title>", "[IDS_QL_REPORT_NOTAVAILABLE]"},
       {"[IDS_QL_REPORT_COMPONENTHEADER]", "use-string-resource"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::wstring text = InputText(c.tree);
    NQxXmlElement written;
    // Parsing the text and saving it gives xsltproc a file with the content that the stylesheet
    // transform receives through loadXML.
    ASSERT_TRUE(written.loadXml(text));
    ASSERT_TRUE(written.save(L"T:\\input.xml", "utf-8"));

    CComPtr<IXMLDOMDocument> stylesheet = NewDocument(CLSID_FreeThreadedDOMDocument60);
    VARIANT_BOOL ok = VARIANT_FALSE;
    ASSERT_EQ(Load(stylesheet, L"T:\\TranslationReport.ver1.xsl", &ok), S_OK);
    // The input is itself the stylesheet text with the report in its data element. The stylesheet
    // is loaded separately from the saved template, in the free-threaded class that
    // putref_stylesheet requires.
    CComPtr<IXMLDOMDocument> input = NewDocument(CLSID_DOMDocument60);
    ASSERT_EQ(LoadXml(input, text.c_str(), &ok), S_OK);
    const Result result = Transform(stylesheet, input);
    ASSERT_EQ(result.hr, S_OK) << testing::PrintToString(standin::LastMsxmlError());

    // PathOf names the real files behind the T: paths used above. The options keep xsltproc off
    // the network and stop it from loading DTDs, and 2>&1 puts its complaints into the reference,
    // where they would break the comparison.
    const std::string reference = Output("xsltproc --nonet --novalid '" + scratch.PathOf("TranslationReport.ver1.xsl") +
                                      "' '" + scratch.PathOf("input.xml") + "' 2>&1");
    // The whole output is compared byte for byte, so differences in white space or in the encoding
    // of a character count too.
    EXPECT_EQ(result.bytes, reference);
    for (const std::string& expected : c.present) EXPECT_NE(result.bytes.find(expected), std::string::npos) << expected;
    for (const std::string& expected : c.absent) EXPECT_EQ(result.bytes.find(expected), std::string::npos) << expected;
  }
}

}  // namespace
