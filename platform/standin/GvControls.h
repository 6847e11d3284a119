#pragma once
// Test controls of the modeling requests of platform/gv.
//   auto arguments = standin::LastMeshFeatureRequest();
//   EXPECT_EQ(arguments->mode, 3);
#include <optional>

#include "platform/gv/GVxMeshFeatureArguments.h"

namespace standin {

// The arguments of the last mesh-feature request (create or edit) whose body
// ran since Reset; none when none ran. A request made to fail by its name
// runs no body, so it leaves this as it was.
std::optional<GVxMeshFeatureArguments> LastMeshFeatureRequest();

}  // namespace standin
