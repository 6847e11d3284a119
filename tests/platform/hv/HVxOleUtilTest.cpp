/*
 * Embeds files into a document through a request and removes the entries again by name. Both work
 * on one folder of the document, which can be looked up only while it has entries. The files are
 * real ones in a scratch folder mapped to drive D, so the Windows paths given to the request lead
 * to actual bytes on disk. The tests compare the embedded items, the folder's children, the error
 * codes and the journal.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/hv/HVxOleUtil.h"
#include "platform/standin/Controls.h"
#include "platform/standin/HvControls.h"
#include "platform/standin/WinControls.h"
#include "platform/standin/YkControls.h"
#include "platform/yk/YKxCreateCntrItemRequest.h"
#include "platform/yk/YKxResultCodes.h"
#include "support/ScratchFolder.h"

namespace {

using standin::EmbeddedItem;
using Bytes = std::vector<unsigned char>;

// The scratch folder is a member, so it exists before SetUp maps the drive to its path. The reset
// comes first, so that the mapping and the document are made on a cleared state.
class OleItemsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    standin::Reset();
    standin::MapDrive(L'D', scratch.Path());
    doc = standin::NewPartDoc(L"D:\\Bolt.vhp");
  }

  // The entry's name is given apart from the path, so a test can embed any file under any name.
  // The smart pointer holds the request while it executes.
  ZOxResult Embed(const std::wstring& path, const std::wstring& name) {
    SmartPtr<YKxChangeRequest> request(
        new YKxCreateCntrItemRequest(path, 2, false, nullptr, false, true, name));
    return request->Execute(doc);
  }

  ScratchFolder scratch;
  YKxSceneDoc* doc = nullptr;
};

TEST_F(OleItemsTest, RequestEmbedsTheWholeFileBesideAnItemOfTheSameName) {
  // The length is given because the text holds a zero byte: 6 + 1 + 1 + 7 = 15. Built from the
  // literal alone, the string would end after the first 6 bytes.
  const std::string report("<html>\0\xff</html>", 15);
  scratch.Write("r/Report.html", report);
  const ZOxGUID guid{1, 2, 3, {4, 5, 6, 7, 8, 9, 10, 11}};
  YKxCreateCntrItemRequest kept(L"D:\\r\\Report.html", 2, true, &guid, false, true, L"Report.html");
  // GetGuid answers with a pointer, so a request made without a GUID can say so with null.
  EXPECT_EQ(*kept.GetGuid(), guid);
  EXPECT_TRUE(kept.GetFlagA() && !kept.GetFlagB() && kept.GetFlagC());
  EXPECT_EQ(YKxCreateCntrItemRequest(L"x", 2, false, nullptr, false, false, L"n").GetGuid(), nullptr);

  ASSERT_TRUE(Embed(L"D:\\r\\Report.html", L"Report.html").IsSuccess());
  // The name is not a key: the second run adds an equal entry instead of replacing the first.
  ASSERT_TRUE(Embed(L"D:\\r\\Report.html", L"Report.html").IsSuccess());
  const EmbeddedItem expected{L"Report.html", 2, Bytes(report.begin(), report.end()), L"D:\\r\\Report.html"};
  EXPECT_EQ(standin::EmbeddedItems(doc), (std::vector<EmbeddedItem>{expected, expected}));
  EXPECT_TRUE(standin::JournalHas(
      "Execute YKxCreateCntrItemRequest(path=D:\\r\\Report.html, type=2, name=Report.html)"));
  EXPECT_NE(HVxOleUtil::GetLinkEmbedFolder(doc), nullptr);
}

TEST_F(OleItemsTest, FileThatCannotBeReadFailsTheRequestAndAddsNothing) {
  scratch.Write("real.html", "x");
  scratch.MakeFolder("folder");
  // The link leads to a readable file, so its failure below shows that links themselves are
  // refused, not just broken ones.
  ASSERT_EQ(symlink(scratch.PathOf("real.html").c_str(), scratch.PathOf("link.html").c_str()), 0);
  scratch.Write("held.html", "x");
  ASSERT_TRUE(standin::HoldFileOpen(L"D:\\held.html"));
  struct Case {
    const wchar_t* path;
    const char* failNext;
    DWORD error;
  };
  // Whatever keeps the file from being read gives one and the same code. The last case names a
  // readable file and makes the request itself fail, which gives another.
  const Case cases[] = {
      {L"D:\\missing.html", nullptr, YKX_E_FILE_UNREADABLE},
      {L"D:\\folder", nullptr, YKX_E_FILE_UNREADABLE},
      {L"D:\\link.html", nullptr, YKX_E_FILE_UNREADABLE},
      {L"D:\\held.html", nullptr, YKX_E_FILE_UNREADABLE},
      {L"Q:\\unmapped.html", nullptr, YKX_E_FILE_UNREADABLE},
      {L"D:\\real.html", "YKxCreateCntrItemRequest", YKX_E_REQUEST_FAILED},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(standin::detail::Narrow(c.path));
    if (c.failNext) standin::FailNext(c.failNext);
    ZOxResult result = Embed(c.path, L"Report.html");
    EXPECT_EQ(result.GetErrorCode(), c.error);
    EXPECT_TRUE(standin::EmbeddedItems(doc).empty());
    // The folder must not appear either: a failure that left an empty one behind would be caught
    // here.
    EXPECT_EQ(HVxOleUtil::GetLinkEmbedFolder(doc), nullptr);
  }
}

TEST_F(OleItemsTest, RemoveTakesEveryEntryOfExactlyThatName) {
  // Three entries bear the exact name, two embedded and one linked. The other two differ by case
  // and by a trailing space, so a comparison that folded or trimmed would take too many.
  standin::AddEmbeddedItem(doc, L"Report.html", {1});
  standin::AddEmbeddedItem(doc, L"report.html", {2});
  standin::AddLinkedOleEntry(doc, L"Report.html");
  standin::AddEmbeddedItem(doc, L"Report.html ", {3});
  standin::AddEmbeddedItem(doc, L"Report.html", {4});

  standin::FailNext("HVxOleUtil::RemoveOleLinkEntry");
  EXPECT_EQ(HVxOleUtil::RemoveOleLinkEntry(doc, L"Report.html").GetErrorCode(), YKX_E_CALL_FAILED);
  // A failed removal takes nothing. Five entries were added, but the linked one is not among the
  // embedded items, hence 4.
  EXPECT_EQ(standin::EmbeddedItems(doc).size(), 4u);

  ASSERT_TRUE(HVxOleUtil::RemoveOleLinkEntry(doc, L"Report.html").IsSuccess());
  EXPECT_EQ(standin::EmbeddedItems(doc),
            (std::vector<EmbeddedItem>{{L"report.html", 2, {2}, L""}, {L"Report.html ", 2, {3}, L""}}));
  // Counted on the folder, because the list of embedded items would not show a linked entry that
  // stayed: 5 - 3 = 2.
  EXPECT_EQ(HVxOleUtil::GetLinkEmbedFolder(doc)->ChildCount(), 2u) << "the linked entry went too";
  EXPECT_TRUE(standin::JournalHas("RemoveOleLinkEntry Bolt.vhp Report.html"));

  // An absent name is no error, since there is simply nothing to take; a null document is one.
  EXPECT_TRUE(HVxOleUtil::RemoveOleLinkEntry(doc, L"Absent").IsSuccess());
  EXPECT_EQ(HVxOleUtil::RemoveOleLinkEntry(nullptr, L"Absent").GetErrorCode(), YKX_E_NO_DOCUMENT);
}

TEST_F(OleItemsTest, FolderOnlyWithEntriesAndLinkedEntryIsNotFixed) {
  EXPECT_EQ(HVxOleUtil::GetLinkEmbedFolder(nullptr), nullptr);
  EXPECT_EQ(HVxOleUtil::GetLinkEmbedFolder(doc), nullptr);

  standin::AddLinkedOleEntry(doc, L"Linked");
  PLxFolderEntry* folder = HVxOleUtil::GetLinkEmbedFolder(doc);
  ASSERT_NE(folder, nullptr);
  // With the count known to be 1, the null from the cast below means an entry of another type, not
  // a missing child.
  ASSERT_EQ(folder->ChildCount(), 1u);
  EXPECT_EQ(dynamic_cast<PLxFixedEntry*>(folder->Child(0)), nullptr);
  // An index past the end answers null.
  EXPECT_EQ(folder->Child(1), nullptr);
  EXPECT_TRUE(standin::EmbeddedItems(doc).empty());

  standin::AddEmbeddedItem(doc, L"Item");
  // The folder fetched earlier shows the new entry as its second child, so entries are appended to
  // the same folder object.
  auto* fixed = dynamic_cast<PLxFixedEntry*>(folder->Child(1));
  ASSERT_NE(fixed, nullptr);
  EXPECT_EQ(fixed->Name(PLxContext(PLxAbsPath())), L"Item");

  ASSERT_TRUE(HVxOleUtil::RemoveOleLinkEntry(doc, L"Linked").IsSuccess());
  ASSERT_TRUE(HVxOleUtil::RemoveOleLinkEntry(doc, L"Item").IsSuccess());
  // The folder is looked up anew, as the pointer held from before must not be used once the last
  // entry is gone.
  EXPECT_EQ(HVxOleUtil::GetLinkEmbedFolder(doc), nullptr) << "an emptied folder is gone";
}

}  // namespace
