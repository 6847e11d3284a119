#pragma once
// The entries the stand-in host keeps in a document's OLE link/embed folder
// (HVxOleUtil::GetLinkEmbedFolder):
//   HVxOleItemEntry  an embedded item, a fixed entry holding the item's name,
//                    OLE object type, the bytes it embeds and the path they
//                    came from (YKxCreateCntrItemRequest makes these)
//   HVxOleLinkEntry  a linked OLE object, an entry that is not a fixed entry
// standin::detail::DocOleAccess reaches a document's folder for the host's own
// calls and the test controls (platform/standin/HvControls.h).
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/pl/PLxEntry.h"
#include "platform/yk/YKxSceneDoc.h"

class HVxOleItemEntry : public PLxFixedEntry {
 public:
  HVxOleItemEntry(std::wstring name, int type, std::vector<unsigned char> bytes, std::wstring sourcePath)
      : PLxFixedEntry(std::move(name)),
        m_type(type),
        m_bytes(std::move(bytes)),
        m_sourcePath(std::move(sourcePath)) {}

  int GetOleObjectType() const { return m_type; }
  const std::vector<unsigned char>& GetBytes() const { return m_bytes; }
  const std::wstring& GetSourcePath() const { return m_sourcePath; }

 private:
  int m_type;
  std::vector<unsigned char> m_bytes;
  std::wstring m_sourcePath;
};

class HVxOleLinkEntry : public PLxEntry {
 public:
  explicit HVxOleLinkEntry(std::wstring name) : m_name(std::move(name)) {}
  const std::wstring& GetLinkName() const { return m_name; }

 private:
  std::wstring m_name;
};

namespace standin::detail {

struct DocOleAccess {
  static PLxFolderEntry& Folder(YKxSceneDoc& document) { return document.m_oleFolder; }
  static const PLxFolderEntry& Folder(const YKxSceneDoc& document) { return document.m_oleFolder; }
  // The name of an entry of either kind; nothing for any other entry.
  static std::optional<std::wstring> EntryName(const PLxEntry* entry) {
    if (auto* item = dynamic_cast<const PLxFixedEntry*>(entry)) return item->Name(PLxContext(PLxAbsPath()));
    if (auto* link = dynamic_cast<const HVxOleLinkEntry*>(entry)) return link->GetLinkName();
    return std::nullopt;
  }
};

}  // namespace standin::detail
