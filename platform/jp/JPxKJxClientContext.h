#pragma once
// The scene library's current client context: the view the user works in and
// its graphics context. There is none until the host has a current view
// (standin::SetCurrentGraphicsContext); Get answers null then.
#include "platform/jp/JPxGraphicsContext.h"

class JPxKJxClientContext {
 public:
  static JPxKJxClientContext* Get();
  JPxGraphicsContext* GetGraphicsContext() { return &m_context; }

 private:
  JPxGraphicsContext m_context;
};
