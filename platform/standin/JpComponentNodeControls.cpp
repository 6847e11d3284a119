/*
 * Makes a component node in the document's own segment and hands it to SetActivePartNode or
 * SetAssemblyScene, which overwrites the reference the document held. A null document gives null
 * and creates nothing.
 */
#include "platform/jp/HVxComponentNode.h"
#include "platform/nhe/NHeSegment.h"
#include "platform/standin/JpControls.h"
#include "platform/yk/HJxAssmDoc.h"
#include "platform/yk/KYxPartDoc.h"

namespace standin {

HVxComponentNode* NewActivePartNode(KYxPartDoc* document) {
  if (!document) return nullptr;
  auto* node = document->GetSegment()->Create<HVxComponentNode>(1, NHeRef<KNxComponent>(document->GetPart()));
  SetActivePartNode(document, node);
  return node;
}

HVxComponentNode* NewAssemblyScene(HJxAssmDoc* document) {
  if (!document) return nullptr;
  auto* node = document->GetSegment()->Create<HVxComponentNode>(1, document->GetComponent());
  SetAssemblyScene(document, node);
  return node;
}

}  // namespace standin
