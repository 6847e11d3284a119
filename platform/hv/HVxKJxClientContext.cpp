/*
 * Holds one client context per document, keyed by the document's serial number. Get only looks
 * contexts up, while SetDocumentGraphicsCamera creates them on first use. The map owns them, so a
 * pointer from Get is good only until the reset hook clears the map.
 */
#include "platform/hv/HVxKJxClientContext.h"

#include <cstdint>
#include <map>
#include <memory>

#include "platform/standin/Controls.h"
#include "platform/standin/HvControls.h"
#include "platform/yk/YKxSceneDoc.h"

namespace {
using Contexts = std::map<std::uint64_t, std::unique_ptr<HVxKJxClientContext>>;
Contexts& contexts() {
  static auto* map = new Contexts();  // outlives module unloads
  return *map;
}
const standin::detail::ResetHook g_reset([] { contexts().clear(); });
}  // namespace

HVxKJxClientContext* HVxKJxClientContext::Get(const YKxSceneDoc* document) {
  if (!document) return nullptr;
  auto it = contexts().find(document->GetSerial());
  return it == contexts().end() ? nullptr : it->second.get();
}

namespace standin {
void SetDocumentGraphicsCamera(const YKxSceneDoc* document, const WLxCamera* camera) {
  if (!document) return;
  // Indexing inserts an empty entry for a new serial, which the next line fills. A null camera
  // therefore still gives the document a context, just one without a camera.
  auto& context = contexts()[document->GetSerial()];
  if (!context) context = std::make_unique<HVxKJxClientContext>();
  if (camera) context->GetGraphicsContext()->SetCamera(*camera);
  else context->GetGraphicsContext()->RemoveCamera();
}
}  // namespace standin
