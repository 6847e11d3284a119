/*
 * Takes a new object's node id from its fragment, or 0.
 */
#include "platform/kn/KNxObject.h"

#include "platform/kn/KNxFragment.h"

KNxObject::KNxObject(NHeRef<KNxFragment> fragment) : KNxNode(fragment.HasTarget() ? fragment->NewNodeId() : 0) {
  SetFragment(fragment);
}
