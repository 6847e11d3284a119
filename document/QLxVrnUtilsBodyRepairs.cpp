// Repairs after a body import: torus loops of a group, and the converter's
// data interfaces.
#include <vector>

#include "document/QLxVrnUtils.h"
#include "platform/jp/JPxSceneNode.h"
#include "platform/jp/JPxSceneTagMap.h"
#include "platform/kernel/ConverterToQBLBody.h"
#include "platform/kernel/PYxTorusRepair.h"
#include "platform/yw/YWxCollector.h"

namespace {

constexpr double kTorusLoopTolerance = 0.001;
// The scene node's update after its geometry changed (the host's values).
constexpr int kSceneUpdateFirst = 0;
constexpr int kSceneUpdateGeometry = 6;

}  // namespace

bool QLxVrnUtils::FixTorusLoopOrientation(NHeRef<YWxCollector> group) {
  if (!group.HasTarget()) return false;
  std::vector<PYxBODY> bodies = group->GetSolidBodies();
  bodies.insert(bodies.end(), group->GetSurfaceBodies().begin(), group->GetSurfaceBodies().end());
  if (bodies.empty() || !pyx::FixTorusLoopOrientation(bodies, kTorusLoopTolerance)) return true;
  if (JPxSceneNode* node = JPxSceneTagMap::Get().Lookup(NHeRef<NHeIDed>(group), kJPxCollectorTag))
    node->Update(kSceneUpdateFirst, kSceneUpdateGeometry);
  return true;
}

void QLxVrnUtils::DeleteAllDataInterfaces(ConverterToQBLBody* converter) {
  if (!converter) return;
  const int count = converter->GetDataInterfaceCount();
  if (count <= 0) return;
  std::vector<QBLDataInterface*> interfaces(static_cast<std::size_t>(count), nullptr);
  converter->GetDataInterfaces(interfaces.data());
  for (QBLDataInterface* dataInterface : interfaces) delete dataInterface;
}
