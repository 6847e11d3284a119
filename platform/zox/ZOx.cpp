/*
 * Resolves message ids to texts through one resource library per facility: the facility is cut out
 * of the id, its entry is found in the map, and a binary search of the library's table yields the
 * text. A registration takes its own loader reference, given back when the entry is replaced or
 * the map is cleared. The default project folder and the imported folder names are kept here too,
 * as process-wide values set through the standin functions.
 */
#include "platform/zox/ZOx.h"

#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "platform/standin/Controls.h"
#include "platform/standin/ZoxControls.h"
#include "platform/zox/ZOxHostMessages.h"
#include "platform/zox/ZOxMessageTable.h"

namespace {

// A registered facility: the registration's own handle of the library and the
// library's message table, looked up once (texts are read far more often than
// libraries are registered).
struct Facility {
  void* handle;
  // Null when the library does not export the table symbol; findMessage then gives an empty text.
  ZOxMessageTableFn table;
};
std::map<DWORD, Facility>& facilities() {
  static std::map<DWORD, Facility> map;
  return map;
}

// The entries must go along with the handles, since their table pointers lead into libraries that
// may now be unloaded.
void clearFacilities() {
  for (auto& [facility, registered] : facilities()) dlclose(registered.handle);
  facilities().clear();
}

std::wstring& defaultProjectDir() {
  static std::wstring folder;
  return folder;
}

std::optional<std::pair<std::wstring, std::wstring>>& importedFolderNames() {
  static std::optional<std::pair<std::wstring, std::wstring>> names;
  return names;
}

standin::detail::ResetHook g_reset([] {
  clearFacilities();
  defaultProjectDir().clear();
  importedFolderNames().reset();
});

// The text of the id in a sorted message table; empty when there is none.
std::wstring findMessage(ZOxMessageTableFn table, DWORD messageId) {
  if (!table) return {};
  std::size_t count = 0;
  const ZOxMessageEntry* rows = table(&count);
  if (!rows) return {};
  const ZOxMessageEntry* end = rows + count;
  // Finds the first id not below the wanted one, so a missing id lands on a neighbour or the end
  // and is rejected below.
  const ZOxMessageEntry* row =
      std::lower_bound(rows, end, messageId, [](const ZOxMessageEntry& e, DWORD id) { return e.id < id; });
  if (row == end || row->id != messageId || !row->text) return {};
  return row->text;
}

// A second reference to an already loaded library: the same handle, counted again.
void* addReference(HINSTANCE library) {
  link_map* map = nullptr;
  if (dlinfo(library, RTLD_DI_LINKMAP, &map) != 0 || !map || !map->l_name) return nullptr;
  // RTLD_NOLOAD never loads anything: it yields a handle, with the count raised, only while the
  // library is still resident.
  return dlopen(map->l_name, RTLD_NOW | RTLD_NOLOAD);
}

}  // namespace

namespace ZOx {

std::wstring LoadZOxMessage(DWORD messageId) {
  DWORD facility = FacilityOf(messageId);
  auto it = facilities().find(facility);
  // The built-in table serves only while facility 75 has no entry. For example, 0xE04BA356 gives
  // 0xE04B & 0x7FF = 75. Once a library is registered, an id it lacks gives an empty text.
  if (it == facilities().end())
    return facility == kZOxHostFacility ? findMessage(ZOxHostMessageTable, messageId) : std::wstring();
  return findMessage(it->second.table, messageId);
}

std::wstring LoadZOxMessage(HINSTANCE library, DWORD messageId) {
  if (!library) return {};
  auto table = reinterpret_cast<ZOxMessageTableFn>(dlsym(library, kZOxMessageTableSymbol));
  return findMessage(table, messageId);
}

HINSTANCE GetFacilityHInst(DWORD facility) {
  auto it = facilities().find(facility);
  return it == facilities().end() ? nullptr : it->second.handle;
}

bool RegisterLibrary(HINSTANCE library, DWORD facility) {
  standin::detail::Record("RegisterLibrary(" + std::to_string(facility) + ")");
  if (!library) return false;
  void* own = addReference(library);
  if (!own) return false;
  const Facility registered{own, reinterpret_cast<ZOxMessageTableFn>(dlsym(own, kZOxMessageTableSymbol))};
  auto [it, added] = facilities().emplace(facility, registered);
  // emplace leaves an existing entry as it was, so the old reference is released here. The new one
  // is already held, which keeps a library loaded when it is registered again for the same
  // facility.
  if (!added) {
    dlclose(it->second.handle);
    it->second = registered;
  }
  return true;
}

std::wstring GetDefaultProjectDir() { return defaultProjectDir(); }

bool GetImportedFolderName(std::wstring& componentFolder, std::wstring& assemblyFolder) {
  if (!importedFolderNames()) return false;
  componentFolder = importedFolderNames()->first;
  assemblyFolder = importedFolderNames()->second;
  return true;
}

}  // namespace ZOx

namespace standin {
void UnregisterFacilities() { clearFacilities(); }
void SetDefaultProjectDir(std::wstring folder) { defaultProjectDir() = std::move(folder); }
void SetImportedFolderNames(std::optional<std::pair<std::wstring, std::wstring>> names) {
  importedFolderNames() = std::move(names);
}
}  // namespace standin
