#pragma once
// How a selection is highlighted; the defaults leave the host's settings alone.
struct HVxHighlightOptionOverrides {
  bool overrideColor = false;
  bool overrideLineWeight = false;
  friend bool operator==(const HVxHighlightOptionOverrides&, const HVxHighlightOptionOverrides&) = default;
};
