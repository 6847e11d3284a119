/*
 * Rebuilds asset instances from a parsed material tree in two passes. The first makes an instance
 * for each usable member of "materials" and records it by key; the second fills in values and
 * links the instances, which works for any order of members because the ids are known by then. The
 * property groups drive the second pass, and a group's type picks the setter for its elements. The
 * tree stays in m_tree, so the text pointers and key views taken from it during the parse stay
 * valid.
 */
#include "document/QLxJsonLustrinFromJSON.h"

#include <cjson/cJSON.h>

#include <set>
#include <string_view>
#include <utility>

#include "document/QLxJsonGroups.h"
#include "document/QLxJsonUnitMap.h"
#include "platform/talvoran/AssetLibraryManager.h"

namespace QLxJsonUtils {

using namespace talvoran::platform::assets;

namespace {

constexpr int kUserLibraryType = 15;

// The member's value when it is an object, else null.
cJSON* objectItem(const cJSON* object, const char* name) {
  // cJSON answers null for a null object and its type tests answer false for null, so these
  // lookups can be chained without checks in between. Names match without regard to case.
  cJSON* item = cJSON_GetObjectItem(object, name);
  return cJSON_IsObject(item) ? item : nullptr;
}

cJSON* arrayItem(const cJSON* object, const char* name) {
  cJSON* item = cJSON_GetObjectItem(object, name);
  return cJSON_IsArray(item) ? item : nullptr;
}

// The first entry of the "values" of a string property of the header.
const char* headerText(const cJSON* strings, const char* name) {
  const cJSON* values = arrayItem(objectItem(strings, name), "values");
  const cJSON* first = values ? values->child : nullptr;
  return cJSON_IsString(first) ? first->valuestring : nullptr;
}

struct Header {
  const char* tag = nullptr;
  const char* schema = nullptr;
  const char* library = nullptr;
};

// Fills the header with pointers into the tree, valid only as long as the tree is. All three texts
// are required: the tag directly in the member, the other two as the first value of a property, as
// in "strings": {"BaseSchema": {"values": ["X"]}}.
bool ReadAssetHeader(const cJSON* member, Header& header) {
  if (!cJSON_IsObject(member)) return false;
  const cJSON* tag = cJSON_GetObjectItem(member, "tag");
  if (!cJSON_IsString(tag)) return false;
  const cJSON* strings = objectItem(objectItem(member, "properties"), "strings");
  header.tag = tag->valuestring;
  header.schema = headerText(strings, "BaseSchema");
  header.library = headerText(strings, "AssetLibID");
  return header.schema && header.library;
}

// Hands each element to the reader with its position. The position advances even when the reader
// rejects the element, so ["a", 3, "b"] read as texts sets entries 0 and 2 and leaves entry 1 as
// SetCount made it.
template <class Kind, class Read>
void setEntries(IValue* value, const cJSON* values, Read read) {
  auto* entries = dynamic_cast<Kind*>(value);
  if (!entries) return;
  int i = 0;
  for (const cJSON* element = values->child; element; element = element->next, ++i) read(*entries, i, element);
}

void setTexts(IValueOf<UTF8String>& entries, int i, const cJSON* element) {
  if (cJSON_IsString(element)) entries.SetValue(i, UTF8String(element->valuestring));
}

void setIntegers(IValueOf<std::int32_t>& entries, int i, const cJSON* element) {
  // valueint is cJSON's integer form of the number: a fraction is cut off and a value beyond the
  // int range is held at its limit.
  if (cJSON_IsNumber(element)) entries.SetValue(i, element->valueint);
}

// Needs all four channels as numbers. On failure the colour may be partly filled, so the caller
// uses it only after true.
bool readColor(const cJSON* element, Color& color) {
  if (!cJSON_IsObject(element)) return false;
  double* channels[] = {&color.r, &color.g, &color.b, &color.a};
  const char* names[] = {"r", "g", "b", "a"};
  for (int c = 0; c < 4; ++c) {
    const cJSON* channel = cJSON_GetObjectItem(element, names[c]);
    if (!cJSON_IsNumber(channel)) return false;
    *channels[c] = channel->valuedouble;
  }
  return true;
}

void setValues(IProperty* property, PropertyType type, cJSON* propertyObject) {
  IValue* value = property->GetValue();
  const cJSON* values = arrayItem(propertyObject, "values");
  // A member in a group other than its property's type has no values to give.
  if (!value || !values || type == kTexture || type == kReference || property->GetType() != type) return;
  if (type == kScalar) {
    const cJSON* units = cJSON_GetObjectItem(propertyObject, "units");
    if (auto* scalar = dynamic_cast<IScalarValue*>(value); scalar && cJSON_IsString(units))
      scalar->SetUnit(QLxJsonUnitMap::CodeOf(units->valuestring));
  }
  // The entries must exist before they are set by index; an empty array asks for a count of zero.
  if (!value->SetCount(cJSON_GetArraySize(values))) return;
  switch (type) {
    case kString: setEntries<IStringValue>(value, values, setTexts); break;
    case kUri: setEntries<IUriValue>(value, values, setTexts); break;
    case kUuid: setEntries<IUuidValue>(value, values, setTexts); break;
    case kInteger: setEntries<IIntegerValue>(value, values, setIntegers); break;
    case kChoiceList: setEntries<IChoiceListValue>(value, values, setIntegers); break;
    case kBoolean:
      setEntries<IBooleanValue>(value, values, [](IBooleanValue& entries, int i, const cJSON* element) {
        if (cJSON_IsBool(element)) entries.SetValue(i, cJSON_IsTrue(element) != 0);
      });
      break;
    case kScalar:
      setEntries<IScalarValue>(value, values, [](IScalarValue& entries, int i, const cJSON* element) {
        if (cJSON_IsNumber(element)) entries.SetValue(i, element->valuedouble);
      });
      break;
    case kColor:
      setEntries<IColorValue>(value, values, [](IColorValue& entries, int i, const cJSON* element) {
        Color color;
        if (readColor(element, color)) entries.SetValue(i, color);
      });
      break;
    default: break;
  }
}

}  // namespace

bool LustrinFromJSON::Parse(const UTF8String& text) {
  m_tree.reset(cJSON_Parse(text.c_str()), cJSON_Delete);
  m_instances.clear();
  m_userAssets.clear();
  cJSON* materials = objectItem(m_tree.get(), "materials");
  if (!m_tree || !cJSON_GetObjectItem(m_tree.get(), "version") || !materials) return false;
  IAssetLibraryManager* manager = GetIAssetLibraryManager();
  if (!manager) return false;

  manager->BeginRead();
  for (int i = 0; i < manager->GetLibraryCount(); ++i) {
    int type = 0;
    if (manager->GetLibraryType(i, type) && type == kUserLibraryType) manager->RefreshLibrary(manager->GetLibraryId(i));
  }

  // cJSON keeps duplicate keys, so they do reach this loop. The first member with a key wins, and
  // it uses the key up even when that member turns out to be unusable.
  std::set<std::string_view> keys;
  std::vector<std::pair<IAssetInstance*, cJSON*>> made;
  for (cJSON* member = materials->child; member; member = member->next) {
    if (!member->string || !keys.insert(member->string).second) continue;
    Header header;
    if (!ReadAssetHeader(member, header)) continue;
    const ISchema* schema = manager->GetSchema(header.schema);
    if (!schema) continue;
    if (IAssetInstance* instance = manager->NewInstance(schema, header.library, header.tag)) {
      m_instances.emplace(member->string, instance);
      made.emplace_back(instance, member);
    }
  }
  // Starts only after the loop above has ended, because a connection may name a member listed
  // later.
  for (auto& [instance, member] : made) LoadPropertyData(instance, member);
  manager->EndRead();

  if (const cJSON* userAssets = arrayItem(m_tree.get(), "userassets"))
    for (const cJSON* id = userAssets->child; id; id = id->next)
      if (cJSON_IsString(id)) m_userAssets.emplace_back(id->valuestring);
  return true;
}

bool LustrinFromJSON::LoadPropertyData(IAssetInstance* instance, cJSON* object) {
  cJSON* properties = objectItem(object, "properties");
  if (!properties) return false;
  for (const Group& group : kGroups) {
    cJSON* groupObject = objectItem(properties, group.name);
    if (!groupObject) continue;
    for (cJSON* member = groupObject->child; member; member = member->next) {
      IProperty* property = member->string ? instance->GetProperty(member->string) : nullptr;
      if (!property || !cJSON_IsObject(member)) continue;
      setValues(property, group.type, member);
      // Runs even when setValues took nothing, since texture and reference properties carry only
      // connections.
      HandleConnections(property, member);
    }
  }
  return true;
}

void LustrinFromJSON::HandleConnections(IProperty* property, cJSON* propertyObject) {
  const cJSON* connections = arrayItem(propertyObject, "connections");
  if (!connections) return;
  // Found instances are gathered first so that the count set matches the connections made: ids 1,
  // 7 and 2 with no instance for 7 give a count of two. When none is found the property keeps what
  // it had.
  std::vector<IAssetInstance*> connected;
  for (const cJSON* id = connections->child; id; id = id->next)
    if (cJSON_IsString(id))
      if (IAssetInstance* instance = GetInstance(id->valuestring)) connected.push_back(instance);
  if (connected.empty() || !property->SetConnectionCount(static_cast<int>(connected.size()))) return;
  for (IAssetInstance* instance : connected) property->Connect(instance);
}

IAssetInstance* LustrinFromJSON::GetInstance(const UTF8String& id) const {
  auto it = m_instances.find(id);
  return it == m_instances.end() ? nullptr : it->second;
}

// The ids are passed on as read, so GetInstance may still answer null for one of them.
void LustrinFromJSON::GetUserAssets(std::vector<UTF8String>& ids) const {
  ids.insert(ids.end(), m_userAssets.begin(), m_userAssets.end());
}

}  // namespace QLxJsonUtils
