/*
 * Checks the life of a change request: validation, the three execution steps, journal entries,
 * error codes and release. StepRequest writes each step it runs into a list owned by the fixture
 * and fails where its script says so, which lets a test compare the exact sequence. Execute runs
 * pre, body and post without validating, while ProcessChangeRequest on a document validates first.
 * Failures armed by name with FailNext stop a request before its steps run.
 */
#include "platform/yk/YKxChangeRequest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/standin/Controls.h"
#include "platform/standin/FailurePoint.h"
#include "platform/standin/YkControls.h"
#include "platform/standin/ZoxControls.h"
#include "platform/yk/YKxNoTxnRequest.h"
#include "platform/yk/YKxResultCodes.h"
#include "platform/yk/YKxSceneDoc.h"
#include "platform/zox/ZOxResultMessageParent.h"

namespace {

constexpr DWORD kStepFailed = 0xE0AA0001;

// Records the steps it runs; any step can be told to fail.
class StepRequest : public YKxChangeRequest {
 public:
  // All flags start out false, so an empty script describes a request that succeeds, and a case
  // names just the step it wants to fail.
  struct Script {
    bool failValidate = false, failPre = false, failBody = false, failPost = false;
  };
  // Keeps references to the list and the counter, so both must outlive the request; the destructor
  // still writes to the counter.
  StepRequest(Script script, std::vector<std::string>& steps, int& destroyed)
      : m_script(script), m_steps(steps), m_destroyed(destroyed) {}
  ~StepRequest() override { ++m_destroyed; }

  const char* GetRequestName() const override { return "StepRequest"; }
  // This text follows "Execute " in the journal entry that the tests look for.
  std::string GetJournalText() const override { return "StepRequest(x=1)"; }
  ZOxResult ValidateInputs(YKxSceneDoc* doc) override {
    return step("validate", m_script.failValidate, doc);
  }

 protected:
  ZOxResult _PreExecute(YKxSceneDoc* doc) override { return step("pre", m_script.failPre, doc); }
  ZOxResult _Execute(YKxSceneDoc* doc) override { return step("body", m_script.failBody, doc); }
  ZOxResult _PostExecute(YKxSceneDoc* doc) override {
    return step("post", m_script.failPost, doc);
  }

 private:
  // Records the name before failing, so the failing step is the last one in the list. A null
  // document changes the recorded text, which makes the comparison of steps fail.
  ZOxResult step(const char* name, bool fail, YKxSceneDoc* doc) {
    m_steps.push_back(std::string(name) + (doc ? "" : " without document"));
    return fail ? ZOX_ERROR_RESULT(kStepFailed) : ZOxResult();
  }

  Script m_script;
  std::vector<std::string>& m_steps;
  int& m_destroyed;
};

// A request class of the test's own declares its failure point as the
// stand-ins' request classes do.
const standin::detail::FailurePoint g_failsStepRequest("StepRequest");

class YKxChangeRequests : public ::testing::Test {
 protected:
  void SetUp() override {
    standin::Reset();
    doc = standin::NewPartDoc(L"C:\\p.vhp");
  }
  // Each call gives a new request that shares the fixture's list and counter, so the entries of
  // successive requests add up until a test clears the list.
  SmartPtr<YKxChangeRequest> make(StepRequest::Script script = {}) {
    return SmartPtr<YKxChangeRequest>(new StepRequest(script, steps, destroyed));
  }

  YKxSceneDoc* doc = nullptr;
  std::vector<std::string> steps;
  int destroyed = 0;
};

TEST_F(YKxChangeRequests, ExecuteRunsTheStepsInOrderAndStopsAtTheFirstFailure) {
  using Steps = std::vector<std::string>;
  struct Case {
    const char* what;
    StepRequest::Script script;
    bool failNext;
    Steps expectedSteps;
    DWORD expectedError;
  };
  // No row expects "validate", because calling Execute directly leaves validation to the caller.
  // In the last row the armed failure comes before the first step, hence the empty list and a
  // different error code.
  const Case cases[] = {
      {"all succeed", {}, false, Steps{"pre", "body", "post"}, 0},
      {"pre fails", {.failPre = true}, false, Steps{"pre"}, kStepFailed},
      {"body fails", {.failBody = true}, false, Steps{"pre", "body"}, kStepFailed},
      {"post fails", {.failPost = true}, false, Steps{"pre", "body", "post"}, kStepFailed},
      {"FailNext on the class", {}, true, Steps{}, YKX_E_REQUEST_FAILED},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    steps.clear();
    standin::ClearJournal();
    if (c.failNext) standin::FailNext("StepRequest");
    // The temporary holder ends with this statement and frees the request, which is how five cases
    // lead to five destructions.
    EXPECT_EQ(make(c.script)->Execute(doc).GetErrorCode(), c.expectedError);
    EXPECT_EQ(steps, c.expectedSteps);
    // A request that fails in a step is journaled all the same; the entry is missing just when the
    // armed failure stops it beforehand.
    EXPECT_EQ(standin::JournalHas("Execute StepRequest(x=1)"), !c.failNext);
  }
  EXPECT_EQ(destroyed, 5);
}

TEST_F(YKxChangeRequests, ProcessChangeRequestValidatesThenExecutesAndReleasesOnce) {
  {
    SmartPtr<YKxChangeRequest> request = make();
    EXPECT_TRUE(doc->ProcessChangeRequest(request, false, true).IsSuccess());
    EXPECT_EQ(request->GetRefCount(), 1);  // the document kept no reference
    EXPECT_EQ(destroyed, 0);
  }
  EXPECT_EQ(destroyed, 1);
  EXPECT_EQ(steps, (std::vector<std::string>{"validate", "pre", "body", "post"}));
  // The 0 and 1 are the two flags passed to the call, and its entry precedes the one from Execute.
  EXPECT_EQ(standin::Journal(), (std::vector<std::string>{"ProcessChangeRequest StepRequest 0 1",
                                                          "Execute StepRequest(x=1)"}));

  // A temporary holder, as the library hands a fresh request over.
  steps.clear();
  EXPECT_EQ(doc->ProcessChangeRequest(make({.failValidate = true}), true, false).GetErrorCode(), kStepFailed);
  // A failed validation ends the call, so neither pre nor any later step runs.
  EXPECT_EQ(steps, std::vector<std::string>{"validate"});
  EXPECT_EQ(destroyed, 2);
}

TEST_F(YKxChangeRequests, ProcessChangeRequestFailsWithoutRequestOrOnDemand) {
  EXPECT_EQ(doc->ProcessChangeRequest(nullptr, false, false).GetErrorCode(), YKX_E_NO_REQUEST);
  standin::FailNext("YKxSceneDoc::ProcessChangeRequest");
  EXPECT_EQ(doc->ProcessChangeRequest(make(), false, false).GetErrorCode(), YKX_E_CALL_FAILED);
  // The second request was real, yet the armed failure of the document's own call kept even its
  // validation from running.
  EXPECT_TRUE(steps.empty());
}

TEST_F(YKxChangeRequests, BaseValidationFailsOnDemandAndExecuteNeedsADocument) {
  SmartPtr<YKxChangeRequest> request(new YKxNoTxnRequest(kNHeDBCommandChangesDocument));
  EXPECT_EQ(request->GetClassification(), kNHeDBCommandChangesDocument);
  EXPECT_TRUE(request->ValidateInputs(doc).IsSuccess());
  // The same call succeeded just before, and Execute succeeds below, so the armed failure is used
  // up by one validation.
  standin::FailNext("YKxNoTxnRequest::ValidateInputs");
  EXPECT_EQ(request->ValidateInputs(doc).GetErrorCode(), YKX_E_REQUEST_FAILED);
  // The missing document is reported as an error code instead of being passed on to the steps.
  EXPECT_EQ(request->Execute(nullptr).GetErrorCode(), YKX_E_NO_DOCUMENT);
  EXPECT_TRUE(request->Execute(doc).IsSuccess());
  EXPECT_TRUE(standin::JournalHas("Execute YKxNoTxnRequest"));
}

TEST_F(YKxChangeRequests, FailedRequestPostsItsErrorToTheMessageParent) {
  standin::FailNext("StepRequest");
  {
    // The parent has to exist before the request runs, because it collects the errors posted
    // during its lifetime.
    ZOxResultMessageParent parent;
    EXPECT_FALSE(make()->Execute(doc).IsSuccess());
    EXPECT_EQ(parent.GetMessages(), (std::vector<ZOxResultMessage>{{YKX_E_REQUEST_FAILED, L""}}));
    // Drops the collected messages before the parent goes out of scope, and the check after the
    // block confirms that the host has shown none.
    parent.AbortMessages();
  }
  EXPECT_TRUE(standin::ShownHostMessages().empty());
}

}  // namespace
