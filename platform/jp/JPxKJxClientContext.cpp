/*
 * Holds the single current client context, empty until one is set and emptied again by the reset
 * hook.
 */
#include "platform/jp/JPxKJxClientContext.h"

#include <memory>

#include "platform/standin/Controls.h"
#include "platform/standin/JpControls.h"

namespace {
std::unique_ptr<JPxKJxClientContext>& current() {
  static auto* context = new std::unique_ptr<JPxKJxClientContext>();  // outlives module unloads
  return *context;
}
const standin::detail::ResetHook g_reset([] { current().reset(); });
}  // namespace

JPxKJxClientContext* JPxKJxClientContext::Get() { return current().get(); }

namespace standin {
void SetCurrentGraphicsContext(bool present, const WLxCamera* camera) {
  if (!present) {
    current().reset();
    return;
  }
  // Destroys the previous context, so pointers taken from an earlier Get must not be used
  // afterwards.
  current() = std::make_unique<JPxKJxClientContext>();
  // A new context already has a default camera, so a null argument must remove it.
  if (camera) current()->GetGraphicsContext()->SetCamera(*camera);
  else current()->GetGraphicsContext()->RemoveCamera();
}
}  // namespace standin
