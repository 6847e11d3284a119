/*
 * Journals the four values of a grounding call as 1 or 0, but stores only the first in the
 * instance.
 */
#include "platform/kn/KNxComponentInstance.h"

#include "platform/standin/Controls.h"

void KNxComponentInstance::SetGrounded(bool grounded, bool a, bool b, bool c) {
  standin::detail::Record(std::string("KNxComponentInstance::SetGrounded ") + (grounded ? "1" : "0") + " " +
                          (a ? "1" : "0") + " " + (b ? "1" : "0") + " " + (c ? "1" : "0"));
  m_grounded = grounded;
}
