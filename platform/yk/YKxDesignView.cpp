/*
 * Keeps a view's modifiers in order and offers them to callers in two ways. Accept walks the live
 * list and can stop early, while the iterator takes a filtered copy when it is built. Both pass
 * over references whose modifier is gone. The scene path a modifier resolves to is not computed
 * here: it is whatever SetResolvedPath stored.
 */
#include "platform/yk/YKxDesignView.h"

#include <algorithm>

#include "platform/nhe/NHeSegment.h"
#include "platform/standin/Controls.h"
#include "platform/standin/FailurePoint.h"
#include "platform/standin/HvControls.h"
#include "platform/yk/YKxDesignViewModifierIterator.h"

const standin::detail::FailurePoint g_failsModifiers{"YKxDesignView::AddModifier", "YKxDesignView::RemoveModifier"};

bool YKxDesignViewModifier::ResolveScenePath(YKxSceneDoc* /*document*/, JPxScenePath& path) const {
  // The path is overwritten even when the answer is false, so a caller must test the result before
  // using it.
  path = m_path;
  return m_resolves;
}

bool YKxDesignView::AddModifier(YKxDesignViewModifier* modifier) {
  if (standin::detail::ShouldFail("YKxDesignView::AddModifier")) return false;
  if (!modifier) return false;
  m_modifiers.emplace_back(modifier);
  return true;
}

bool YKxDesignView::RemoveModifier(const NHeRef<YKxDesignViewModifier>& modifier, bool /*flag*/) {
  if (standin::detail::ShouldFail("YKxDesignView::RemoveModifier")) return false;
  auto it = std::find(m_modifiers.begin(), m_modifiers.end(), modifier);
  // The target test guards the dereferences below: a reference without a target is refused even
  // when the list holds an equal one.
  if (it == m_modifiers.end() || !modifier.HasTarget()) return false;
  m_modifiers.erase(it);
  if (NHeSegment* segment = modifier->GetSegment()) segment->Delete(modifier.GetTarget());
  return true;
}

void YKxDesignView::Accept(YKxDesignViewVisitor& visitor, bool flag) {
  // Stored before the walk, so it is kept even when the list is empty or a visit ends the walk
  // early.
  m_lastAcceptFlag = flag;
  // By index: a visit that adds or removes modifiers leaves the walk valid.
  for (std::size_t i = 0; i < m_modifiers.size(); ++i) {
    const NHeRef<YKxDesignViewModifier>& modifier = m_modifiers[i];
    if (!modifier.HasTarget()) continue;
    if (visitor.GetFilter() && !visitor.GetFilter()->Accept(modifier)) continue;
    if (visitor.Visit(modifier)) return;
  }
}

// The filter runs only here, so it need not outlive the constructor and its answers are fixed for
// the walk. A caller that removes modifiers meanwhile must test HasTarget on what Get returns.
YKxDesignViewModifierIterator::YKxDesignViewModifierIterator(const NHeRef<YKxDesignView>& view,
                                                             YKxDesignViewModifierFilter* filter) {
  if (!view.HasTarget()) return;
  for (const NHeRef<YKxDesignViewModifier>& modifier : view->GetModifiers())
    if (modifier.HasTarget() && (!filter || filter->Accept(modifier))) m_modifiers.push_back(modifier);
}

namespace standin::detail {
// The friend through which SetResolvedPath writes the two private fields that ResolveScenePath
// reports.
struct ModifierAccess {
  static void Resolve(YKxDesignViewModifier& modifier, const JPxScenePath& path, bool answer) {
    modifier.m_path = path;
    modifier.m_resolves = answer;
  }
};
}  // namespace standin::detail

namespace standin {
void SetResolvedPath(YKxDesignViewModifier* modifier, const JPxScenePath& path, bool answer) {
  if (modifier) detail::ModifierAccess::Resolve(*modifier, path, answer);
}
}  // namespace standin
