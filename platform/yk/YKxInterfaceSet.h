#pragma once
// A document's set of interfaces (YKxSceneDoc::GetInterfaceSet): the
// document's interfaces found by interface id. It owns them; the document
// gives its document interface (ZOxGuidForWNxDocument) at creation, and the
// update interface (ZOxGuidForWNxUpdate) and the styles interface
// (ZOxGuidForYKxStyles) once the host sets them up (standin::SetUpdateInterface,
// standin::SetStylesInterface); an assembly document's assembly and
// assembly-snapshot services likewise (standin::SetAssemblyServices).
//   auto* update = static_cast<WNxUpdate*>(doc->GetInterfaceSet()->QueryInterface(ZOxGuidForWNxUpdate));
#include <memory>

#include "platform/wn/WNxAssembly.h"
#include "platform/wn/WNxAssemblySnapshot.h"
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
    if (id == ZOxGuidForWNxAssembly) return m_assembly.get();
    if (id == ZOxGuidForWNxAssemblySnapshot) return m_assemblySnapshot.get();
    return nullptr;
  }
  void SetUpdate(std::unique_ptr<WNxUpdate> update) { m_update = std::move(update); }
  void SetDocument(std::unique_ptr<WNxDocument> document) { m_document = std::move(document); }
  WNxUpdate* GetUpdate() const { return m_update.get(); }
  void SetStyles(std::unique_ptr<YKxStyles> styles) { m_styles = std::move(styles); }
  YKxStyles* GetStyles() const { return m_styles.get(); }
  void SetAssembly(std::unique_ptr<WNxAssembly> assembly) { m_assembly = std::move(assembly); }
  WNxAssembly* GetAssembly() const { return m_assembly.get(); }
  void SetAssemblySnapshot(std::unique_ptr<WNxAssemblySnapshot> snapshot) {
    m_assemblySnapshot = std::move(snapshot);
  }
  WNxAssemblySnapshot* GetAssemblySnapshot() const { return m_assemblySnapshot.get(); }

 private:
  std::unique_ptr<WNxUpdate> m_update;
  std::unique_ptr<WNxDocument> m_document;
  std::unique_ptr<YKxStyles> m_styles;
  std::unique_ptr<WNxAssembly> m_assembly;
  std::unique_ptr<WNxAssemblySnapshot> m_assemblySnapshot;
};

}  // namespace YKx
