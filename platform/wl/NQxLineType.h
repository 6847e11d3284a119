#pragma once
// The graphics library's native line types (codes 28101 to 28114; 28100 is the
// continuous standard line) and their dash patterns. A pattern lists dash and
// gap lengths alternately, starting with a dash, in units of the scale:
//   28101 dashed               6 3
//   28102 dotted               1 2
//   28103 dash dot             6 2 1 2
//   28104 dash double dot      6 2 1 2 1 2
//   28105 dash triple dot      6 2 1 2 1 2 1 2
//   28106 long dash            12 3
//   28107 long dash dot        12 2 1 2
//   28108 long dash double dot 12 2 1 2 1 2
//   28109 long dash triple dot 12 2 1 2 1 2 1 2
//   28110 chain                12 2 3 2
//   28111 double dash chain    12 2 3 2 3 2
//   28112 short dash           3 2
//   28113 sparse dot           1 5
//   28114 phantom              18 2 3 2 3 2
#include <vector>

struct NQxLineType {
  static bool IsNativeLineType(unsigned code);
  // Replaces `pattern` by the type's pattern times `scale`; for a code that is
  // not native, leaves it empty and answers false.
  static bool FillNativePattern(std::vector<float>& pattern, unsigned code, double scale);
};
