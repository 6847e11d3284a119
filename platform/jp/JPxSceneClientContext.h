#pragma once
// The scene library's client context, one per process: it holds the default
// graphics context whose camera new views start from. Its projection is
// orthographic until a test changes the camera (standin::SetDefaultCamera).
#include "platform/jp/JPxGraphicsContext.h"

class JPxSceneClientContext {
 public:
  static JPxSceneClientContext& Get();
  JPxGraphicsContext& GetDefaultGraphicsContext() { return m_defaultContext; }

 private:
  JPxSceneClientContext() = default;
  JPxGraphicsContext m_defaultContext;
};
