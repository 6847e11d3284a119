#include <gtest/gtest.h>

#include "document/VrnDocumentFixture.h"
#include "platform/yk/YKxDesignViewManager.h"
#include "platform/kn/KNxBase.h"
#include "platform/mfc/CString.h"
#include "platform/standin/HvControls.h"
#include "platform/standin/KernelControls.h"
#include "platform/standin/YkControls.h"
#include "platform/yk/HJxAssmDoc.h"
#include "platform/yk/KJxUtil.h"
#include "platform/yk/KYxPartDoc.h"
#include "platform/yk/YKxDocManager.h"
#include "platform/yk/YKxDocTemplate.h"

namespace {

using CreateDocument = VrnDocumentFixture;

// Text that picks the journal lines to compare. Lines matching none of these are left out, while
// an unexpected match, such as an extra Execute, fails the test.
const std::initializer_list<std::string> kCreationCalls = {
    "LoadApplet", "KYxPartDoc::", "YKxDocTemplate::", "OnNewDocument", "UnregisterDocBeingOpened",
    "NHeDb::SetDbValue", "SetDocFlag", "Execute", "OpenAsTemplate", "GetDefaultTemplatePath"};

TEST_F(CreateDocument, PartDocumentIsSetUpAndLeftInTheMasterView) {
  KYxPartDoc* document = QLxVrnUtils::CreatePartDoc(true);
  ASSERT_NE(document, nullptr);
  EXPECT_EQ(JournalLines(kCreationCalls),
            (std::vector<std::string>{"LoadApplet 1", "KYxPartDoc::CreateNewDocument", "UnregisterDocBeingOpened Part1",
                                      "NHeDb::SetDbValue Part1 0x200", "SetDocFlag Part1 1"}));
  EXPECT_EQ(KJxUtil::GetDocManager()->GetDocBeingOpened(), nullptr);
  EXPECT_EQ(standin::PartDocFactoryCalls(),
            (std::vector<standin::PartDocFactoryCall>{
                {PYxBODY(), true, 1.0, HyGePoint3d::kOrigin, KNxBase::g_guid, false, L"", false, L"", nullptr}}));
}

TEST_F(CreateDocument, PartDocumentInAnotherViewIsSwitchedToTheMasterView) {
  struct Case {
    const char* name;
    bool requestFails;
    const wchar_t* activeAfter;
  };
  const Case cases[] = {
      {"request runs", false, L"Master"},
      {"request fails: the document is still returned", true, L"Shop"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Reset empties the journal. Without it the Execute line from the first case would still be
    // found in the second, which expects none.
    standin::Reset();
    standin::SetNewDocumentActiveDesignView(L"Shop");
    // Armed after Reset and before the call, so it is the switch to Master that fails. The
    // document then stays in Shop, and no Execute line is written.
    if (c.requestFails) standin::FailNext("HVxActivateDesignViewRequest");
    KYxPartDoc* document = QLxVrnUtils::CreatePartDoc(false);
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(document->GetDesignViewManager()->GetActiveDesignViewName(), c.activeAfter);
    EXPECT_EQ(JournalHasLine("Execute HVxActivateDesignViewRequest(name=Master, 0)"), !c.requestFails);
  }
}

TEST_F(CreateDocument, NoPartDocumentWhenTheFactoryMakesNone) {
  standin::FailNext("KYxPartDoc::CreateNewDocument");
  EXPECT_EQ(QLxVrnUtils::CreatePartDoc(true), nullptr);
  EXPECT_FALSE(standin::JournalHas("NHeDb::SetDbValue"));
}

TEST_F(CreateDocument, NewDocumentForwardsEveryArgumentToTheFactory) {
  KNxTranslatorCreateIFOHelper* helper = QLxVrnUtils::GetCreateIFOHelper();
  PYxBODY body = standin::NewBlock({0, 0, 0}, {1, 1, 1});
  // Except for the guid and the first true, the arguments differ from what CreatePartDoc passes,
  // for example 2.5 against 1.0, so a value replaced by a default shows up in the record.
  KYxPartDoc* document = QLxVrnUtils::CreateNewDocument(body, true, 2.5, HyGePoint3d(1, 2, 3), KNxBase::g_guid, true,
                                                        CString(L"Body"), true, L"Wide", helper);
  ASSERT_NE(document, nullptr);
  EXPECT_TRUE(JournalHasLine("LoadApplet 1"));
  EXPECT_EQ(standin::PartDocFactoryCalls(),
            (std::vector<standin::PartDocFactoryCall>{
                {body, true, 2.5, HyGePoint3d(1, 2, 3), KNxBase::g_guid, true, L"Body", true, L"Wide", helper}}));
}

// Without a template file the assembly template makes the document itself.
TEST_F(CreateDocument, AssemblyFromTheTemplateWithoutATemplateFile) {
  // withView chooses how the template makes the document: CreateNewDocument followed by a separate
  // OnNewDocument, or OpenDocumentFile with no OnNewDocument line. The Default view comes last,
  // once the document is unregistered and flagged.
  struct Case {
    const char* name;
    bool defaultView, withView;
    std::vector<std::string> calls;
  };
  const Case cases[] = {
      {"bare document with a Default view", true, false,
       {"YKxDocTemplate::CreateNewDocument", "OnNewDocument Assembly1", "UnregisterDocBeingOpened Assembly1",
        "NHeDb::SetDbValue Assembly1 0x200", "SetDocFlag Assembly1 1",
        "Execute HVxNewDesignViewRequest(name=Default)"}},
      {"opened with a view, no Default view", false, true,
       {"YKxDocTemplate::OpenDocumentFile none 1", "UnregisterDocBeingOpened Assembly1",
        "NHeDb::SetDbValue Assembly1 0x200", "SetDocFlag Assembly1 1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    standin::Reset();
    // The shared helper would otherwise still hold the first case's template, and the
    // GetDefaultTemplatePath line expected at the front is written only when the helper has to
    // look one up.
    QLxVrnTemplateHelper::Destroy();
    HJxAssmDoc* document = QLxVrnTemplateHelper::CreateAssmDoc(c.defaultView, c.withView);
    ASSERT_NE(document, nullptr);
    std::vector<std::string> expected = {"GetDefaultTemplatePath Standard.vha"};
    expected.insert(expected.end(), c.calls.begin(), c.calls.end());
    EXPECT_EQ(JournalLines(kCreationCalls), expected);
    EXPECT_EQ(document->GetDesignViewManager()->HasDesignView(L"Default"), c.defaultView);
    EXPECT_FALSE(document->GetIgnoreDefaultDesignView());
    EXPECT_TRUE(QLxVrnTemplateHelper::Get()->IsSet()) << "the template is kept";
  }
}

// The pair (true, false) has to act like the helper's (false, false), and (false, true) like its
// (true, false). The first flag has no effect and does not turn into withView.
TEST_F(CreateDocument, VrnUtilsAssemblyTakesOnlyItsSecondFlagAsTheDefaultView) {
  struct Case {
    bool first, second;
  };
  for (Case c : {Case{true, false}, Case{false, true}}) {
    SCOPED_TRACE(c.second ? "(false, true)" : "(true, false)");
    standin::Reset();
    QLxVrnTemplateHelper::Destroy();
    HJxAssmDoc* viaUtils = QLxVrnUtils::CreateAssmDoc(c.first, c.second);
    ASSERT_NE(viaUtils, nullptr);
    const std::vector<std::string> utilsCalls = JournalLines(kCreationCalls);

    standin::Reset();
    QLxVrnTemplateHelper::Destroy();
    HJxAssmDoc* direct = QLxVrnTemplateHelper::CreateAssmDoc(c.second, false);
    ASSERT_NE(direct, nullptr);
    EXPECT_EQ(utilsCalls, JournalLines(kCreationCalls));
    EXPECT_EQ(direct->GetDesignViewManager()->HasDesignView(L"Default"), c.second);
  }
}

TEST_F(CreateDocument, AssemblyFromTheTemplateFileIsOpenedAsATemplateAndTheFileIsKept) {
  standin::SetTemplatesFolder(L"C:\\Templates\\");
  HJxAssmDoc* first = QLxVrnUtils::CreateAssmDoc(false, true);
  ASSERT_NE(first, nullptr);
  // The call asked for a Default view, but a template file overrides that: the document is told to
  // ignore it and no such view is added.
  EXPECT_TRUE(first->GetIgnoreDefaultDesignView());
  EXPECT_FALSE(first->GetDesignViewManager()->HasDesignView(L"Default")) << "a template file brings its own views";
  EXPECT_EQ(JournalLines(kCreationCalls),
            (std::vector<std::string>{"GetDefaultTemplatePath Standard.vha", "OpenAsTemplate C:\\Templates\\Standard.vha 0 1",
                                      "NHeDb::SetDbValue Assembly1 0x200", "SetDocFlag Assembly1 1"}));

  // Only the journal is cleared, so the helper still holds the C: path and the new folder has no
  // effect. The first number after the path follows withView: 0 above, 1 below.
  standin::ClearJournal();
  standin::SetTemplatesFolder(L"E:\\Elsewhere\\");
  ASSERT_NE(QLxVrnTemplateHelper::CreateAssmDoc(true, true), nullptr);
  EXPECT_FALSE(standin::JournalHas("GetDefaultTemplatePath")) << "found once, then reused";
  EXPECT_TRUE(JournalHasLine("OpenAsTemplate C:\\Templates\\Standard.vha 1 1"));
}

TEST_F(CreateDocument, NoAssemblyWhenTheHostMakesNone) {
  struct Case {
    const char* name;
    const char* failure;
    const wchar_t* templatesFolder;
    // Whether the helper keeps a template after the failed call. It stays unset when no template
    // was found, but a later failure leaves the found template in place.
    bool helperSetAfter;
  };
  const Case cases[] = {
      {"no assembly template", "KJxUtil::GetDocTemplate", L"", false},
      {"the template makes no document", "YKxDocTemplate::CreateNewDocument", L"", true},
      {"the template file does not open", "YKxDocManager::OpenAsTemplate", L"C:\\T\\", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    standin::Reset();
    QLxVrnTemplateHelper::Destroy();
    standin::SetTemplatesFolder(c.templatesFolder);
    standin::FailNext(c.failure);
    EXPECT_EQ(QLxVrnTemplateHelper::CreateAssmDoc(true, false), nullptr);
    EXPECT_EQ(QLxVrnTemplateHelper::Get()->IsSet(), c.helperSetAfter);
    EXPECT_FALSE(standin::JournalHas("SetDocFlag"));
    EXPECT_NE(QLxVrnTemplateHelper::CreateAssmDoc(true, false), nullptr) << "a later call tries again";
  }
}

TEST_F(CreateDocument, TemplateFileOfAPartGivesNoAssembly) {
  YKxDocTemplate* assemblyTemplate = KJxUtil::GetDocTemplate(kYKxAssemblyTemplateClassId, true);
  // Filling the helper by hand skips the default lookup and leads to a part file. The host makes
  // and flags Part1, but the result is null because it is not an assembly.
  QLxVrnTemplateHelper::Get()->SetTemplateData(assemblyTemplate, CString(L"C:\\T\\Standard.vhp"));
  EXPECT_EQ(QLxVrnTemplateHelper::CreateAssmDoc(false, false), nullptr);
  ASSERT_EQ(standin::OpenDocuments().size(), 1u) << "the part was made all the same";
  EXPECT_TRUE(JournalHasLine("SetDocFlag Part1 1"));
}

TEST_F(CreateDocument, TemplateHelperKeepsATemplateOnlyWhenOneIsGiven) {
  QLxVrnTemplateHelper helper;
  // A non-null address that is never dereferenced. Together with the text in path it proves that
  // GetTemplateData overwrites both outputs even when the helper is empty.
  YKxDocTemplate* got = reinterpret_cast<YKxDocTemplate*>(&helper);
  CString path = L"unchanged";
  helper.SetTemplateData(nullptr, CString(L"C:\\T\\Standard.vha"));
  EXPECT_FALSE(helper.IsSet());
  helper.GetTemplateData(got, path);
  EXPECT_EQ(got, nullptr);
  EXPECT_EQ(path, L"");

  YKxDocTemplate* assemblyTemplate = KJxUtil::GetDocTemplate(kYKxAssemblyTemplateClassId, true);
  helper.SetTemplateData(assemblyTemplate, CString(L"C:\\T\\Standard.vha"));
  QLxVrnTemplateHelper copy(helper);
  copy.GetTemplateData(got, path);
  EXPECT_TRUE(copy.IsSet());
  EXPECT_EQ(got, assemblyTemplate);
  EXPECT_EQ(path, L"C:\\T\\Standard.vha");

  QLxVrnTemplateHelper* shared = QLxVrnTemplateHelper::Get();
  QLxVrnTemplateHelper::Create();
  EXPECT_EQ(QLxVrnTemplateHelper::Get(), shared) << "Create keeps an existing instance";
  shared->SetTemplateData(assemblyTemplate, CString(L"x"));
  // The pointer in shared must not be used after this; the next Get hands out an empty helper.
  QLxVrnTemplateHelper::Destroy();
  EXPECT_FALSE(QLxVrnTemplateHelper::Get()->IsSet()) << "Destroy drops the instance";
}

}  // namespace
