/*
 * Turns asset instances into cJSON objects one at a time and joins them into a single text at the
 * end. ObserveInstance sets the folder prefix for files and enters the recursion:
 * InternalObserveInstance gives the id, translateInner sorts the properties into groups, and a
 * connected property leads back to InternalObserveInstance for its targets. Finished objects wait
 * in m_materials until Generate moves them into the root and prints it. The file references
 * outlive Generate, so paths written into an earlier text stay reserved for their files.
 */
#include "document/QLxJsonLustrinToJSON.h"

#include <cjson/cJSON.h>

#include <array>
#include <memory>
#include <string>
#include <utility>

#include "document/QLxJsonGroups.h"
#include "document/QLxJsonUnitMap.h"
#include "platform/talvoran/AssetLibraryManager.h"

namespace QLxJsonUtils {

using namespace talvoran::platform::assets;

namespace {

constexpr int kHiddenFlag = 2;
constexpr int kFileReferenceFlags = 0x201;

// Cuts the name at the first "Schema": "MetalSchema" gives "Metal", and a name without it stays
// whole because substr accepts npos as a length.
UTF8String definitionOf(const std::string& schemaName) {
  if (schemaName == "HemisphericalSchema") return "Clouds";
  return schemaName.substr(0, schemaName.find("Schema"));
}

// One folder segment: no separator or drive colon inside, and never "." or "..".
std::string segmentOf(std::string text) {
  for (char& ch : text)
    if (ch == '\\' || ch == '/' || ch == ':') ch = '_';
  // Catches the empty text as well as names made of dots alone, so a segment is never empty.
  if (text.find_first_not_of('.') == std::string::npos) text = "_";
  return text;
}

void addText(cJSON* array, const UTF8String& text) { cJSON_AddItemToArray(array, cJSON_CreateString(text.c_str())); }

std::string numberText(std::int32_t number) { return std::to_string(number); }

// The addition is done unsigned, since overflow of a signed integer is undefined behaviour; after
// the largest value the count goes on with negative numbers.
std::int32_t nextOf(std::int32_t number) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(number) + 1u);
}

}  // namespace

LustrinToJSON::FileReference::FileReference(UTF8String unresolved, UTF8String resolved, bool userSupplied)
    : m_unresolved(std::move(unresolved)), m_resolved(std::move(resolved)), m_userSupplied(userSupplied) {}

LustrinToJSON::LustrinToJSON(const PathSubstitutions* substitutions) : m_substitutions(substitutions) {}

// The objects are owned, so they are duplicated deeply; with copied pointers two destructors would
// free the same tree. The substitutions are shared and must outlive both writers.
LustrinToJSON::LustrinToJSON(const LustrinToJSON& other)
    : m_observed(other.m_observed),
      m_nextId(other.m_nextId),
      m_fileReferences(other.m_fileReferences),
      m_substitutions(other.m_substitutions),
      m_userAssets(other.m_userAssets),
      m_singleUriValue(other.m_singleUriValue),
      m_filePrefix(other.m_filePrefix),
      m_nextFileNumber(other.m_nextFileNumber) {
  for (const auto& [id, object] : other.m_materials)
    if (cJSON* copy = cJSON_Duplicate(object, true)) m_materials.emplace(id, copy);
}

// Starts as an empty writer and swaps, so the source is left empty and can still be destroyed.
// m_substitutions needs its null here because it has no initializer of its own.
LustrinToJSON::LustrinToJSON(LustrinToJSON&& other) noexcept : m_substitutions(nullptr) { swap(other); }

// Taking the argument by value makes the copy or move before anything here changes; the old
// objects leave with the parameter, whose destructor frees them.
LustrinToJSON& LustrinToJSON::operator=(LustrinToJSON other) noexcept {
  swap(other);
  return *this;
}

LustrinToJSON::~LustrinToJSON() {
  for (auto& entry : m_materials) cJSON_Delete(entry.second);
}

void LustrinToJSON::swap(LustrinToJSON& other) noexcept {
  std::swap(m_observed, other.m_observed);
  std::swap(m_materials, other.m_materials);
  std::swap(m_nextId, other.m_nextId);
  std::swap(m_fileReferences, other.m_fileReferences);
  std::swap(m_substitutions, other.m_substitutions);
  std::swap(m_userAssets, other.m_userAssets);
  std::swap(m_singleUriValue, other.m_singleUriValue);
  std::swap(m_filePrefix, other.m_filePrefix);
  std::swap(m_nextFileNumber, other.m_nextFileNumber);
}

// Prefix and file number are set here alone, so files of connected instances are filed under the
// top-level instance that led to them. An instance already observed since the last Generate gets
// its earlier id, which is appended to the user assets again.
UTF8String LustrinToJSON::ObserveInstance(IAssetInstance* instance) {
  if (!instance) return UTF8String();
  m_filePrefix = instance->GetText("eng");
  m_nextFileNumber = 1;
  UTF8String id = InternalObserveInstance(instance);
  m_userAssets.push_back(id);
  return id;
}

UTF8String LustrinToJSON::InternalObserveInstance(IAssetInstance* instance) {
  if (!instance) return UTF8String();
  if (auto it = m_observed.find(instance); it != m_observed.end()) return it->second;
  UTF8String id = getNextId();
  // Entered before its subtree, so a connection back to it finds the id.
  m_observed.emplace(instance, id);
  cJSON* object = cJSON_CreateObject();
  if (!object || !translateInner(instance, object)) {
    cJSON_Delete(object);
    // translateInner fails only before it visits any connection, so nothing else refers to this id
    // yet. The id counter is not set back.
    m_observed.erase(instance);
    return UTF8String();
  }
  m_materials.emplace(id, object);
  return id;
}

bool LustrinToJSON::translateInner(IAssetInstance* instance, cJSON* object) {
  if (!GetIAssetLibraryManager()) return false;
  IAsset* asset = instance->GetAsset();
  if (!asset) return false;

  const ISchema* schema = asset->GetSchema();
  cJSON_AddItemToObject(object, "tag", cJSON_CreateString(asset->GetTag().c_str()));
  cJSON_AddItemToObject(object, "definition",
                        cJSON_CreateString(definitionOf(schema ? schema->GetName().str() : std::string()).c_str()));
  cJSON* keywords = cJSON_CreateArray();
  for (int i = 0; i < asset->GetKeywordCount(); ++i) addText(keywords, asset->GetKeyword(i));
  cJSON_AddItemToObject(object, "keywords", keywords);
  cJSON* categories = cJSON_CreateArray();
  for (int i = 0; i < asset->GetCategoryCount(""); ++i) addText(categories, asset->GetCategory(i, ""));
  cJSON_AddItemToObject(object, "categories", categories);
  cJSON* properties = cJSON_CreateObject();
  cJSON_AddItemToObject(object, "properties", properties);

  // Collecting first puts each property under its group while keeping the iterator's order within
  // it. Each group gets an object below, even when its bucket is empty.
  std::array<std::vector<IProperty*>, kGroupCount> buckets;
  // The instance takes its iterator back through this deleter on every way out; unique_ptr does
  // not call it for a null iterator.
  auto release = [instance](IPropertyIterator* it) { instance->ReleasePropertyIterator(it); };
  std::unique_ptr<IPropertyIterator, decltype(release)> iterator(instance->NewPropertyIterator(), release);
  if (iterator)
    for (iterator->Start(); iterator->IsValid(); iterator->Next()) {
      IProperty* property = iterator->Current();
      if (!property || (property->GetFlags() & kHiddenFlag)) continue;
      const int group = GroupOfType(property->GetType());
      if (group >= 0) buckets[static_cast<std::size_t>(group)].push_back(property);
    }

  for (int group = 0; group < kGroupCount; ++group) {
    cJSON* groupObject = cJSON_CreateObject();
    cJSON_AddItemToObject(properties, kGroups[group].name, groupObject);
    for (IProperty* property : buckets[static_cast<std::size_t>(group)]) {
      cJSON* propertyObject = cJSON_CreateObject();
      cJSON_AddItemToObject(groupObject, property->GetName().c_str(), propertyObject);
      if (property->IsConnected()) handleConnectedProperty(property, propertyObject);
      addValues(property, group, propertyObject);
    }
  }
  return true;
}

// A null value still gives an empty "values" array, because the count is then zero and each
// dynamic_cast gives null. Empty texts and URIs are left out, which moves later entries up; the
// other types write an entry at every index, with the local's starting value when GetValue does
// not set it.
void LustrinToJSON::addValues(IProperty* property, int group, cJSON* propertyObject) {
  IValue* value = property->GetValue();
  const Group& kind = kGroups[group];
  if (kind.type == kTexture || kind.type == kReference) return;
  if (kind.type == kScalar) {
    auto* scalar = dynamic_cast<IScalarValue*>(value);
    cJSON_AddItemToObject(propertyObject, "units",
                          cJSON_CreateString(QLxJsonUnitMap::TextOf(scalar ? scalar->GetUnit() : 0).c_str()));
  }
  cJSON* values = cJSON_CreateArray();
  cJSON_AddItemToObject(propertyObject, "values", values);
  const int count = value ? value->GetCount() : 0;
  switch (kind.type) {
    case kString:
      if (auto* texts = dynamic_cast<IStringValue*>(value))
        for (int i = 0; i < count; ++i) {
          UTF8String text;
          if (texts->GetValue(i, text) && !text.empty()) addText(values, text);
        }
      break;
    case kUri:
      if (auto* uris = dynamic_cast<IUriValue*>(value))
        for (int i = 0; i < count; ++i) {
          UTF8String uri;
          if (!uris->GetValue(i, uri) || uri.empty()) continue;
          // Rewrites uri in place, so it must run before the text is added.
          if (property->GetFlags() & kFileReferenceFlags) ObserveFileReference(uri);
          addText(values, uri);
          // Stops after the first URI written; empty ones before it do not count.
          if (m_singleUriValue) break;
        }
      break;
    case kBoolean:
      if (auto* booleans = dynamic_cast<IBooleanValue*>(value))
        for (int i = 0; i < count; ++i) {
          bool on = false;
          booleans->GetValue(i, on);
          cJSON_AddItemToArray(values, on ? cJSON_CreateTrue() : cJSON_CreateFalse());
        }
      break;
    case kInteger:
    case kChoiceList: {
      const IValueOf<std::int32_t>* integers = nullptr;
      if (kind.type == kInteger)
        integers = dynamic_cast<IIntegerValue*>(value);
      else
        integers = dynamic_cast<IChoiceListValue*>(value);
      if (integers)
        for (int i = 0; i < count; ++i) {
          std::int32_t number = 0;
          integers->GetValue(i, number);
          cJSON_AddItemToArray(values, cJSON_CreateNumber(number));
        }
      break;
    }
    case kScalar:
      if (auto* scalars = dynamic_cast<IScalarValue*>(value))
        for (int i = 0; i < count; ++i) {
          double number = 0;
          scalars->GetValue(i, number);
          cJSON_AddItemToArray(values, cJSON_CreateNumber(number));
        }
      break;
    case kColor:
      if (auto* colors = dynamic_cast<IColorValue*>(value))
        for (int i = 0; i < count; ++i) {
          Color color;
          colors->GetValue(i, color);
          cJSON* entry = cJSON_CreateObject();
          cJSON_AddItemToObject(entry, "r", cJSON_CreateNumber(color.r));
          cJSON_AddItemToObject(entry, "g", cJSON_CreateNumber(color.g));
          cJSON_AddItemToObject(entry, "b", cJSON_CreateNumber(color.b));
          cJSON_AddItemToObject(entry, "a", cJSON_CreateNumber(color.a));
          cJSON_AddItemToArray(values, entry);
        }
      break;
    case kUuid:
      if (auto* uuids = dynamic_cast<IUuidValue*>(value))
        for (int i = 0; i < count; ++i) {
          UTF8String text;
          uuids->GetValue(i, text);
          addText(values, text);
        }
      break;
    default:
      break;
  }
}

// Writes the ids of the connected instances, observing those not yet seen. When instance 0
// connects to a new one, the target is written as 1, and a link from 1 back to 0 finds its id in
// m_observed.
void LustrinToJSON::handleConnectedProperty(IProperty* property, cJSON* propertyObject) {
  const int count = property->GetConnectedInstanceCount();
  if (count <= 0) return;
  cJSON* connections = cJSON_CreateArray();
  cJSON_AddItemToObject(propertyObject, "connections", connections);
  for (int i = 0; i < count; ++i) addText(connections, InternalObserveInstance(property->GetConnectedInstance(i)));
}

// Replaces path by the text to write and records the file behind it. A path with a colon or a
// leading separator counts as user-supplied; a library path keeps its text unless a substitution
// applies. A path that is already a key here is left as it is.
void LustrinToJSON::ObserveFileReference(UTF8String& path) {
  if (m_fileReferences.count(path)) return;
  const std::string incoming = path.str();
  const bool userSupplied =
      incoming.find(':') != std::string::npos || (!incoming.empty() && (incoming[0] == '/' || incoming[0] == '\\'));
  UTF8String resolved;
  if (!userSupplied) {
    IAssetLibraryManager* manager = GetIAssetLibraryManager();
    if (!manager || !manager->ResolveLibraryPath(path, resolved)) resolved = UTF8String();
  } else {
    resolved = path;
    const std::size_t separator = incoming.find_last_of("/\\");
    if (separator != std::string::npos) {
      // With the prefix Oak, C:\tex\wood.png becomes Oak\1\wood.png and D:\a\wood.png then becomes
      // Oak\2\wood.png. If a later top-level instance has the same prefix, counting restarts at 1:
      // D:\a\wood.png finds number 1 held by the other file, moves on to 2 and shares that entry.
      const std::string folder = segmentOf(m_filePrefix.str()) + "\\";
      const std::string rest = incoming[separator] + segmentOf(incoming.substr(separator + 1));
      // A number already naming another file is passed over.
      for (;;) {
        path = folder + getNextFileReferenceId().str() + rest;
        auto taken = m_fileReferences.find(path);
        if (taken == m_fileReferences.end() || taken->second.Resolved() == resolved) break;
      }
    }
  }
  // The lookup goes by the resolved path, and a substituted file is not recorded as a reference.
  if (m_substitutions) {
    if (auto it = m_substitutions->find(resolved); it != m_substitutions->end()) {
      path = it->second;
      return;
    }
  }
  m_fileReferences.insert_or_assign(path, FileReference(path, resolved, userSupplied));
}

void LustrinToJSON::Generate(UTF8String& text, std::vector<FileReference>& references) {
  cJSON* root = cJSON_CreateObject();
  cJSON_AddItemToObject(root, "version", cJSON_CreateNumber(2));
  cJSON* userAssets = cJSON_CreateArray();
  for (const UTF8String& id : m_userAssets) addText(userAssets, id);
  cJSON_AddItemToObject(root, "userassets", userAssets);
  cJSON* materials = cJSON_CreateObject();
  // Adding hands each object over to the root, so the map is emptied to keep the destructor from
  // freeing them a second time.
  for (auto& [id, object] : m_materials) cJSON_AddItemToObject(materials, id.c_str(), object);
  m_materials.clear();
  cJSON_AddItemToObject(root, "materials", materials);

  char* printed = cJSON_Print(root);
  text = UTF8String(printed);
  cJSON_free(printed);
  cJSON_Delete(root);

  // Observing an instance again later writes it anew under a new id, since its object is gone from
  // here. The references are kept and so appear again in the next call's list.
  m_observed.clear();
  for (const auto& entry : m_fileReferences) references.push_back(entry.second);
}

UTF8String LustrinToJSON::getNextId() {
  UTF8String id = numberText(m_nextId);
  m_nextId = nextOf(m_nextId);
  return id;
}

UTF8String LustrinToJSON::getNextFileReferenceId() {
  UTF8String id = numberText(m_nextFileNumber);
  m_nextFileNumber = nextOf(m_nextFileNumber);
  return id;
}

}  // namespace QLxJsonUtils
