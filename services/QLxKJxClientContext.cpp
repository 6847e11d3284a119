#include "services/QLxKJxClientContext.h"

QLxKJxClientContext& QLxKJxClientContext::Get() {
  struct Instance : QLxKJxClientContext {};
  static Instance instance;
  return instance;
}

void QLxKJxClientContext::ActivateDocument(YKxSceneDoc* /*document*/) {}
