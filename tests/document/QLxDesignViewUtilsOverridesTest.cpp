/*
 * Checks which modifiers the override writers of QLxDesignViewUtils add to a design view and which
 * ones its removal functions take out. The fixture prepares a view, a node and an occurrence path,
 * and Modifiers turns the modifier list of the view into lines of text in list order. A test then
 * compares those lines before and after a call, so a wrong class, target, value or order shows up
 * as a text difference.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "document/QLxDesignViewUtils.h"
#include "document/VrnDocumentFixture.h"
#include "platform/hv/HVxDVNodeColorModifier.h"
#include "platform/hv/HVxDVNodeVisibilityModifier.h"
#include "platform/hv/HVxDVOccColorModifier.h"
#include "platform/hv/HVxDVOccVisibilityModifier.h"
#include "platform/hv/HVxDesignViewBrowserStateModifier.h"
#include "platform/hv/HVxDesignViewDisplayCfgModifier.h"
#include "platform/nhe/NHeSegment.h"
#include "platform/standin/WnControls.h"
#include "platform/standin/YkControls.h"
#include "platform/yk/YKxDesignViewManager.h"

namespace {

// Joins the keys with slashes and puts none in front of the first, so {3, 4} becomes "3/4" and an
// empty path becomes an empty text.
std::string Keys(const KNxPassiveOccPath& path) {
  std::string text;
  for (ULONG key : path.GetKeys()) text += (text.empty() ? "" : "/") + std::to_string(key);
  return text;
}

// One line per modifier: its class, what it applies to, its value and options.
std::string Describe(const NHeRef<YKxDesignViewModifier>& m) {
  // Only the two colour branches print the options. The visibility lines leave them out, so the
  // tests make no statement about the options of those modifiers.
  const std::string options = " options=" + std::to_string(m->GetOptions());
  // Building a typed reference from the general one works as a class test: it has no target when
  // the modifier is of another class, and the next branch is tried.
  if (NHeRef<HVxDVNodeColorModifier> c(m); c.HasTarget())
    return "NodeColor(" + std::to_string(c->GetNode()->GetNodeId()) + " at " + Keys(c->GetPassiveOccPath()) + ", " +
           standin::detail::Narrow(c->GetColor()) + ")" + options;
  if (NHeRef<HVxDVOccColorModifier> c(m); c.HasTarget())
    return "OccColor(" + Keys(c->GetPassiveOccPath()) + ", " + standin::detail::Narrow(c->GetColor()) + ")" + options;
  // The occurrence path is not printed for node visibility, so these lines identify the modifier
  // by node id and value only.
  if (NHeRef<HVxDVNodeVisibilityModifier> v(m); v.HasTarget())
    return "NodeVisibility(" + std::to_string(v->GetNode()->GetNodeId()) + ", " + (v->IsVisible() ? "1" : "0") + ")";
  if (NHeRef<HVxDVOccVisibilityModifier> v(m); v.HasTarget())
    return "OccVisibility(" + Keys(v->GetPassiveOccPath()) + ", " + (v->IsVisible() ? "1" : "0") + ")";
  if (NHeRef<HVxDesignViewBrowserStateModifier>(m).HasTarget()) return "BrowserState";
  if (NHeRef<HVxDesignViewDisplayCfgModifier>(m).HasTarget()) return "DisplayCfg";
  // A modifier of a class not handled above still yields a line, so an unexpected addition changes
  // the comparison instead of going unnoticed.
  return "other";
}

class Overrides : public VrnDocumentFixture {

 public:
  // Also called by hand for each case of the first test, so it assigns all four members anew and
  // keeps nothing from an earlier run.
  void SetUp() override {
    VrnDocumentFixture::SetUp();
    document = standin::NewAssemblyDoc();
    NHeSegment* segment = document->GetSegment();
    view = document->GetDesignViewManager()->GetActiveDesignView(false);
    // The node id 5 and the instance keys 3 and 4 below differ from one another, so a line such as
    // "NodeColor(5 at 3/4, Red)" shows at once if two of them were swapped.
    node = NHeRef<KNxNode>(segment->Create<KNxNode>(5u));
    occurrence = KNxOccurrencePath(
        {NHeRef<KNxComponentInstance>(segment->Create<KNxComponentInstance>(NHeRef<KNxFileInstance>(), 3u)),
         NHeRef<KNxComponentInstance>(segment->Create<KNxComponentInstance>(NHeRef<KNxFileInstance>(), 4u))});
  }
  std::vector<std::string> Modifiers() const {
    std::vector<std::string> lines;
    for (const auto& m : view->GetModifiers()) lines.push_back(Describe(m));
    return lines;
  }

  HJxAssmDoc* document = nullptr;
  NHeRef<YKxDesignView> view;
  NHeRef<KNxNode> node;
  KNxOccurrencePath occurrence;
};

using U = QLxDesignViewUtils;

// A colour is added unless the occurrence already has one, from the host or from the view. A
// visibility is added only if it differs from the present state, except by the client feature
// writer, which writes it regardless.
TEST_F(Overrides, EachWriterAddsItsModifiersOnlyWhenSomethingChanges) {
  using Write = std::function<void(Overrides&)>;
  struct Case {
    const char* name;
    // Runs before the expected list is taken, so modifiers added here belong to the starting point
    // and not to the result of the write.
    Write prepare;
    Write write;
    std::vector<std::string> added;
  };
  const Write none = [](Overrides&) {};
  // If the utility interface cannot be had, the occurrence counts as uncoloured and shown: the
  // colour is still written, and showing the occurrence writes nothing. An empty style name means
  // no colour modifier. Where both are written, the colour comes before the visibility. The client
  // feature writer mixes the targets, with the colour going to the occurrence and the visibility
  // to the node.
  const Case cases[] = {
      {"node colour", none, [](Overrides& f) { U::SetNodeRenderStyleInview(f.view, f.node, f.occurrence, L"Red"); },
       {"NodeColor(5 at 3/4, Red) options=4"}},
      {"occurrence colour", none,
       [](Overrides& f) { U::SetOccRenderStyleInview(f.view, f.node, f.occurrence, L"Red"); },
       {"OccColor(3/4, Red) options=4"}},
      {"occurrence already coloured by the host",
       [](Overrides& f) { standin::SetOccurrenceColor(f.occurrence.MakePassiveOccPath(), L"Blue"); },
       [](Overrides& f) { U::SetOccRenderStyleInview(f.view, f.node, f.occurrence, L"Red"); }, {}},
      {"occurrence already coloured in the view, another style",
       [](Overrides& f) { U::SetOccRenderStyleInview(f.view, f.node, f.occurrence, L"Blue"); },
       [](Overrides& f) { U::SetOccRenderStyleInview(f.view, f.node, f.occurrence, L"Red"); }, {}},
      {"occurrence colour without the assembly utility",
       [](Overrides&) { standin::FailNext("NHeStaticInterfaceSet::GetInterface"); },
       [](Overrides& f) { U::SetOccRenderStyleInview(f.view, f.node, f.occurrence, L"Red"); },
       {"OccColor(3/4, Red) options=4"}},
      {"node hidden", none, [](Overrides& f) { U::SetNodeVisibilityInView(f.view, f.node, f.occurrence, false); },
       {"NodeVisibility(5, 0)"}},
      {"node shown as it is", none,
       [](Overrides& f) { U::SetNodeVisibilityInView(f.view, f.node, f.occurrence, true); }, {}},
      {"hidden node shown", [](Overrides& f) { f.node->SetVisible(false); },
       [](Overrides& f) { U::SetNodeVisibilityInView(f.view, f.node, f.occurrence, true); },
       {"NodeVisibility(5, 1)"}},
      {"occurrence hidden", none,
       [](Overrides& f) { U::SetOccVisibilityInView(f.view, f.node, f.occurrence, false); },
       {"OccVisibility(3/4, 0)"}},
      {"occurrence shown as it is", none,
       [](Overrides& f) { U::SetOccVisibilityInView(f.view, f.node, f.occurrence, true); }, {}},
      {"occurrence the host hides shown",
       [](Overrides& f) { standin::SetOccurrenceVisibility(f.occurrence.MakePassiveOccPath(), false); },
       [](Overrides& f) { U::SetOccVisibilityInView(f.view, f.node, f.occurrence, true); },
       {"OccVisibility(3/4, 1)"}},
      {"occurrence shown without the utility counts as shown",
       [](Overrides&) { standin::FailNext("NHeStaticInterfaceSet::GetInterface"); },
       [](Overrides& f) { U::SetOccVisibilityInView(f.view, f.node, f.occurrence, true); }, {}},
      {"node overrides", none,
       [](Overrides& f) { U::SetNodeOverridesInView(f.view, f.node, f.occurrence, L"Red", false); },
       {"NodeColor(5 at 3/4, Red) options=4", "NodeVisibility(5, 0)"}},
      {"node overrides without a style, nothing changed", none,
       [](Overrides& f) { U::SetNodeOverridesInView(f.view, f.node, f.occurrence, L"", true); }, {}},
      {"occurrence overrides", none,
       [](Overrides& f) { U::SetOccOverridesInView(f.view, f.node, f.occurrence, L"Red", false); },
       {"OccColor(3/4, Red) options=4", "OccVisibility(3/4, 0)"}},
      {"occurrence overrides without a style", none,
       [](Overrides& f) { U::SetOccOverridesInView(f.view, f.node, f.occurrence, L"", false); },
       {"OccVisibility(3/4, 0)"}},
      {"client feature: visibility always written", none,
       [](Overrides& f) { U::SetClientFeatureOverridesInView(f.view, f.node, f.occurrence, L"", true); },
       {"NodeVisibility(5, 1)"}},
      {"client feature with a style", none,
       [](Overrides& f) { U::SetClientFeatureOverridesInView(f.view, f.node, f.occurrence, L"Red", false); },
       {"OccColor(3/4, Red) options=4", "NodeVisibility(5, 0)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    standin::Reset();
    SetUp();
    c.prepare(*this);
    // For the occurrence already coloured Blue this list holds the Blue line. The write adds
    // nothing, so the list must stay as it is, with Blue neither replaced nor joined by Red.
    std::vector<std::string> expected = Modifiers();
    c.write(*this);
    expected.insert(expected.end(), c.added.begin(), c.added.end());
    EXPECT_EQ(Modifiers(), expected);
    // A modifier has to be created in the segment of the view it is added to, and the text lines
    // would not show a wrong segment.
    for (const auto& m : view->GetModifiers()) EXPECT_EQ(m->GetSegment(), view->GetSegment());
  }
}

// With a view that has a target, these same writer arguments add modifiers, so the empty reference
// is what stops them.
TEST_F(Overrides, WritersOnAnEmptyViewDoNothing) {
  const NHeRef<YKxDesignView> empty;
  U::SetNodeOverridesInView(empty, node, occurrence, L"Red", false);
  U::SetOccOverridesInView(empty, node, occurrence, L"Red", false);
  U::SetClientFeatureOverridesInView(empty, node, occurrence, L"Red", false);
  U::RemoveOverrideModifiers(empty);
  U::RemoveBrowserStateModifiers(empty);
  // Reads the view of the fixture, which proves that the calls did not fall back to the active
  // view of the document.
  EXPECT_TRUE(Modifiers().empty());
}

// The kinds to remove are mixed with kinds to keep, so a loop that skips an element after a
// removal, or that stops early, would leave a wrong list.
TEST_F(Overrides, RemovalsTakeOutOccurrenceOverridesAndClearBrowserStates) {
  NHeSegment* segment = view->GetSegment();
  auto* firstState = segment->Create<HVxDesignViewBrowserStateModifier>();
  auto* secondState = segment->Create<HVxDesignViewBrowserStateModifier>();
  view->AddModifier(segment->Create<HVxDVOccVisibilityModifier>(KNxPassiveOccPath({1})));
  view->AddModifier(firstState);
  view->AddModifier(segment->Create<HVxDVOccColorModifier>(KNxPassiveOccPath({2})));
  view->AddModifier(segment->Create<HVxDVNodeVisibilityModifier>(node, occurrence));
  view->AddModifier(segment->Create<HVxDVNodeColorModifier>(node, occurrence));
  view->AddModifier(segment->Create<HVxDVOccVisibilityModifier>(KNxPassiveOccPath({3})));
  view->AddModifier(secondState);
  view->AddModifier(segment->Create<HVxDesignViewDisplayCfgModifier>(HyGePoint3d(), HyGePoint3d(), 1, 1, 0, 0, 0,
                                                                     HyGeVector3d(0, 1, 0)));
  // Counted before the first call, which must leave all eight modifiers in place.
  const std::size_t before = view->GetModifiers().size();

  U::RemoveBrowserStateModifiers(view);
  EXPECT_EQ(view->GetModifiers().size(), before) << "browser states are cleared, not removed";
  // One clear for each state, which shows that the pass goes on after the first browser state it
  // finds.
  EXPECT_EQ(firstState->GetClearCount(), 1);
  EXPECT_EQ(secondState->GetClearCount(), 1);

  // Takes out both occurrence visibilities, the occurrence colour and the node colour. The node
  // visibility stays, so four of the eight modifiers remain, in their old order.
  U::RemoveOverrideModifiers(view);
  EXPECT_EQ(Modifiers(), (std::vector<std::string>{"BrowserState", "NodeVisibility(5, 1)", "BrowserState",
                                                   "DisplayCfg"}));
}

}  // namespace
