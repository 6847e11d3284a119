/*
 * Stores texture paths in call order; a forced failure leaves before the journal and the list are
 * touched, so it uses up no index.
 */
#include "platform/jp/JPxMeshGroupNode.h"

#include "platform/mfc/CString.h"
#include "platform/standin/Controls.h"
#include "platform/standin/FailurePoint.h"

const standin::detail::FailurePoint g_failsPushTextureImage{"JPxMeshGroupNode::PushTextureImage"};

int JPxMeshGroupNode::PushTextureImage(const CString& path) {
  if (standin::detail::ShouldFail("JPxMeshGroupNode::PushTextureImage")) return -1;
  standin::detail::Record("JPxMeshGroupNode::PushTextureImage " + standin::detail::Narrow(path.str()));
  m_images.push_back(path.str());
  // Taken after the append: the first image gives 1 - 1 = 0.
  return static_cast<int>(m_images.size()) - 1;
}
