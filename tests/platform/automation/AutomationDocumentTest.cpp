#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/automation/AutomationDocument.h"
#include "platform/com/CComPtr.h"
#include "platform/com/CComVariant.h"
#include "platform/standin/AutomationControls.h"
#include "platform/standin/ComControls.h"
#include "platform/standin/Controls.h"
#include "platform/standin/YkControls.h"

namespace {

// Compares the number of live COM objects around each test. CComPtr and CComVariant locals are
// gone before TearDown runs, so a reference that was not released shows up as a higher count.
class AutomationDocumentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    standin::Reset();
    // Counted after the reset, so that objects the reset itself releases do not enter the
    // baseline.
    objectsBefore = standin::LiveComObjects();
  }
  // Closing the documents releases their objects: nothing may stay alive.
  void TearDown() override {
    standin::Reset();
    EXPECT_EQ(standin::LiveComObjects(), objectsBefore);
  }

  long long objectsBefore = 0;
};

// The arguments go into DISPPARAMS as given. COM expects them last first, so this helper suits
// calls with at most one argument, which is what the tests here make.
HRESULT Get(IDispatch* object, DISPID member, CComVariant& out, std::vector<CComVariant> args = {},
            WORD flags = DISPATCH_PROPERTYGET) {
  DISPPARAMS params{args.data(), nullptr, static_cast<UINT>(args.size()), 0};
  return object->Invoke(member, IID_NULL, LOCALE_USER_DEFAULT, flags, &params, &out, nullptr, nullptr);
}

// The returned pointer takes its own reference before the local variant drops the one it got from
// Invoke. A failed get is recorded as a test failure and gives a null pointer.
CComPtr<IDispatch> Referenced(IDispatch* document) {
  CComVariant collection;
  EXPECT_EQ(Get(document, DISPID_Document_ReferencedDocuments, collection), S_OK);
  EXPECT_EQ(collection.vt, VT_DISPATCH);
  return collection.vt == VT_DISPATCH ? CComPtr<IDispatch>(collection.pdispVal) : CComPtr<IDispatch>();
}

// DISPID_VALUE is the collection's default member, and indexes start at 1.
HRESULT Item(IDispatch* collection, LONG index, CComVariant& out) {
  return Get(collection, DISPID_VALUE, out, {CComVariant(index)});
}

// Gives null when the object does not offer the interface, without failing the test. The document
// comes back as a plain pointer that needs no release, while the interface reference ends with the
// CComPtr.
YKxSceneDoc* InternalOf(IDispatch* object) {
  CComPtr<YKxInternalDocument> internal;
  if (FAILED(object->QueryInterface(uuidof<YKxInternalDocument>(), reinterpret_cast<void**>(&internal))))
    return nullptr;
  YKxSceneDoc* document = nullptr;
  EXPECT_EQ(internal->GetInternalDocument(&document), S_OK);
  return document;
}

TEST_F(AutomationDocumentTest, TypeAndFullFileNameByDocumentKind) {
  struct Case {
    const char* what;
    YKxSceneDoc* doc;
    LONG type;
    std::wstring path;
  };
  YKxSceneDoc* drawing = standin::NewSceneDoc(kYKxUnknownDocument, L"D:\\d\\Sheet.vhd");
  // A document of unknown kind reports type 0, as the third case shows; this call gives the
  // drawing a type of its own.
  standin::SetAutomationDocumentType(drawing, 0x3004);
  const Case cases[] = {
      {"part", standin::NewPartDoc(L"D:\\p\\Bolt.vhp"), 0x3002, L"D:\\p\\Bolt.vhp"},
      {"assembly", standin::NewAssemblyDoc(L"D:\\a\\Top.vha"), 0x3003, L"D:\\a\\Top.vha"},
      {"unknown kind", standin::NewSceneDoc(kYKxUnknownDocument, L"D:\\x\\Thing"), 0, L"D:\\x\\Thing"},
      {"type set by a test", drawing, 0x3004, L"D:\\d\\Sheet.vhd"},
      {"unsaved part", standin::NewPartDoc(), 0x3002, L""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // With false the caller gets no reference of its own, so the pointer is neither released nor
    // put into an owning pointer here.
    IDispatch* object = c.doc->GetIDispatch(false);
    ASSERT_NE(object, nullptr);
    CComVariant type, name;
    ASSERT_EQ(Get(object, DISPID_Document_Type, type), S_OK);
    EXPECT_EQ(type.vt, VT_I4);
    EXPECT_EQ(type.lVal, c.type);
    ASSERT_EQ(Get(object, DISPID_Document_FullFileName, name), S_OK);
    ASSERT_EQ(name.vt, VT_BSTR);
    EXPECT_NE(name.bstrVal, nullptr) << "an empty path is an empty text, not none";
    // Built from the stored length rather than up to a NUL, so the unsaved part's path compares as
    // zero characters.
    EXPECT_EQ(std::wstring(name.bstrVal, SysStringLen(name.bstrVal)), c.path);
    EXPECT_EQ(InternalOf(object), c.doc);
  }
}

TEST_F(AutomationDocumentTest, OneObjectPerDocumentCountedOnlyWhenAsked) {
  YKxSceneDoc* doc = standin::NewPartDoc(L"D:\\p\\Bolt.vhp");
  IDispatch* plain = doc->GetIDispatch(false);
  IDispatch* counted = doc->GetIDispatch(true);
  EXPECT_EQ(plain, counted);
  // The count is 2 before this release: the document's reference and the one from the call with
  // true. A result of 1 therefore also shows that the call with false added none.
  EXPECT_EQ(counted->Release(), 1u) << "only the document's own reference is left";

  CComPtr<YKxAutomationDocument> document;
  ASSERT_EQ(plain->QueryInterface(uuidof<YKxAutomationDocument>(), reinterpret_cast<void**>(&document)),
            S_OK);
  // The document interface has to be the same object as the plain IDispatch, not a second wrapper
  // around the document.
  EXPECT_EQ(static_cast<IDispatch*>(document.p), plain);

  CComVariant out;
  // A known property called the wrong way gives the same error as an unknown id. Only a known
  // member called the right way gets as far as the argument count.
  EXPECT_EQ(Get(plain, DISPID_Document_Type, out, {}, DISPATCH_PROPERTYPUT), DISP_E_MEMBERNOTFOUND);
  EXPECT_EQ(Get(plain, 0x03000299, out), DISP_E_MEMBERNOTFOUND);
  EXPECT_EQ(Get(plain, DISPID_Document_Type, out, {CComVariant(1)}), DISP_E_BADPARAMCOUNT);
}

TEST_F(AutomationDocumentTest, ReferencedDocumentsInOrderWithCyclesAndBadIndex) {
  YKxSceneDoc* p = standin::NewAssemblyDoc(L"D:\\a\\P.vha");
  YKxSceneDoc* q = standin::NewPartDoc(L"D:\\a\\Q.vhp");
  YKxSceneDoc* r = standin::NewAssemblyDoc(L"D:\\a\\R.vha");
  standin::SetReferencedDocuments(p, {q, r});
  standin::SetReferencedDocuments(r, {p, r});  // back to its parent, and itself

  CComPtr<IDispatch> ofP = Referenced(p->GetIDispatch(false));
  CComVariant count;
  ASSERT_EQ(Get(ofP, DISPID_Documents_Count, count), S_OK);
  EXPECT_EQ(count.vt, VT_I4);
  // Only direct references count: R refers back to P and to itself, yet P's collection holds just
  // Q and R. That is why the cycle does not matter.
  EXPECT_EQ(count.lVal, 2);

  struct Case {
    IDispatch* collection;
    LONG index;
    HRESULT hr;
    YKxSceneDoc* doc;
  };
  CComPtr<IDispatch> ofR = Referenced(r->GetIDispatch(false));
  CComPtr<IDispatch> ofQ = Referenced(q->GetIDispatch(false));
  // With two documents, indexes 1 and 2 are valid and 0, 3 and -1 are refused. Q refers to
  // nothing, so even index 1 fails there.
  const Case cases[] = {
      {ofP, 1, S_OK, q},
      {ofP, 2, S_OK, r},
      {ofP, 0, DISP_E_BADINDEX, nullptr},
      {ofP, 3, DISP_E_BADINDEX, nullptr},
      {ofP, -1, DISP_E_BADINDEX, nullptr},
      {ofR, 1, S_OK, p},
      {ofR, 2, S_OK, r},
      {ofQ, 1, DISP_E_BADINDEX, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    CComVariant item;
    ASSERT_EQ(Item(c.collection, c.index, item), c.hr);
    if (!c.doc) continue;
    ASSERT_EQ(item.vt, VT_DISPATCH);
    // An item is the referenced document's one automation object, so comparing the pointers is
    // enough.
    EXPECT_EQ(item.pdispVal, c.doc->GetIDispatch(false));
    EXPECT_EQ(InternalOf(item.pdispVal), c.doc);
  }

  standin::SetReferencedDocuments(p, {r});
  CComPtr<IDispatch> again = Referenced(p->GetIDispatch(false));
  // Comparing addresses means something because ofP is still held; a released collection's memory
  // could be used again for the new one.
  EXPECT_NE(again.p, ofP.p) << "each get gives a new collection";
  CComVariant newCount, oldCount;
  ASSERT_EQ(Get(again, DISPID_Documents_Count, newCount), S_OK);
  ASSERT_EQ(Get(ofP, DISPID_Documents_Count, oldCount), S_OK);
  EXPECT_EQ(newCount.lVal, 1);
  EXPECT_EQ(oldCount.lVal, 2) << "a collection keeps the documents it was made with";
}

TEST_F(AutomationDocumentTest, FailingMemberFailsOnlyThatMemberOnEveryCall) {
  const DISPID members[] = {DISPID_Document_Type, DISPID_Document_FullFileName,
                            DISPID_Document_ReferencedDocuments, DISPID_Documents_Count, DISPID_VALUE};
  // Each round uses new documents, so a failure set for one member does not carry over into the
  // next round.
  for (DISPID failing : members) {
    SCOPED_TRACE(failing);
    YKxSceneDoc* doc = standin::NewAssemblyDoc(L"D:\\a\\Top.vha");
    YKxSceneDoc* child = standin::NewPartDoc(L"D:\\a\\Child.vhp");
    standin::SetReferencedDocuments(doc, {child});
    IDispatch* object = doc->GetIDispatch(false);
    // Taken before the failure is set, because getting the collection would itself fail in the
    // round for ReferencedDocuments, and Count and Item could then not be tried.
    CComPtr<IDispatch> madeBefore = Referenced(object);
    standin::FailAutomationMember(doc, failing);

    // The second pass shows that the failure stays in force after it has been reported once.
    for (int call = 0; call < 2; ++call) {
      for (DISPID member :
           {DISPID_Document_Type, DISPID_Document_FullFileName, DISPID_Document_ReferencedDocuments}) {
        CComVariant out;
        // With FullFileName failing, for instance, Type and ReferencedDocuments still give S_OK
        // and only FullFileName gives E_FAIL, in both passes.
        EXPECT_EQ(Get(object, member, out), member == failing ? E_FAIL : S_OK) << member;
      }
      CComVariant count, item;
      EXPECT_EQ(Get(madeBefore, DISPID_Documents_Count, count),
                failing == DISPID_Documents_Count ? E_FAIL : S_OK);
      EXPECT_EQ(Item(madeBefore, 1, item), failing == DISPID_VALUE ? E_FAIL : S_OK);
    }
    CComVariant childCount;
    // The failure belongs to one document's members, not to the member id in general, so the
    // child's count still works.
    EXPECT_EQ(Get(Referenced(child->GetIDispatch(false)), DISPID_Documents_Count, childCount), S_OK)
        << "another document's collection is not touched";
  }
}

TEST_F(AutomationDocumentTest, AvailabilityAndInternalDocumentInterface) {
  YKxSceneDoc* doc = standin::NewPartDoc(L"D:\\p\\Bolt.vhp");
  standin::SetAutomationDocumentAvailable(doc, false);
  // Neither form of the call gives an object while it is unavailable, and making it available
  // again brings one back.
  EXPECT_EQ(doc->GetIDispatch(false), nullptr);
  EXPECT_EQ(doc->GetIDispatch(true), nullptr);
  standin::SetAutomationDocumentAvailable(doc, true);
  IDispatch* object = doc->GetIDispatch(false);
  ASSERT_NE(object, nullptr);

  YKxSceneDoc* unavailable = standin::NewPartDoc(L"D:\\p\\Gone.vhp");
  standin::SetAutomationDocumentAvailable(unavailable, false);
  standin::SetReferencedDocuments(doc, {unavailable});
  CComVariant item;
  // Making the collection succeeds even so; the missing object is noticed only when the item is
  // asked for.
  EXPECT_EQ(Item(Referenced(object), 1, item), E_FAIL)
      << "a referenced document without an automation object";

  struct Case {
    standin::InternalDocumentInterface state;
    HRESULT query;
    HRESULT get;
    YKxSceneDoc* document;
  };
  // In the first case the query already fails, so its third value is not used.
  const Case cases[] = {
      {standin::InternalDocumentInterface::Missing, E_NOINTERFACE, S_OK, nullptr},
      {standin::InternalDocumentInterface::Failing, S_OK, E_FAIL, nullptr},
      {standin::InternalDocumentInterface::Present, S_OK, S_OK, doc},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.state));
    standin::SetInternalDocumentInterface(doc, c.state);
    // Starts as a non-null value that is not used as a pointer, so that a null afterwards proves
    // the failed query wrote to it.
    YKxInternalDocument* internal = reinterpret_cast<YKxInternalDocument*>(0x1);
    ASSERT_EQ(object->QueryInterface(uuidof<YKxInternalDocument>(), reinterpret_cast<void**>(&internal)),
              c.query);
    if (FAILED(c.query)) {
      EXPECT_EQ(internal, nullptr);
      // A failed query hands out no reference, so there is nothing to release.
      continue;
    }
    // Starts non-null, so that the null expected from the failing call shows that the call cleared
    // it.
    YKxSceneDoc* got = doc;
    EXPECT_EQ(internal->GetInternalDocument(&got), c.get);
    EXPECT_EQ(got, c.document);
    // This is a plain pointer, so the reference from QueryInterface is given back by hand;
    // otherwise the count in TearDown would be off.
    internal->Release();
  }
}

TEST_F(AutomationDocumentTest, ObjectOutlivingItsDocumentFailsAndNeverDangles) {
  YKxSceneDoc* doc = standin::NewAssemblyDoc(L"D:\\a\\Top.vha");
  YKxSceneDoc* child = standin::NewPartDoc(L"D:\\a\\Child.vhp");
  YKxSceneDoc* other = standin::NewAssemblyDoc(L"D:\\a\\Other.vha");
  standin::SetReferencedDocuments(doc, {child});
  standin::SetReferencedDocuments(other, {doc});

  // GetIDispatch(false) adds no reference, so the owning pointer is what keeps the object alive
  // once the document closes and drops its own.
  CComPtr<IDispatch> held(doc->GetIDispatch(false));
  CComPtr<IDispatch> itsCollection = Referenced(held);
  CComPtr<IDispatch> pointingAtIt = Referenced(other->GetIDispatch(false));
  CComPtr<YKxInternalDocument> internal;
  ASSERT_EQ(held->QueryInterface(uuidof<YKxInternalDocument>(), reinterpret_cast<void**>(&internal)), S_OK);

  // From here on doc is only a stale address. The calls below go through the held COM objects,
  // which have to report the loss instead of reaching for the document.
  ASSERT_TRUE(standin::CloseDocument(doc));
  for (DISPID member :
       {DISPID_Document_Type, DISPID_Document_FullFileName, DISPID_Document_ReferencedDocuments}) {
    CComVariant out;
    EXPECT_EQ(Get(held, member, out), E_UNEXPECTED) << member;
  }
  YKxSceneDoc* got = child;
  EXPECT_EQ(internal->GetInternalDocument(&got), E_UNEXPECTED);
  EXPECT_EQ(got, nullptr);
  CComVariant count, item;
  // This collection belongs to the closed document, so both its members fail although the child it
  // lists is still open.
  EXPECT_EQ(Get(itsCollection, DISPID_Documents_Count, count), E_UNEXPECTED);
  EXPECT_EQ(Item(itsCollection, 1, item), E_UNEXPECTED);
  EXPECT_EQ(Item(pointingAtIt, 1, item), E_UNEXPECTED) << "the referenced document is gone";
  // This collection belongs to a document that is still open: it keeps its one entry and can count
  // it, but cannot give an object for it.
  EXPECT_EQ(Get(pointingAtIt, DISPID_Documents_Count, count), S_OK);
  EXPECT_EQ(count.lVal, 1);
}

}  // namespace
