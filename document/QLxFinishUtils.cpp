/*
 * Looks up colour names in two steps: find the part node that holds the finishes, then the
 * attribute on it whose scene path equals the one asked for. Both colour getters share that
 * lookup, so a wrong document type, a missing node and a missing finish all end as a plain false.
 */
#include "document/QLxFinishUtils.h"

#include "platform/jp/KYxFaceColorAttr.h"
#include "platform/kernel/PYxPassiveFaceId.h"
#include "platform/yk/KYxPartDoc.h"

namespace {

// The part's active part node, which carries its finishes; empty for any
// other document.
NHeRef<JPxSceneNode> finishNodeOf(YKxSceneDoc* document) {
  if (!document || document->GetDocumentType() != kYKxPartDocument) return {};
  auto* part = dynamic_cast<KYxPartDoc*>(document);
  return part ? NHeRef<JPxSceneNode>(part->GetActivePartNode()) : NHeRef<JPxSceneNode>();
}

}  // namespace

KYxFaceColorAttr* QLxFinishUtils::FindFinishBodyColorAttribute(const NHeRef<JPxSceneNode>& node,
                                                               const JPxScenePath& path) {
  JPxAttributeStack* stack = node.HasTarget() ? node->GetAttributeStack() : nullptr;
  if (!stack) return nullptr;
  for (KYxFaceColorAttr* finish : stack->FindAllClass<KYxFaceColorAttr>())
    if (!finish->GetScenePath().GetNodes().empty() && finish->GetScenePath() == path) return finish;
  return nullptr;
}

bool QLxFinishUtils::GetFinishBodyColor(YKxSceneDoc* document, const JPxScenePath& path, std::wstring& name) {
  const KYxFaceColorAttr* finish = FindFinishBodyColorAttribute(finishNodeOf(document), path);
  if (!finish) return false;
  name = finish->GetBodyColorName();
  return !name.empty();
}

bool QLxFinishUtils::GetFinishFaceColor(YKxSceneDoc* document, const JPxScenePath& path, FACE* face,
                                        std::wstring& name) {
  if (path.GetNodes().empty() || !face) return false;
  const NHeRef<JPxSceneNode> node = finishNodeOf(document);
  if (!node.HasTarget()) return false;
  int faceId = 0;
  {
    // The scope covers the passivation alone and closes before the attribute lookup, which needs
    // only the integer id.
    PYxPartitionScope scope(face->partition());
    if (!pyx::passivate_face(PYxFACE(face), face->partition(), faceId)) return false;
  }
  const KYxFaceColorAttr* finish = FindFinishBodyColorAttribute(node, path);
  if (!finish) return false;
  const std::map<int, std::wstring>& faces = finish->GetFaceColorMap();
  // An empty face map gives no name even if the finish has a body colour; GetFinishBodyColor
  // reports that one. With the map {7: Red} and body colour Blue, face 7 gets Red and face 9 gets
  // Blue, while an entry with an empty name hides the body colour and gives false.
  if (faces.empty()) {
    name.clear();
  } else {
    auto own = faces.find(faceId);
    name = own != faces.end() ? own->second : finish->GetBodyColorName();
  }
  return !name.empty();
}
