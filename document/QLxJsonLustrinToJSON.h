#pragma once
// QLxJsonUtils::LustrinToJSON writes material and appearance assets as one JSON
// text. A caller observes each top-level instance (ObserveInstance), which
// pulls in every instance connected to it, then calls Generate for the text and
// the file references met on the way; it may go on observing afterwards, ids
// continuing.
//
// Every written instance gets a decimal id, entered before its subtree is
// written, so a cycle of connections refers back to it and ends. The JSON
// objects written since the last Generate are owned here: a copy holds its own
// duplicates of them, and a writer frees those it never generated.
//
// User-supplied file paths of URI properties are rewritten to
// "<prefix>\<n><separator><file name>", where the prefix is one folder segment
// made from the top-level instance's English text; a number already recorded
// for another file is skipped. Library-relative paths are resolved once.
#include <cstdint>
#include <map>
#include <vector>

#include "platform/talvoran/AssetInstance.h"

struct cJSON;

namespace QLxJsonUtils {

using UTF8String = talvoran::platform::core::string::UTF8String;

class LustrinToJSON {
 public:
  class FileReference {
   public:
    FileReference(UTF8String unresolved, UTF8String resolved, bool userSupplied);
    // The path as written into the JSON.
    UTF8String Unresolved() const { return m_unresolved; }
    // The file on this machine; empty for a library path the library could not resolve.
    UTF8String Resolved() const { return m_resolved; }
    bool IsUserSUpplied() const { return m_userSupplied; }

   private:
    UTF8String m_unresolved;
    UTF8String m_resolved;
    bool m_userSupplied;
  };

  // Resolved path -> text written in its place; not owned, may be null.
  using PathSubstitutions = std::map<UTF8String, UTF8String>;

  explicit LustrinToJSON(const PathSubstitutions* substitutions = nullptr);
  LustrinToJSON(const LustrinToJSON& other);
  LustrinToJSON(LustrinToJSON&& other) noexcept;
  LustrinToJSON& operator=(LustrinToJSON other) noexcept;
  ~LustrinToJSON();

  // The instance's id, appended to the user assets; empty when it could not be
  // written. A null instance gives the empty id and changes nothing.
  UTF8String ObserveInstance(talvoran::platform::assets::IAssetInstance* instance);
  // The text of everything observed since the last call, and every file
  // reference recorded so far (appended, in path order).
  void Generate(UTF8String& text, std::vector<FileReference>& references);

 private:
  void swap(LustrinToJSON& other) noexcept;
  UTF8String InternalObserveInstance(talvoran::platform::assets::IAssetInstance* instance);
  bool translateInner(talvoran::platform::assets::IAssetInstance* instance, cJSON* object);
  void handleConnectedProperty(talvoran::platform::assets::IProperty* property, cJSON* propertyObject);
  void addValues(talvoran::platform::assets::IProperty* property, int group, cJSON* propertyObject);
  void ObserveFileReference(UTF8String& path);
  UTF8String getNextId();
  UTF8String getNextFileReferenceId();

  std::map<talvoran::platform::assets::IAssetInstance*, UTF8String> m_observed;
  std::map<UTF8String, cJSON*> m_materials;
  std::int32_t m_nextId = 0;
  std::map<UTF8String, FileReference> m_fileReferences;
  const PathSubstitutions* m_substitutions;
  std::vector<UTF8String> m_userAssets;
  bool m_singleUriValue = true;
  UTF8String m_filePrefix;
  std::int32_t m_nextFileNumber = 1;
};

}  // namespace QLxJsonUtils
