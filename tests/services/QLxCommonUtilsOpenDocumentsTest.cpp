/*
 * Checks the search for an open document at the path an import would write to. Each test sets
 * options that decide the destination, opens documents under chosen paths, and looks at the return
 * value, the document handed back and the activations recorded by the context. Options and
 * documents have to be in place before IsFileAlreadyOpen is called.
 */
#include <gtest/gtest.h>

#include "document/QLxVrnUtils.h"
#include "platform/standin/YkControls.h"
#include "services/QLxCommonUtils.h"
#include "services/QLxKJxClientContext.h"
#include "support/AttachedModule.h"
#include "support/TestOptionsManager.h"

namespace {

// Keeps the activated documents in order, so a test can tell one activation from none or from two.
struct CountingContext : QLxKJxClientContext {
  void ActivateDocument(YKxSceneDoc* document) override { activated.push_back(document); }
  std::vector<YKxSceneDoc*> activated;
};

using OpenDocuments = AttachedModule;

TEST_F(OpenDocuments, NoDocumentIsFoundForAnImportIntoAnOpenDocument) {
  TestOptionsManager options(true);
  options.AddOptionEnvFilter(eQLxOptions::InsertImport);
  options.SetOptionEnvValue(eQLxOptions::InsertImport, QLxOptionsValue(true));
  standin::NewPartDoc(L"D:\\Out\\gear.vhp");
  // The pointer is not followed here; the test shows that the call writes null over it.
  YKxSceneDoc* found = reinterpret_cast<YKxSceneDoc*>(&options);  // anything but null
  CountingContext context;
  EXPECT_FALSE(QLxCommonUtils::IsFileAlreadyOpen(L"D:\\In\\gear.stp", &options, true, &context, &found));
  EXPECT_EQ(found, nullptr);
  EXPECT_TRUE(context.activated.empty());
}

// A document open under the destination path is the answer; it is brought to
// the front when it has a view and the import does not place a component.
TEST_F(OpenDocuments, AnOpenDestinationDocumentIsReturnedAndActivated) {
  struct Case {
    const char* name;
    bool hasView, placeComponent, withContext;
    bool activated;
  };
  const Case cases[] = {
      {"shown document", true, false, true, true},
      {"document without a view", false, false, true, false},
      {"placing a component", true, true, true, false},
      {"no context to activate with", true, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Documents of the previous case must be gone, or two would be open as D:\Out\gear.vhp.
    standin::Reset();
    TestOptionsManager options(true);
    options.AddOptionFilter(eQLxOptions::ComponentDestFolder);
    options.SetOptionValue(eQLxOptions::ComponentDestFolder, QLxOptionsValue(L"D:\\Out\\"));
    options.AddOptionEnvFilter(eQLxOptions::PlaceComponent);
    options.SetOptionEnvValue(eQLxOptions::PlaceComponent, QLxOptionsValue(c.placeComponent));
    standin::NewPartDoc(L"D:\\Out\\bolt.vhp");
    YKxSceneDoc* doc = standin::NewPartDoc(L"D:\\Out\\gear.vhp");
    standin::SetHasView(doc, c.hasView);
    YKxSceneDoc* found = nullptr;
    CountingContext context;
    EXPECT_TRUE(QLxCommonUtils::IsFileAlreadyOpen(L"D:\\In\\gear.stp", &options, false,
                                                  c.withContext ? &context : nullptr, &found));
    EXPECT_EQ(found, doc);
    EXPECT_EQ(context.activated, c.activated ? std::vector<YKxSceneDoc*>{doc} : std::vector<YKxSceneDoc*>{});
  }
}

TEST_F(OpenDocuments, NoDocumentOpenUnderTheDestinationPath) {
  TestOptionsManager options(true);
  options.AddOptionFilter(eQLxOptions::ComponentDestFolder);
  options.SetOptionValue(eQLxOptions::ComponentDestFolder, QLxOptionsValue(L"D:\\Out\\"));
  YKxSceneDoc* elsewhere = standin::NewPartDoc(L"D:\\Other\\gear.vhp");
  standin::SetHasView(elsewhere, true);
  // Starts as the document with the same name in another folder, so null afterwards proves both
  // that the folder counts and that the old value is cleared.
  YKxSceneDoc* found = elsewhere;
  CountingContext context;
  EXPECT_FALSE(QLxCommonUtils::IsFileAlreadyOpen(L"D:\\In\\gear.stp", &options, true, &context, &found));
  EXPECT_EQ(found, nullptr);
  EXPECT_TRUE(context.activated.empty());
  // Null options, context and result pointer are accepted together and give false.
  EXPECT_FALSE(QLxCommonUtils::IsFileAlreadyOpen(L"D:\\In\\gear.stp", nullptr, false, nullptr, nullptr));
}

}  // namespace
