// Captions of the stylesheet template: every marked element below the one
// passed in takes the caption of its report key and loses the mark.
#include <gtest/gtest.h>

#include <string>

#include "platform/zox/NQxXmlElement.h"
#include "platform/zox/ZOx.h"
#include "report/QLxReportXsl.h"
#include "support/AttachedModule.h"

namespace {

using TemplateCaptions = AttachedModule;

// Parses the markup, localises it in place and returns it as text. A parse failure is recorded
// without stopping, since a fatal assertion cannot be used in a function that returns a value.
std::wstring localised(const std::wstring& markup) {
  NQxXmlElement element;
  EXPECT_TRUE(element.loadXml(markup)) << markup;
  LocaliseTemplateStrings(element);
  return element.xml();
}

TEST_F(TemplateCaptions, MarkedElementsTakeTheirCaptionAndLoseTheMark) {
  // The expected captions are loaded the same way at run time, so the cases do not depend on their
  // wording.
  const std::wstring title = ZOx::LoadZOxMessage(0x604A0213);
  const std::wstring severity = ZOx::LoadZOxMessage(0x604A021F);
  const std::wstring status = ZOx::LoadZOxMessage(0x604A021E);
  // With an empty title, a caption that was found could not be told from one that was not.
  ASSERT_FALSE(title.empty());

  struct Case {
    const char* what;
    std::wstring markup;
    std::wstring expected;
  };
  // Keys are matched with their case, so the lower-case title key counts as unknown and its
  // element ends up empty. A caption replaces an element's own text but keeps its child elements:
  // in the nested case "x" gives way to the status caption, and the span stays behind it with the
  // severity caption.
  const Case cases[] = {
      {"a known key; other attributes stay",
       L"<r><h1 class=\"t\" use-string-resource=\"IDS_QL_REPORT_TITLE\">old</h1></r>",
       L"<r><h1 class=\"t\">" + title + L"</h1></r>"},
      {"a key the map lacks gives an empty text",
       L"<r><b use-string-resource=\"IDS_NOT_A_KEY\">old</b><i use-string-resource=\"ids_ql_report_title\"/></r>",
       L"<r><b/><i/></r>"},
      {"the inner one of two marked elements first, then the outer one",
       L"<r><th use-string-resource=\"IDS_QL_REPORT_STATUS\">x"
       L"<span use-string-resource=\"IDS_QL_REPORT_SEVERITY\"/></th></r>",
       L"<r><th>" + status + L"<span>" + severity + L"</span></th></r>"},
      {"grandchildren below unmarked elements; unmarked ones unchanged",
       L"<r><table><tr><td>keep</td><td use-string-resource=\"IDS_QL_REPORT_TITLE\"/></tr></table></r>",
       L"<r><table><tr><td>keep</td><td>" + title + L"</td></tr></table></r>"},
      {"the element passed in is not examined",
       L"<r use-string-resource=\"IDS_QL_REPORT_TITLE\">own</r>",
       L"<r use-string-resource=\"IDS_QL_REPORT_TITLE\">own</r>"},
  };
  // The whole serialised element is compared, so a leftover mark or a lost attribute also fails
  // the case.
  for (const Case& c : cases) EXPECT_EQ(localised(c.markup), c.expected) << c.what;
}

}  // namespace
