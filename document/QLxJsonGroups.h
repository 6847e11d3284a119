#pragma once
// The property groups of the material JSON, in the order the document lists
// them, with the asset library's property type code each holds. Types without
// a group (0, 1, 3 and unknown ones) are not written.
namespace QLxJsonUtils {

enum PropertyType : int {
  kString = 2,
  kUri = 4,
  kBoolean = 5,
  kInteger = 6,
  kScalar = 7,
  kColor = 8,
  kTexture = 9,
  kChoiceList = 10,
  kUuid = 11,
  kReference = 12,
};

struct Group {
  const char* name;
  PropertyType type;
};

inline constexpr int kGroupCount = 10;
inline constexpr Group kGroups[kGroupCount] = {
    {"strings", kString},   {"uris", kUri},       {"booleans", kBoolean},       {"integers", kInteger},
    {"scalars", kScalar},   {"colors", kColor},   {"textures", kTexture},       {"choicelists", kChoiceList},
    {"uuids", kUuid},       {"references", kReference},
};

// The index in kGroups of the group holding that type, or -1.
constexpr int GroupOfType(int type) {
  for (int i = 0; i < kGroupCount; ++i)
    if (kGroups[i].type == type) return i;
  return -1;
}

}  // namespace QLxJsonUtils
