/*
 * Keeps the libraries, schemas, paths and instances of a simulated asset library in one
 * process-wide state, which the test controls fill and the manager's calls read. A test registers
 * a library and a schema first, since NewInstance refuses a pair it cannot find there. Some calls
 * can also be made to fail by name, and the reset hook empties the state again.
 */
#include "platform/talvoran/AssetLibraryManager.h"

#include <map>
#include <string>
#include <vector>

#include "platform/standin/Controls.h"
#include "platform/standin/FailurePoint.h"
#include "platform/standin/TalvoranControls.h"

const standin::detail::FailurePoint g_failurePoints{
    "GetLibraryType", "RefreshLibrary", "NewInstance", "ResolveLibraryPath"};

namespace talvoran::platform::assets {

namespace {

struct Library {
  UTF8String id;
  int type;
};

struct State {
  bool present = true;
  IAssetLibraryManager manager;
  std::vector<Library> libraries;
  std::map<UTF8String, std::shared_ptr<const ISchema>> schemas;
  std::map<UTF8String, UTF8String> paths;
  std::vector<IAssetInstance*> instances;
  int readPasses = 0;
};

// Built on first use, so it is ready even when a static initialiser in another source file calls
// in.
State& state() {
  static State s;
  return s;
}

void reset() {
  State& s = state();
  // Gives up the library's own reference only. An instance with an extra AddRef outlives the reset
  // and still holds its schema, but it is no longer listed and its open iterators are no longer
  // counted.
  for (IAssetInstance* instance : s.instances) instance->Release();
  s.instances.clear();
  s.libraries.clear();
  s.schemas.clear();
  s.paths.clear();
  s.present = true;
  s.readPasses = 0;
}

const standin::detail::ResetHook g_reset(&reset);

}  // namespace

void IAssetLibraryManager::BeginRead() {
  standin::detail::Record("BeginRead");
  ++state().readPasses;
}

void IAssetLibraryManager::EndRead() {
  standin::detail::Record("EndRead");
  --state().readPasses;
}

int IAssetLibraryManager::GetLibraryCount() const { return static_cast<int>(state().libraries.size()); }

bool IAssetLibraryManager::GetLibraryType(int i, int& type) const {
  // The index is tested first, so a bad one never reaches ShouldFail. The caller's type is written
  // only on success.
  if (i < 0 || i >= GetLibraryCount() || standin::detail::ShouldFail("GetLibraryType")) return false;
  type = state().libraries[static_cast<std::size_t>(i)].type;
  return true;
}

UTF8String IAssetLibraryManager::GetLibraryId(int i) const {
  return i >= 0 && i < GetLibraryCount() ? state().libraries[static_cast<std::size_t>(i)].id : UTF8String();
}

bool IAssetLibraryManager::RefreshLibrary(const UTF8String& libraryId) {
  // Journalled before the failure test, so a call that returns false leaves its line too.
  standin::detail::Record("RefreshLibrary(" + libraryId.str() + ")");
  if (standin::detail::ShouldFail("RefreshLibrary")) return false;
  for (const Library& library : state().libraries)
    if (library.id == libraryId) return true;
  return false;
}

const ISchema* IAssetLibraryManager::GetSchema(const UTF8String& name) const {
  auto it = state().schemas.find(name);
  return it == state().schemas.end() ? nullptr : it->second.get();
}

IAssetInstance* IAssetLibraryManager::NewInstance(const ISchema* schema, const UTF8String& libraryId,
                                                  const UTF8String& tag) {
  // A null schema is journalled with an empty name: library L and tag T give "NewInstance(, L,
  // T)".
  standin::detail::Record("NewInstance(" + (schema ? schema->GetName().str() : std::string()) + ", " +
                          libraryId.str() + ", " + tag.str() + ")");
  if (!schema || standin::detail::ShouldFail("NewInstance")) return nullptr;
  State& s = state();
  bool listed = false;
  for (const Library& library : s.libraries) listed = listed || library.id == libraryId;
  auto owner = s.schemas.find(schema->GetName());
  // The schema must be the very object now registered under its name. Once AddAssetSchema has
  // replaced it, an older pointer that an instance still keeps alive is refused.
  if (!listed || owner == s.schemas.end() || owner->second.get() != schema) return nullptr;
  // Passing the map's shared pointer, not the raw argument, lets the instance keep the schema
  // alive after the map drops it.
  s.instances.push_back(new IAssetInstance(tag, owner->second));
  return s.instances.back();
}

bool IAssetLibraryManager::ResolveLibraryPath(const UTF8String& path, UTF8String& fullPath) const {
  standin::detail::Record("ResolveLibraryPath(" + path.str() + ")");
  if (standin::detail::ShouldFail("ResolveLibraryPath")) return false;
  auto it = state().paths.find(path);
  if (it == state().paths.end()) return false;
  fullPath = it->second;
  return true;
}

IAssetLibraryManager* GetIAssetLibraryManager() { return state().present ? &state().manager : nullptr; }

}  // namespace talvoran::platform::assets

namespace standin {

namespace assets = talvoran::platform::assets;

// Only GetIAssetLibraryManager changes its answer, to null until the next reset. The stored data
// stays, and manager pointers obtained earlier still work.
void DropAssetLibraryManager() { assets::state().present = false; }

void AddAssetLibrary(const std::string& id, int type) { assets::state().libraries.push_back({id, type}); }

void AddAssetSchema(const std::string& name, std::vector<assets::PropertyDefinition> properties) {
  assets::state().schemas[name] = std::make_shared<const assets::ISchema>(name, std::move(properties));
}

void AddAssetLibraryPath(const std::string& path, const std::string& fullPath) {
  assets::state().paths[path] = fullPath;
}

const std::vector<assets::IAssetInstance*>& AssetInstances() { return assets::state().instances; }

int OpenAssetReadPasses() { return assets::state().readPasses; }

int OpenPropertyIterators() {
  int open = 0;
  for (const assets::IAssetInstance* instance : assets::state().instances) open += instance->OpenIterators();
  return open;
}

}  // namespace standin
