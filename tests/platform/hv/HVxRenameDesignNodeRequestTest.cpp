/*
 * Runs a rename request and a visibility request on one node of a part document, and checks the
 * outcome, the node's state and the journal. The fixture makes the document and the node; a helper
 * executes each request and reduces its result to success or failure. Failures are armed by name
 * just before the run they are meant for.
 */
#include "platform/hv/HVxRenameDesignNodeRequest.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/standin/Controls.h"
#include "platform/standin/KnControls.h"
#include "platform/standin/YkControls.h"
#include "platform/yk/HJxAppearanceRequests.h"
#include "platform/yk/KYxPartDoc.h"
#include "platform/yk/SmartPtr.h"

namespace {

class NodeRequestsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    standin::Reset();
    doc = standin::NewPartDoc();
    node = standin::AddNode(doc->GetPart()->GetFragment(), 7, L"Sketch1");
  }
  void TearDown() override { standin::Reset(); }

  // Takes over a newly made request, so callers can pass a bare new expression. The request is not
  // to be used after the call.
  template <class Request>
  static bool Run(Request* request, YKxSceneDoc* document) {
    SmartPtr<Request> held(request);
    return held->Execute(document).IsSuccess();
  }

  KYxPartDoc* doc = nullptr;
  KNxNode* node = nullptr;
};

TEST_F(NodeRequestsTest, RenameTakesTheNameOrFailsWithoutChange) {
  struct Case {
    const char* title;
    const char* failure;  // asked to fail first; null: none
    bool gone;
    bool succeeds;
    const wchar_t* nameAfter;
  };
  const Case cases[] = {
      {"renamed", nullptr, false, true, L"Path"},
      {"the node refuses", "KNxNode::SetNodeName", false, false, L"Sketch1"},
      {"the request fails", "HVxRenameDesignNodeRequest", false, false, L"Sketch1"},
      {"the node is gone", nullptr, true, false, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    // Called by hand because earlier cases rename or delete the node: each case needs a fresh
    // document and node, made before the handle is taken.
    SetUp();
    NHeRef<KNxNode> target(node);
    // The handle already exists here, so the request meets a handle whose node has since been
    // deleted.
    if (c.gone) doc->GetSegment()->Delete(node);
    if (c.failure) standin::FailNext(c.failure);
    EXPECT_EQ(Run(new HVxRenameDesignNodeRequest(target, L"Path"), doc), c.succeeds);
    // Null stands for a deleted node, whose bare pointer must not be read.
    if (c.nameAfter) {
      EXPECT_EQ(node->GetName(), c.nameAfter);
    }
    // The request is journalled even when the node refuses the name or is gone. Only a failure
    // armed on the request itself keeps it out.
    EXPECT_EQ(standin::JournalHas("Execute HVxRenameDesignNodeRequest(name=Path)"),
              c.failure == nullptr || std::string(c.failure) != "HVxRenameDesignNodeRequest");
  }
}

TEST_F(NodeRequestsTest, AssemblyVisibilityOfAPathedObject) {
  EXPECT_TRUE(Run(new HJxVisibilityRequest(HJxPathedObject(NHeRef<NHeIDed>(node)), false, true, false), doc));
  EXPECT_FALSE(node->IsVisible());
  EXPECT_TRUE(standin::JournalHas("Execute HJxVisibilityRequest(object, visible=0, 1, 0)"));
  // Hidden first and then shown, so both calls have to change the node to pass.
  EXPECT_TRUE(Run(new HJxVisibilityRequest(HJxPathedObject(NHeRef<NHeIDed>(node)), true, true, false), doc));
  EXPECT_TRUE(node->IsVisible());
  EXPECT_FALSE(Run(new HJxVisibilityRequest(HJxPathedObject(), false, true, false), doc));
}

}  // namespace
