#include <gtest/gtest.h>

#include "document/QLxVrnUtils.h"
#include "platform/standin/HostControls.h"
#include "services/QLxCommonUtils.h"
#include "services/QLxKJxClientContext.h"
#include "support/AttachedModule.h"
#include "services/TestOptionsManager.h"

namespace {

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
  YKxSceneDoc* found = reinterpret_cast<YKxSceneDoc*>(&options);  // anything but null
  CountingContext context;
  EXPECT_FALSE(QLxCommonUtils::IsFileAlreadyOpen(L"D:\\In\\gear.stp", &options, true, &context, &found));
  EXPECT_EQ(found, nullptr);
  EXPECT_TRUE(context.activated.empty());
}

// The open-document test walks the host's document templates, which the host
// stand-in does not have yet: until it does, no open document is ever found, and
// the caller's name is still cut to its file-name part.
TEST_F(OpenDocuments, UntilTheDocumentManagerExistsNoOpenDocumentIsFound) {
  TestOptionsManager options(true);
  YKxSceneDoc* doc = standin::NewPartDoc(L"D:\\Out\\gear.vhp");
  standin::SetHasView(doc, true);
  YKxSceneDoc* found = doc;
  CountingContext context;
  EXPECT_FALSE(QLxCommonUtils::IsFileAlreadyOpen(L"D:\\In\\gear.stp", &options, true, &context, &found));
  EXPECT_EQ(found, nullptr);
  EXPECT_FALSE(QLxCommonUtils::IsFileAlreadyOpen(L"D:\\In\\gear.stp", nullptr, false, nullptr, nullptr));

  CString name = L"X:\\a\\b\\Part1";
  EXPECT_EQ(QLxVrnUtils::IsOpenInDocument(&options, name, false, false), nullptr);
  EXPECT_EQ(name, L"Part1");
}

}  // namespace
