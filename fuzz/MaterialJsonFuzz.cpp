// QLxJsonUtils::LustrinFromJSON::Parse on any text (up to its first NUL), over
// an asset library of two libraries and a schema with a property of every
// kind. Parse throws nothing, closes every read pass and property iterator it
// opens, makes nothing when it answers false, and makes only instances that
// it hands out under one of the document's material ids; an instance holds
// the schema and library texts it was made from. Once the asset library has
// freed its instances, nothing of a run is left.
// On success the instances are written (first text), read and written again
// (second text), read and written once more. Writing normalises what was read
// (empty texts, all but one URI, hidden properties, values of the wrong kind
// fall away), so the third text is always the second. The second is the first
// as well, unless the first holds what a reading cannot give back: a member
// that names an unknown schema or library, a number that JSON cannot hold
// (written as null), or a rewritten file path that still reads as the user's
// own and so is numbered afresh.
#include <cjson/cJSON.h>
#include <strings.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "FuzzInput.h"
#include "document/QLxJsonUtils.h"
#include "platform/standin/Controls.h"
#include "platform/standin/TalvoranControls.h"

namespace {

namespace assets = talvoran::platform::assets;
using QLxJsonUtils::LustrinFromJSON;
using QLxJsonUtils::LustrinToJSON;
using UTF8String = talvoran::platform::core::string::UTF8String;

void SetUpLibrary() {
  standin::Reset();
  standin::AddAssetLibrary("std-lib", 1);
  standin::AddAssetLibrary("user-lib", 15);
  standin::AddAssetLibraryPath("Textures/bump.png", "/opt/assets/Textures/bump.png");
  standin::AddAssetSchema("MetallicPaintSchema", {{"BaseSchema", 2, 0},
                                                  {"AssetLibID", 2, 0},
                                                  {"note", 2, 0},
                                                  {"hidden", 2, 2},
                                                  {"image", 4, 0x1},
                                                  {"library_image", 4, 0x200},
                                                  {"link", 4, 0},
                                                  {"visible", 5, 0},
                                                  {"count", 6, 0},
                                                  {"size", 7, 0},
                                                  {"tint", 8, 0},
                                                  {"diffuse", 9, 0},
                                                  {"mode", 10, 0},
                                                  {"uid", 11, 0},
                                                  {"next", 12, 0},
                                                  {"raw", 3, 0}});
  standin::AddAssetSchema("HemisphericalSchema", {{"BaseSchema", 2, 0}, {"AssetLibID", 2, 0}, {"sky", 9, 0}});
}

// The first value of a header property, when the member's strings name that
// property once (in any case), exactly so, with a text first: what the reader
// both makes the instance from and stores in it. Null otherwise.
const char* SoleHeaderText(const cJSON* member, const char* name) {
  const cJSON* strings = cJSON_GetObjectItem(cJSON_GetObjectItem(member, "properties"), "strings");
  const cJSON* only = nullptr;
  for (const cJSON* p = cJSON_IsObject(strings) ? strings->child : nullptr; p; p = p->next) {
    if (!p->string || strcasecmp(p->string, name) != 0) continue;
    if (only) return nullptr;
    only = p;
  }
  if (!cJSON_IsObject(only) || std::strcmp(only->string, name) != 0) return nullptr;
  const cJSON* values = cJSON_GetObjectItem(only, "values");
  const cJSON* first = cJSON_IsArray(values) ? values->child : nullptr;
  return cJSON_IsString(first) ? first->valuestring : nullptr;
}

void CheckHeaderKept(assets::IAssetInstance* instance, const cJSON* member) {
  for (const char* name : {"BaseSchema", "AssetLibID"}) {
    const char* text = SoleHeaderText(member, name);
    if (!text) continue;
    auto* value = dynamic_cast<assets::IStringValue*>(instance->GetProperty(name)->GetValue());
    UTF8String kept;
    FUZZ_CHECK(value && value->GetCount() >= 1 && value->GetValue(0, kept) && kept == UTF8String(text));
  }
}

// Parses the text and checks the reader's rules; the reader is left holding
// what it read.
bool ParseChecked(const std::string& text, LustrinFromJSON& reader, std::size_t* count = nullptr) {
  const std::size_t before = standin::AssetInstances().size();
  const bool answer = reader.Parse(UTF8String(text));
  const std::vector<assets::IAssetInstance*>& made = standin::AssetInstances();
  FUZZ_CHECK(standin::OpenAssetReadPasses() == 0);
  FUZZ_CHECK(standin::OpenPropertyIterators() == 0);
  if (!answer) {
    FUZZ_CHECK(made.size() == before);
    return false;
  }
  std::unique_ptr<cJSON, decltype(&cJSON_Delete)> tree(cJSON_Parse(text.c_str()), &cJSON_Delete);
  const cJSON* materials = cJSON_GetObjectItem(tree.get(), "materials");
  std::set<assets::IAssetInstance*> found;
  std::set<std::string> keys;
  for (const cJSON* member = materials ? materials->child : nullptr; member; member = member->next) {
    assets::IAssetInstance* instance = member->string ? reader.GetInstance(member->string) : nullptr;
    bool madeNow = instance == nullptr;
    for (std::size_t i = before; !madeNow && i < made.size(); ++i) madeNow = made[i] == instance;
    FUZZ_CHECK(madeNow);
    if (!instance) continue;
    found.insert(instance);
    // A key met again names the instance of its first member.
    if (keys.insert(member->string).second) CheckHeaderKept(instance, member);
  }
  // Every instance made is handed out under some id.
  FUZZ_CHECK(found.size() == made.size() - before);
  if (count) *count = found.size();
  return true;
}

// Writes the instances named by the ids (unknown ids skipped), in that order.
std::string Write(const LustrinFromJSON& reader, const std::vector<UTF8String>& ids) {
  LustrinToJSON writer;
  for (const UTF8String& id : ids) writer.ObserveInstance(reader.GetInstance(id));
  UTF8String text;
  std::vector<LustrinToJSON::FileReference> references;
  writer.Generate(text, references);
  return text.str();
}

// The written text's own user-asset ids: the order in which its instances
// were written.
std::vector<UTF8String> UserAssets(const LustrinFromJSON& reader) {
  std::vector<UTF8String> ids;
  reader.GetUserAssets(ids);
  return ids;
}

using Json = std::unique_ptr<cJSON, decltype(&cJSON_Delete)>;

bool HoldsNull(const cJSON* item) {
  if (cJSON_IsNull(item)) return true;
  for (const cJSON* child = item->child; child; child = child->next)
    if (HoldsNull(child)) return true;
  return false;
}

// A path the writer rewrites: the user's own (drive colon, or rooted) with a
// folder separator in it.
bool Renumbered(const std::string& path) {
  const bool user = path.find(':') != std::string::npos || path[0] == '/' || path[0] == '\\';
  return user && path.find_first_of("/\\") != std::string::npos;
}

// Whether reading the written text must give back every instance as written.
bool ReadsBackWhole(const std::string& written, std::size_t madeAgain) {
  Json tree(cJSON_Parse(written.c_str()), &cJSON_Delete);
  if (!tree || HoldsNull(tree.get())) return false;
  std::size_t members = 0;
  for (const cJSON* m = cJSON_GetObjectItem(tree.get(), "materials")->child; m; m = m->next, ++members) {
    const cJSON* uris = cJSON_GetObjectItem(cJSON_GetObjectItem(m, "properties"), "uris");
    for (const cJSON* p = uris ? uris->child : nullptr; p; p = p->next)
      for (const cJSON* v = cJSON_GetObjectItem(p, "values")->child; v; v = v->next)
        if (Renumbered(v->valuestring)) return false;
  }
  return members == madeAgain;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(bytes), size);
  SetUpLibrary();
  // Frees every instance made before the run ends, so what is still held at
  // the end of a run (and at exit) is a leak.
  struct ResetAtEnd {
    ~ResetAtEnd() { standin::Reset(); }
  } resetAtEnd;
  try {
    LustrinFromJSON reader;
    if (!ParseChecked(text.c_str(), reader)) return 0;
    // Every material of the input, in document order.
    std::vector<UTF8String> ids;
    Json tree(cJSON_Parse(text.c_str()), &cJSON_Delete);
    for (const cJSON* m = cJSON_GetObjectItem(tree.get(), "materials")->child; m; m = m->next)
      if (m->string) ids.emplace_back(m->string);
    const std::string first = Write(reader, ids);

    LustrinFromJSON second;
    std::size_t madeAgain = 0;
    FUZZ_CHECK(ParseChecked(first, second, &madeAgain));
    const std::string written = Write(second, UserAssets(second));
    if (ReadsBackWhole(first, madeAgain)) FUZZ_CHECK(written == first);
    LustrinFromJSON third;
    FUZZ_CHECK(ParseChecked(written, third));
    FUZZ_CHECK(Write(third, UserAssets(third)) == written);
  } catch (...) {
    FUZZ_CHECK(!"an exception left Parse or the writer");
  }
  return 0;
}
