/*
 * Puts entries straight into a document's OLE folder and reads them back as plain values. Both
 * directions go through DocOleAccess::Folder, so the folder is the only state. A null document is
 * ignored when writing and gives an empty list when reading.
 */
#include "platform/standin/HvControls.h"

#include <memory>
#include <utility>

#include "platform/hv/HVxOleEntries.h"

namespace standin {

using detail::DocOleAccess;

namespace {
constexpr int kEmbeddedOleObject = 2;
}  // namespace

std::vector<EmbeddedItem> EmbeddedItems(const YKxSceneDoc* doc) {
  std::vector<EmbeddedItem> items;
  if (!doc) return items;
  const PLxFolderEntry& folder = DocOleAccess::Folder(*doc);
  for (std::size_t i = 0; i < folder.ChildCount(); ++i) {
    const PLxEntry* entry = folder.Child(i);
    // An item is itself a fixed entry, so it is tested first; the plain branch would report it
    // with type 0 and no bytes.
    if (auto* item = dynamic_cast<const HVxOleItemEntry*>(entry))
      items.push_back({item->Name(PLxContext(PLxAbsPath())), item->GetOleObjectType(), item->GetBytes(),
                       item->GetSourcePath()});
    else if (auto* fixed = dynamic_cast<const PLxFixedEntry*>(entry))
      items.push_back({fixed->Name(PLxContext(PLxAbsPath())), 0, {}, {}});
  }
  return items;
}

void AddEmbeddedItem(YKxSceneDoc* doc, const std::wstring& name, std::vector<unsigned char> bytes) {
  if (!doc) return;
  DocOleAccess::Folder(*doc).AddChild(
      std::make_unique<HVxOleItemEntry>(name, kEmbeddedOleObject, std::move(bytes), std::wstring()));
}

void AddLinkedOleEntry(YKxSceneDoc* doc, const std::wstring& name) {
  if (doc) DocOleAccess::Folder(*doc).AddChild(std::make_unique<HVxOleLinkEntry>(name));
}

}  // namespace standin
