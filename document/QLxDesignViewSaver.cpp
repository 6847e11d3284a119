/*
 * Notes the active design view and the graphics camera on construction and puts both back on
 * destruction. The view is remembered by name and activated again through a change request, the
 * camera by value. Both ends fetch the camera through the same helper, and the document must
 * outlive the saver, because the destructor uses it again.
 */
#include "document/QLxDesignViewSaver.h"

#include "platform/hv/HVxDesignViewRequests.h"
#include "platform/jp/JPxKJxClientContext.h"
#include "platform/yk/SmartPtr.h"
#include "platform/yk/YKxDesignViewManager.h"
#include "platform/yk/YKxSceneDoc.h"

namespace {
WLxWorldCamera* currentCamera() {
  JPxKJxClientContext* client = JPxKJxClientContext::Get();
  JPxGraphicsContext* graphics = client ? client->GetGraphicsContext() : nullptr;
  return graphics ? graphics->GetCamera() : nullptr;
}
}  // namespace

QLxDesignViewSaver::QLxDesignViewSaver(YKxSceneDoc* document) : m_document(document) {
  if (YKxDesignViewManager* views = document ? document->GetDesignViewManager() : nullptr) {
    NHeRef<YKxDesignView> active = views->GetActiveDesignView(false);
    if (active.HasTarget()) {
      m_activeView = active;
      m_activeViewName = active->GetName();
    }
  }
  if (const WLxWorldCamera* camera = currentCamera()) {
    m_camera = *camera;
    m_cameraNoted = true;
  }
}

QLxDesignViewSaver::~QLxDesignViewSaver() {
  if (!m_activeViewName.empty() && m_document) {
    const YKxDesignViewManager* views = m_document->GetDesignViewManager();
    const std::wstring current = views ? views->GetActiveDesignViewName() : std::wstring();
    if (current.empty() || current != m_activeViewName) {
      SmartPtr<YKxChangeRequest> activate(new HVxActivateDesignViewRequest(m_activeViewName, 0));
      activate->Execute(m_document);
    }
  }
  // The camera goes last, so that whatever activating the view did to it is overwritten.
  if (!m_cameraNoted) return;
  if (WLxWorldCamera* camera = currentCamera()) *camera = m_camera;
}
