#include <gtest/gtest.h>

#include "document/VrnDocumentFixture.h"
#include "platform/mfc/CString.h"
#include "platform/standin/YkControls.h"
#include "support/TestOptionsManager.h"

namespace {

class OpenInDocument : public VrnDocumentFixture {
 protected:
  void SetUp() override {
    VrnDocumentFixture::SetUp();
    for (eQLxOptions id : {eQLxOptions::ComponentDestFolder, eQLxOptions::AssemDestFolder, eQLxOptions::ImportKELB,
                           eQLxOptions::SaveInSubFolder})
      options.AddOptionFilter(id);
    options.SetOptionValue(eQLxOptions::ComponentDestFolder, QLxOptionsValue(L"D:\\Out\\"));
    options.SetOptionValue(eQLxOptions::AssemDestFolder, QLxOptionsValue(L"D:\\Asm\\"));
  }
  TestOptionsManager options{true};
};

TEST_F(OpenInDocument, FindsTheDestinationDocumentByImportKind) {
  // Open before the search, in this order; paths compare ignoring case.
  KYxPartDoc* part = standin::NewPartDoc(L"d:\\out\\PART1.VHP");
  HJxAssmDoc* assembly = standin::NewAssemblyDoc(L"D:\\Asm\\Part1.vha");
  HJxAssmDoc* inSubFolder = standin::NewAssemblyDoc(L"D:\\Asm\\Part1\\Part1.vha");
  // Gear is open only as a part, so it shows both the fallback to the part path and an assembly
  // search that finds nothing.
  KYxPartDoc* gear = standin::NewPartDoc(L"D:\\Out\\Gear.vhp");
  // D:\Flat without a closing backslash, joined with Part1, gives exactly this path.
  KYxPartDoc* flat = standin::NewPartDoc(L"D:\\FlatPart1.vhp");

  struct Case {
    const char* name;
    const wchar_t* fileName;
    bool assembly, importKelb, both, subFolder;
    const wchar_t* componentFolder;  // null: D:\Out\ as set up
    YKxSceneDoc* expected;
  };
  // The four flags stand in the order assembly, importKelb, both, subFolder.
  const Case cases[] = {
      {"part import: <ComponentDestFolder>Part1.vhp", L"X:\\a\\b\\Part1", false, false, false, false, nullptr, part},
      {"assembly import: <AssemDestFolder>Part1.vha", L"X:\\a\\b\\Part1", true, false, false, false, nullptr,
       assembly},
      {"assembly with ImportKELB checks only the part path", L"X:\\a\\b\\Part1", true, true, false, false, nullptr,
       part},
      {"sub folder: <AssemDestFolder>Part1\\Part1.vha", L"X:\\a\\b\\Part1", true, false, false, true, nullptr,
       inSubFolder},
      {"both: the assembly path first", L"X:\\a\\b\\Part1", false, false, true, false, nullptr, assembly},
      {"both: the part path when no assembly matches", L"X:\\a\\b\\Gear", false, false, true, false, nullptr, gear},
      {"assembly import never checks the part path", L"X:\\a\\b\\Gear", true, false, false, false, nullptr, nullptr},
      {"no separator is added after the folder", L"Part1", false, false, false, false, L"D:\\Flat", flat},
      {"nothing open under that name", L"X:\\a\\b\\Nut", false, false, true, false, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The options outlive an iteration, so every case writes all three that vary; otherwise
    // D:\Flat would carry over into the case after it.
    options.SetOptionValue(eQLxOptions::ImportKELB, QLxOptionsValue(c.importKelb));
    options.SetOptionValue(eQLxOptions::SaveInSubFolder, QLxOptionsValue(c.subFolder));
    options.SetOptionValue(eQLxOptions::ComponentDestFolder,
                           QLxOptionsValue(c.componentFolder ? c.componentFolder : L"D:\\Out\\"));
    CString name = c.fileName;
    EXPECT_EQ(QLxVrnUtils::IsOpenInDocument(&options, name, c.assembly, c.both), c.expected);
    CString expectedName = c.fileName;
    // For X:\a\b\Part1 the last backslash is at index 6, so Mid(7) gives Part1. Without a
    // backslash ReverseFind gives -1, and Mid(0) keeps the whole name.
    expectedName = expectedName.Mid(expectedName.ReverseFind(L'\\') + 1);
    EXPECT_EQ(name, expectedName) << "the caller's name becomes its file-name part";
  }
}

TEST_F(OpenInDocument, SkipsLevelOfDetailDocuments) {
  KYxPartDoc* levelOfDetail = standin::NewPartDoc(L"D:\\Out\\Bolt.vhp");
  standin::SetDocSubType(levelOfDetail, kYKxLevelOfDetailDocument);
  CString name = L"Bolt";
  EXPECT_EQ(QLxVrnUtils::IsOpenInDocument(&options, name, false, false), nullptr);

  // Both documents now share one path, so the search has to step past the first match instead of
  // giving up there. The name can be reused because Bolt has no folder part to lose.
  KYxPartDoc* plain = standin::NewPartDoc(L"D:\\Out\\Bolt.vhp");
  EXPECT_EQ(QLxVrnUtils::IsOpenInDocument(&options, name, false, false), plain) << "the search goes on";
}

TEST_F(OpenInDocument, WithoutOptionsEveryOptionReadsOffOrEmpty) {
  standin::NewPartDoc(L"D:\\Out\\Part1.vhp");
  KYxPartDoc* bare = standin::NewPartDoc(L"Part1.vhp");
  CString name = L"X:\\a\\b\\Part1";
  EXPECT_EQ(QLxVrnUtils::IsOpenInDocument(nullptr, name, false, false), bare);
  EXPECT_EQ(name, L"Part1");
}

}  // namespace
