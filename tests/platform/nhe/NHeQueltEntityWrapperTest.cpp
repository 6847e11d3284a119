/*
 * Checks that an entity wrapper gives the same answers through copy construction, assignment and
 * move, and that wrappers notice when their target is deleted. Each case builds one wrapper,
 * derives the others from it and compares a snapshot of answers from each. One wrapper per case is
 * kept beyond the loop, then the shared body is deleted and the kept ones are asked again.
 */
#include "platform/nhe/NHeQueltEntityWrapper.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

#include "platform/kn/KNxBody.h"
#include "platform/kn/KNxPart.h"
#include "platform/standin/Controls.h"
#include "platform/standin/YkControls.h"
#include "platform/yk/KYxPartDoc.h"

namespace {

// What a wrapper answers, to compare a wrapper with its copies.
struct Answers {
  PYxENTITY entity;
  ULONG nodeId;
  bool hasTarget;
  bool hasComponent;
  KNxComponent* component;
};

Answers AnswersOf(const NHeQueltEntityWrapper& wrapper) {
  // A null result means the wrapper offers no component interface. An interface whose reference is
  // empty also yields a null component, so hasComponent is what tells the two cases apart.
  const auto* component = static_cast<const WNxComponent*>(wrapper.QueryInterface(ZOxGuidForWNxComponent));
  return {wrapper.GetEntity(), wrapper.GetNodeId(), wrapper.HasTarget(), component != nullptr,
          component ? component->GetComponent().GetTarget() : nullptr};
}

void ExpectSame(const Answers& got, const Answers& expected) {
  EXPECT_EQ(got.entity, expected.entity);
  EXPECT_EQ(got.nodeId, expected.nodeId);
  EXPECT_EQ(got.hasTarget, expected.hasTarget);
  EXPECT_EQ(got.hasComponent, expected.hasComponent);
  EXPECT_EQ(got.component, expected.component);
}

// Copies, assignments and wrappers moved from answer as the wrapper made, and
// every one of them loses its target when the wrapped object goes.
TEST(NHeQueltEntityWrappers, CopiesAndMovesAnswerAlikeAndFollowTheTarget) {
  standin::Reset();
  KYxPartDoc* doc = standin::NewPartDoc(L"C:\\Work\\Bolt.vhp");
  KNxPart* part = doc->GetPart().GetTarget();
  const PYxENTITY entity(doc->GetPartition()->NewBody());
  struct Case {
    const char* what;
    NHeIDed* target;
    std::optional<WNxComponent> component;
    Answers expected;
  };
  // Created through the document's segment because that same segment has to delete it at the end.
  KNxBody* body = doc->GetSegment()->Create<KNxBody>(4u, doc);
  const Case cases[] = {
      {"target and component", body, WNxComponent(NHeRef<KNxComponent>(part)), {entity, 4, true, true, part}},
      {"component interface naming none", body, WNxComponent(NHeRef<KNxComponent>()), {entity, 4, true, true, nullptr}},
      {"no component interface", body, std::nullopt, {entity, 4, true, false, nullptr}},
      {"no target", nullptr, std::nullopt, {entity, 4, false, false, nullptr}},
  };
  std::vector<NHeQueltEntityWrapper> kept;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NHeQueltEntityWrapper made(entity, 4, NHeRef<NHeIDed>(c.target), c.component);
    const NHeQueltEntityWrapper copy(made);
    // Starts with another entity, node id 9 and no target, so an assignment that skipped one of
    // these would show in the comparison.
    NHeQueltEntityWrapper assigned(PYxENTITY(), 9, NHeRef<NHeIDed>());
    assigned = copy;
    const NHeQueltEntityWrapper moved(std::move(made));
    // The moved-from wrapper is included on purpose: here a move must leave its source answering
    // as before.
    const std::initializer_list<const NHeQueltEntityWrapper*> all = {&made, &copy, &assigned, &moved};
    for (const NHeQueltEntityWrapper* wrapper : all) ExpectSame(AnswersOf(*wrapper), c.expected);
    kept.push_back(moved);
  }
  doc->GetSegment()->Delete(body);
  for (const NHeQueltEntityWrapper& wrapper : kept) EXPECT_FALSE(wrapper.HasTarget());
  // Only the body was deleted. The first case's component is the part, so it is still reported
  // along with the entity and node id 4, and the target alone is gone.
  ExpectSame(AnswersOf(kept[0]), {entity, 4, false, true, part});
  standin::Reset();
}

}  // namespace
