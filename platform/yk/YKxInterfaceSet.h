#pragma once
// A document's set of interfaces (YKxSceneDoc::GetInterfaceSet): the
// document's interfaces found by interface id. It owns them; the document
// gives its document interface (ZOxGuidForWNxDocument) at creation, and the
// update interface (ZOxGuidForWNxUpdate) and the styles interface
// (ZOxGuidForYKxStyles) once the host sets them up (standin::SetUpdateInterface,
// standin::SetStylesInterface).
//   auto* update = static_cast<WNxUpdate*>(doc->GetInterfaceSet()->QueryInterface(ZOxGuidForWNxUpdate));
#include <memory>

#include "platform/wn/WNxDocument.h"
#include "platform/wn/WNxUpdate.h"
#include "platform/yk/YKxStyles.h"
#include "platform/zox/ZOxGUID.h"

namespace YKx {

class InterfaceSet {
 public:
  // The interface of the id; null when the set has none.
  void* QueryInterface(const ZOxGUID& id) const {
    if (id == ZOxGuidForWNxUpdate) return m_update.get();
    if (id == ZOxGuidForWNxDocument) return m_document.get();
    if (id == ZOxGuidForYKxStyles) return m_styles.get();
    return nullptr;
  }
  void SetUpdate(std::unique_ptr<WNxUpdate> update) { m_update = std::move(update); }
  void SetDocument(std::unique_ptr<WNxDocument> document) { m_document = std::move(document); }
  WNxUpdate* GetUpdate() const { return m_update.get(); }
  void SetStyles(std::unique_ptr<YKxStyles> styles) { m_styles = std::move(styles); }
  YKxStyles* GetStyles() const { return m_styles.get(); }

 private:
  std::unique_ptr<WNxUpdate> m_update;
  std::unique_ptr<WNxDocument> m_document;
  std::unique_ptr<YKxStyles> m_styles;
};

}  // namespace YKx
