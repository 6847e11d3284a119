#pragma once
// A list of feature-tree nodes, in the caller's order.
#include <vector>

#include "platform/kn/KNxNode.h"
#include "platform/nhe/NHeRef.h"

using KNxNodes = std::vector<NHeRef<KNxNode>>;
