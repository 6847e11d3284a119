/*
 * Creates the process's one context on first use and lets tests swap its default camera, which the
 * reset hook replaces with a default-constructed one.
 */
#include "platform/jp/JPxSceneClientContext.h"

#include "platform/standin/Controls.h"
#include "platform/standin/JpControls.h"

namespace {
// Going through Get() means a reset creates the context when nothing has used it yet.
const standin::detail::ResetHook g_reset([] {
  JPxSceneClientContext::Get().GetDefaultGraphicsContext().SetCamera(WLxCamera());
});
}  // namespace

JPxSceneClientContext& JPxSceneClientContext::Get() {
  static auto* context = new JPxSceneClientContext();  // outlives module unloads
  return *context;
}

namespace standin {
void SetDefaultCamera(const WLxCamera& camera) {
  JPxSceneClientContext::Get().GetDefaultGraphicsContext().SetCamera(camera);
}
}  // namespace standin
