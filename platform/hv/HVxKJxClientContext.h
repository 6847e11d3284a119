#pragma once
// The client context of a document's view: the graphics context it is drawn
// with. Get answers null for a document the host never gave a view to
// (standin::SetDocumentGraphicsCamera gives one); the contexts go at Reset.
#include "platform/jp/JPxGraphicsContext.h"

class YKxSceneDoc;

class HVxKJxClientContext {
 public:
  static HVxKJxClientContext* Get(const YKxSceneDoc* document);
  JPxGraphicsContext* GetGraphicsContext() { return &m_context; }

 private:
  JPxGraphicsContext m_context;
};
