/*
 * Keeps style libraries by name, each with a collection in its own segment. StyleLibrary creates a
 * library on first use and GetLibraryStyle searches it. GetLibraryName works from the collection's
 * internal name alone and does not consult the stored libraries.
 */
#include "platform/yk/NQxStyleUtil.h"

#include <map>
#include <memory>

#include "platform/nhe/NHeSegment.h"
#include "platform/standin/Controls.h"
#include "platform/standin/YkControls.h"
#include "platform/yk/NQxStylesManager.h"
#include "platform/yk/YKxStylesCollection.h"

namespace {

// A style library: its collection, in a segment of its own.
struct Library {
  // Must stay ahead of the collection, whose initialiser creates it in this segment.
  NHeSegment segment;
  YKxStylesCollection* collection = segment.Create<YKxStylesCollection>();
};

std::map<std::wstring, std::unique_ptr<Library>>& Libraries() {
  static std::map<std::wstring, std::unique_ptr<Library>> libraries;
  return libraries;
}

const standin::detail::ResetHook g_resetStyleLibraries([] { Libraries().clear(); });

}  // namespace

NQxStyleUtil* NQxStyleUtil::Get() {
  static NQxStyleUtil util;
  return &util;
}

std::wstring NQxStyleUtil::GetLibraryName(const YKxStylesCollection* collection) const {
  if (!collection) return {};
  const std::wstring& internalName = collection->GetInternalName();
  standin::detail::Record("NQxStyleUtil::GetLibraryName " + standin::detail::Narrow(internalName));
  if (!NQxStylesManager::StyleFromLustrinLibrary(internalName)) return {};
  // "Lustrin:Metal" gives "Metal". A bare "Lustrin:" gives an empty name, the same answer as for a
  // collection that is no library.
  return internalName.substr(std::wstring(NQxStylesManager::kLibraryPrefix).size());
}

NHeRef<YKxStyle> NQxStyleUtil::GetLibraryStyle(const std::wstring& library, const std::wstring& name) const {
  // Uses find rather than indexing, so asking for an unknown library does not add one.
  auto found = Libraries().find(library);
  if (found == Libraries().end()) return {};
  return found->second->collection->GetStyleByName(name, 0);
}

namespace standin {

YKxStylesCollection* StyleLibrary(const std::wstring& library) {
  std::unique_ptr<Library>& entry = Libraries()[library];
  if (!entry) entry = std::make_unique<Library>();
  return entry->collection;
}

}  // namespace standin
