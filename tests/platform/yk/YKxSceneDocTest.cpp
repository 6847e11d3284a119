#include "platform/yk/YKxSceneDoc.h"

#include <gtest/gtest.h>

#include "platform/automation/AutomationDocument.h"
#include "platform/nhe/NHeRef.h"
#include "platform/standin/AutomationControls.h"
#include "platform/standin/Controls.h"
#include "platform/standin/YkControls.h"

namespace {

class YKxDocuments : public ::testing::Test {
 protected:
  void SetUp() override { standin::Reset(); }
};

TEST_F(YKxDocuments, BuildersGiveKindTitleAndStableOrder) {
  struct Case {
    YKxSceneDoc* doc;
    YKxDocumentType type;
    const wchar_t* path;
    const wchar_t* title;
  };
  // Building the table creates the documents, and a braced list is evaluated from left to right,
  // so row order is creation order. Each kind numbers its own untitled documents, and a document
  // with a path takes no number: after `Top.vha` the next untitled assembly is still `Assembly1`.
  const Case cases[] = {
      {standin::NewPartDoc(), kYKxPartDocument, L"", L"Part1"},
      {standin::NewAssemblyDoc(L"C:\\w\\Top.vha"), kYKxAssemblyDocument, L"C:\\w\\Top.vha",
       L"Top.vha"},
      {standin::NewPartDoc(), kYKxPartDocument, L"", L"Part2"},
      {standin::NewAssemblyDoc(), kYKxAssemblyDocument, L"", L"Assembly1"},
      {standin::NewPartDoc(L"relative.vhp"), kYKxPartDocument, L"relative.vhp", L"relative.vhp"},
  };
  std::vector<YKxSceneDoc*> inOrder;
  for (const Case& c : cases) {
    SCOPED_TRACE(standin::detail::Narrow(c.title));
    EXPECT_EQ(c.doc->GetDocumentType(), c.type);
    EXPECT_EQ(c.doc->GetPathName(), c.path);
    EXPECT_EQ(c.doc->GetTitle(), c.title);
    EXPECT_EQ(c.doc->GetNHeDb()->GetName(), c.title);
    inOrder.push_back(c.doc);
  }
  EXPECT_EQ(standin::OpenDocuments(), inOrder);

  // Closing the second document must leave the others in their old order.
  ASSERT_TRUE(standin::CloseDocument(inOrder[1]));
  inOrder.erase(inOrder.begin() + 1);
  EXPECT_EQ(standin::OpenDocuments(), inOrder);
  EXPECT_FALSE(standin::CloseDocument(nullptr));
}

TEST_F(YKxDocuments, ResetClosesEveryDocumentAndRestartsTitles) {
  // The reference must notice that its target is gone; a raw pointer would dangle after the reset.
  NHeRef<KYxPartDoc> part(standin::NewPartDoc());
  standin::SetActiveDocument(part.GetTarget());
  standin::Reset();
  EXPECT_FALSE(part.HasTarget());
  EXPECT_TRUE(standin::OpenDocuments().empty());
  EXPECT_EQ(standin::ActiveDocument(), nullptr);
  EXPECT_EQ(standin::NewPartDoc()->GetTitle(), L"Part1");
}

TEST_F(YKxDocuments, DontDeleteMeCountsAndNeverGoesBelowZero) {
  YKxSceneDoc* doc = standin::NewPartDoc();
  // A decrement at zero has no effect. The count runs 0, 0, 1, 2, 1; had it dropped to -1 first,
  // it would end at 0 and the last two checks would fail.
  doc->DecrementDontDeleteMe();
  EXPECT_FALSE(doc->DontDeleteMe());
  doc->IncrementDontDeleteMe();
  doc->IncrementDontDeleteMe();
  doc->DecrementDontDeleteMe();
  EXPECT_TRUE(doc->DontDeleteMe());
  EXPECT_EQ(standin::DontDeleteMeCount(doc), 1);
}

TEST_F(YKxDocuments, TestsSetWhatTheLibraryReads) {
  YKxSceneDoc* doc = standin::NewAssemblyDoc(L"C:\\a.vha");
  // Clearing the path leaves the title alone, so `a.vha` from creation is still there and also
  // names the document in the journal below.
  standin::SetPathName(doc, L"");
  standin::SetDocSubType(doc, kYKxLevelOfDetailDocument);
  standin::SetHasBeenDisplayed(doc, true);
  standin::SetPathKind(doc, 1);
  EXPECT_TRUE(doc->GetPathName().empty());
  EXPECT_EQ(doc->GetTitle(), L"a.vha");
  EXPECT_EQ(doc->GetDocSubType(), kYKxLevelOfDetailDocument);
  EXPECT_TRUE(doc->HasBeenDisplayed());
  EXPECT_TRUE(doc->IsPathKindOf(1));
  EXPECT_FALSE(doc->IsPathKindOf(0));

  EXPECT_TRUE(doc->GetAutoDelete());
  doc->SetAutoDelete(false);
  EXPECT_FALSE(doc->GetAutoDelete());
  doc->ToggleTranslatedFromAddIn();
  EXPECT_TRUE(standin::IsTranslatedFromAddIn(doc));
  doc->UpdateAllViews();
  EXPECT_EQ(standin::UpdateAllViewsCount(doc), 1);
  EXPECT_TRUE(standin::JournalHas("UpdateAllViews a.vha"));
}

}  // namespace

namespace {

TEST_F(YKxDocuments, ExternalQueryInterfaceGivesANewReferenceOfTheAutomationDocument) {
  struct Case {
    const char* name;
    bool automation;
    bool plainId;  // the automation document's id, else the id of nothing
    bool withOut;
    HRESULT want;
  };
  const Case cases[] = {
      {"automation document", true, true, true, S_OK},
      {"an id it does not answer", true, false, true, E_NOINTERFACE},
      {"automation unavailable", false, true, true, E_NOINTERFACE},
      {"no out", true, true, false, E_POINTER},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The reset in each round makes the document `Part1` again and clears the journal, on which
    // the last check relies.
    standin::Reset();
    YKxSceneDoc* doc = standin::NewPartDoc();
    standin::SetAutomationDocumentAvailable(doc, c.automation);
    // Set to a value other than the default, so that the journal entry shows it was read from the
    // document.
    doc->SetAutoDelete(false);
    const IID nothing = "0BADF00D-0000-4000-8000-000000000000"_guid;
    // Starts as a non-null pointer, so a refused query passes just if the call itself writes null.
    void* object = doc;  // anything but null
    HRESULT hr = doc->ExternalQueryInterface(c.plainId ? uuidof<YKxAutomationDocument>() : nothing,
                                             c.withOut ? &object : nullptr);
    EXPECT_EQ(hr, c.want);
    if (c.withOut) {
      EXPECT_EQ(object != nullptr, c.want == S_OK);
    }
    // Success hands the caller a reference of its own, which has to be released here.
    if (c.want == S_OK) {
      static_cast<IUnknown*>(object)->Release();
    }
    // A refused id is still journaled; a missing out pointer is turned down before the entry is
    // made.
    EXPECT_EQ(standin::JournalHas("ExternalQueryInterface Part1 autoDelete=0"), c.withOut);
  }
}

TEST_F(YKxDocuments, CloseDocumentAndViewsLeavesTheWorld) {
  YKxSceneDoc* kept = standin::NewPartDoc();
  YKxSceneDoc* closed = standin::NewAssemblyDoc();
  closed->CloseDocumentAndViews(closed);
  EXPECT_EQ(standin::OpenDocuments(), std::vector<YKxSceneDoc*>{kept});
  EXPECT_TRUE(standin::JournalHas("CloseDocumentAndViews Assembly1"));
}

}  // namespace
