/*
 * Checks how documents, paths and component instances are turned into file paths and names. Each
 * test builds its objects through standin calls, passes them to static QLxCommonUtils functions
 * and compares the strings that come back. The platform state is shared, so the fixture resets it
 * before and after a test. AssociativeImport adds a chain from document to representation to
 * collector to imported path, and its second test cuts one link at a time to see the answer become
 * empty.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/standin/Controls.h"
#include "platform/standin/KnControls.h"
#include "platform/standin/YkControls.h"
#include "platform/standin/ZoxControls.h"
#include "services/QLxCommonUtils.h"

namespace {

// The library "Bolts" stands for D:\Libraries\Bolts.
class DocumentPaths : public ::testing::Test {
 protected:
  void SetUp() override {
    standin::Reset();
    standin::MapLibrary(L"Bolts", L"D:\\Libraries\\Bolts");
  }
  void TearDown() override { standin::Reset(); }
};

TEST_F(DocumentPaths, PhysicalPathsOfPathsAndDocuments) {
  EXPECT_EQ(QLxCommonUtils::GetDocFilePath(std::wstring(L"D:\\a.vhp")), L"D:\\a.vhp");
  EXPECT_EQ(QLxCommonUtils::GetDocFilePath(std::wstring(L"lib://Bolts/M6.vhp")), L"D:\\Libraries\\Bolts\\M6.vhp");
  EXPECT_EQ(QLxCommonUtils::GetDocFilePath(std::wstring(L"lib://Nuts/M6.vhp")), L"");

  KYxPartDoc* plain = standin::NewPartDoc(L"D:\\Parts\\Bolt.vhp");
  KYxPartDoc* inLibrary = standin::NewPartDoc(L"lib://Bolts/M8.vhp");
  // The representation's path wins over the document's own, for path and name alike: Shown.vhp is
  // reported as E:\Store\Real.vhp. With an empty representation path, as for Nut.vhp, the
  // document's path is used again.
  KYxPartDoc* withRep = standin::NewPartDoc(L"D:\\Parts\\Shown.vhp");
  standin::AttachFileRep(withRep, L"E:\\Store\\Real.vhp");
  KYxPartDoc* emptyRep = standin::NewPartDoc(L"D:\\Parts\\Nut.vhp");
  standin::AttachFileRep(emptyRep, L"");
  KYxPartDoc* unsaved = standin::NewPartDoc();
  standin::AttachFileRep(unsaved, L"E:\\Store\\Kept.vhp");
  struct Case {
    const YKxSceneDoc* doc;
    const wchar_t* filePath;
    const wchar_t* fileName;
  } cases[] = {
      {nullptr, L"", L""},
      {plain, L"D:\\Parts\\Bolt.vhp", L"Bolt.vhp"},
      {inLibrary, L"D:\\Libraries\\Bolts\\M8.vhp", L"M8.vhp"},
      {withRep, L"E:\\Store\\Real.vhp", L"Real.vhp"},
      {emptyRep, L"D:\\Parts\\Nut.vhp", L"Nut.vhp"},
      {unsaved, L"E:\\Store\\Kept.vhp", L""},  // no name without a path name of its own
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
    EXPECT_EQ(QLxCommonUtils::GetDocFilePath(c.doc), c.filePath);
    EXPECT_EQ(QLxCommonUtils::GetDocFileName(c.doc), c.fileName);
  }
}

TEST_F(DocumentPaths, SourceFileOfAComponentInstance) {
  KYxPartDoc* doc = standin::NewPartDoc(L"D:\\Asm\\Top.vha");
  NHeSegment* segment = doc->GetSegment();
  KDWxRep* physical = standin::NewFileRep(segment, L"D:\\In\\Bolt.stp", L"D:\\In\\Bolt.stp");
  KDWxRep* library = standin::NewFileRep(segment, L"lib://Bolts/M6/Bolt.vhp", L"lib://Bolts/M6/Bolt.vhp");
  struct Case {
    KNxComponentInstance* instance;
    bool found;
    const wchar_t* path;
  } cases[] = {
      {standin::NewComponentInstance(segment, physical), true, L"D:\\In\\Bolt.stp"},
      {standin::NewComponentInstance(segment, library), true, L"Bolt.vhp"},
      {standin::NewComponentInstance(segment, nullptr), false, L"(unchanged)"},
      {standin::NewComponentInstanceWithoutFile(segment), false, L"(unchanged)"},
      {nullptr, false, L"(unchanged)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
    std::wstring path = L"(unchanged)";
    EXPECT_EQ(QLxCommonUtils::GetSourceFilePath(c.instance, path), c.found);
    EXPECT_EQ(path, c.path);
  }
}

// A document opened from the library, with its representation, component and
// the collector that records where the component was imported from.
class AssociativeImport : public DocumentPaths {
 protected:
  // The base set-up has to run first, since it resets the platform and maps Bolts. The rest
  // follows the order of dependence: the representation needs the document, and the collector
  // needs the representation.
  void SetUp() override {
    DocumentPaths::SetUp();
    doc = standin::NewPartDoc(L"lib://Bolts/M6.vhp");
    standin::SetPathKind(doc, 1);
    rep = standin::AttachFileRep(doc, L"lib://Bolts/M6.vhp");
    component = standin::NewDocComponent(doc);
    collector = standin::NewAssociativeCollector(rep);
    standin::SetImportedComponentFilePath(collector, component, L"D:\\In\\M6.stp");
  }

 public:  // read by the link breakers below
  KYxPartDoc* doc = nullptr;
  KDWxRep* rep = nullptr;
  KNxComponent* component = nullptr;
  KNxAssociativeCollector* collector = nullptr;
};

TEST_F(AssociativeImport, GivesTheImportedFileWhenEveryLinkIsThere) {
  EXPECT_EQ(QLxCommonUtils::GetAssociativeImportedComponentFilePath(doc), L"D:\\In\\M6.stp");
  EXPECT_EQ(QLxCommonUtils::GetAssociativeImportedComponentFilePath(rep), L"D:\\In\\M6.stp");
  // The casts pick an overload; a bare nullptr would fit both pointer types and not compile.
  EXPECT_EQ(QLxCommonUtils::GetAssociativeImportedComponentFilePath(static_cast<YKxSceneDoc*>(nullptr)), L"");
  EXPECT_EQ(QLxCommonUtils::GetAssociativeImportedComponentFilePath(static_cast<KDWxRep*>(nullptr)), L"");
}

TEST_F(AssociativeImport, AnyMissingLinkGivesNothing) {
  using Breaker = void (*)(AssociativeImport&);
  // The lambdas capture nothing, which lets them convert to plain function pointers; they reach
  // the fixture through their argument.
  const Breaker breakers[] = {
      [](AssociativeImport& t) { standin::SetPathKind(t.doc, 0); },
      [](AssociativeImport& t) { standin::SetFileRep(t.doc, nullptr); },
      [](AssociativeImport& t) {  // a representation whose file is not loaded
        KDWxRep* unloaded = standin::NewFileRep(t.doc->GetSegment(), L"lib://Bolts/M6.vhp", L"lib://Bolts/M6.vhp");
        // The collector is attached here as well, so that a missing collector cannot be the cause
        // of the empty result.
        standin::SetAssociativeCollector(unloaded, t.collector);
        standin::SetFileRep(t.doc, unloaded);
      },
      [](AssociativeImport& t) {  // a representation with a physical path
        KDWxRep* physical = standin::NewFileRep(t.doc->GetSegment(), L"D:\\M6.vhp", L"D:\\M6.vhp", t.doc);
        standin::SetAssociativeCollector(physical, t.collector);
        standin::SetFileRep(t.doc, physical);
      },
      [](AssociativeImport& t) { t.doc->GetSegment()->Delete(t.component); },
      [](AssociativeImport& t) { standin::SetAssociativeCollector(t.rep, nullptr); },
      // a component the collector did not import
      [](AssociativeImport& t) { standin::NewDocComponent(t.doc); },
  };
  for (Breaker breakLink : breakers) {
    SCOPED_TRACE(testing::Message() << "breaker " << (&breakLink - breakers));
    // Each breaker needs the whole chain again, since the one before it has damaged it. The
    // assertion after the rebuild proves that the path was found until this breaker ran.
    TearDown();
    SetUp();
    ASSERT_EQ(QLxCommonUtils::GetAssociativeImportedComponentFilePath(doc), L"D:\\In\\M6.stp");
    breakLink(*this);
    EXPECT_EQ(QLxCommonUtils::GetAssociativeImportedComponentFilePath(doc), L"");
  }
}

}  // namespace
