/*
 * Lets the 3D geometry factories ask whether a named creation must fail, and sets up the three
 * names they use.
 */
#include "platform/kn/KNxGeometry3.h"

#include "platform/kn/KNxGeometry3Create.h"
#include "platform/standin/Controls.h"
#include "platform/standin/FailurePoint.h"

namespace {
const standin::detail::FailurePoint g_createFails{"KNxPoint3::Create", "KNxLine3::Create", "KNxPlane::Create"};
}  // namespace

bool KNxGeometry3Detail::CreateFails(std::string_view call) { return standin::detail::ShouldFail(call); }
