// QLxVrnUtils: imported colours onto kernel faces and edges.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "document/QLxVrnUtils.h"
#include "platform/kernel/HQxFFColorUtil.h"
#include "platform/kernel/PYxImportAttribute.h"
#include "platform/kernel/PYxPartition.h"
#include "platform/kernel/PYxTopologyWalk.h"
#include "platform/kernel/QBIEntityRgb.h"
#include "platform/yk/KYxPartDoc.h"
#include "platform/yk/YKxRenderingStyle.h"
#include "platform/yk/YKxStylesCollection.h"

namespace {

// The colour type of a feature colour attribute set by an import.
constexpr int kImportColorType = 2;
// Own styles, then the library's.
constexpr int kOwnThenLibraryStyles = 2;
constexpr int kNoColorIndex = -1;

// The colour index a text gives: the whole text a decimal integer with an
// optional sign, within 32 bits; else none.
int parseColorIndex(const char* text, std::size_t capacity) {
  std::size_t at = 0;
  bool negative = false;
  if (at < capacity && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
  const std::size_t firstDigit = at;
  std::int64_t value = 0;
  for (; at < capacity && text[at] >= '0' && text[at] <= '9'; ++at) {
    value = value * 10 + (text[at] - '0');
    if (value > std::int64_t{INT32_MAX} + 1) return kNoColorIndex;
  }
  if (at == firstDigit || at == capacity || text[at] != '\0') return kNoColorIndex;
  if (negative) value = -value;
  if (value > INT32_MAX) return kNoColorIndex;
  return static_cast<int>(value);
}

int colorIndexOf(const ENTITY* entity) {
  char first[pyx::kImportAttributeBufferSize];
  char second[pyx::kImportAttributeBufferSize];
  if (!pyx::get_import_attribute(entity, first, second)) return kNoColorIndex;
  return parseColorIndex(second, sizeof second);
}

// Takes off the RGB colour the kernel keeps on the entity, with its partition
// active (the kernel changes entities only there).
void removeKernelColor(ENTITY* entity) {
  bool found = false;
  QBI_RGB colour;
  if (!QBI_get_entity_rgb(entity, found, colour) || !found) return;
  PYxPartitionScope scope(entity->partition());
  QBI_remove_entity_rgb(entity);
}

// The work of one AttachColorAttrOnBody call: the style name of each colour
// value met (named, and its material registered, once) and the name each
// visited entity is to carry.
class ColorNaming {
 public:
  ColorNaming(const DocDefaultStyleInfo& docInfo, CallBackFuncInfo::MaterialMap& materials, CallBackFuncInfo& callbacks)
      : m_docInfo(docInfo), m_materials(materials), m_callbacks(callbacks) {}

  // The name of the entry's colour value, named on first sight.
  const std::wstring& NameOf(const BodyColorInfo::ColorEntry& entry) {
    auto cached = m_cache.find(entry.value);
    if (cached != m_cache.end()) return cached->second;
    WLxMaterial material;
    if (m_callbacks.makeMaterial) m_callbacks.makeMaterial(entry.value, material);
    const std::wstring& name = m_cache.emplace(entry.value, styleNameFor(entry, material)).first->second;
    if (m_callbacks.registerMaterial) m_callbacks.registerMaterial(m_materials, CString(name), material);
    return name;
  }

  // Clears the entity's kernel colour and records the name of its colour, if
  // its index has one.
  void Convert(ENTITY* entity, const BodyColorInfo::ColorMap& colors) {
    removeKernelColor(entity);
    const int index = colorIndexOf(entity);
    if (index == kNoColorIndex) return;
    auto entry = colors.find(index);
    if (entry == colors.end()) return;
    m_assigned.emplace_back(entity, &NameOf(entry->second));
  }

  std::size_t ColorCount() const { return m_cache.size(); }
  const std::vector<std::pair<ENTITY*, const std::wstring*>>& Assigned() const { return m_assigned; }

 private:
  std::wstring styleNameFor(const BodyColorInfo::ColorEntry& entry, const WLxMaterial& material) const {
    if (m_docInfo.collection)
      for (const std::wstring& name : m_docInfo.names) {
        NHeRef<YKxRenderingStyle> style = m_docInfo.collection->GetStyleByName(name, kOwnThenLibraryStyles);
        if (style.HasTarget() && !style->HasTexture() &&
            QLxVrnUtils::IsSameColor(style->GetRenderAttributes(), material))
          return style->GetName();
      }
    return entry.name.str();
  }

  const DocDefaultStyleInfo& m_docInfo;
  CallBackFuncInfo::MaterialMap& m_materials;
  CallBackFuncInfo& m_callbacks;
  std::map<std::vector<double>, std::wstring> m_cache;  // node-based: names stay put
  std::vector<std::pair<ENTITY*, const std::wstring*>> m_assigned;
};

void colorEdges(const PYxBODY& body, const BodyColorInfo& info, ColorNaming& naming) {
  if (!info.colorEdges || info.edgeColors.empty()) return;
  if (info.oneEdgeColor) {
    const std::wstring& name = naming.NameOf(info.edgeColors.begin()->second);
    for (EDGE* edge : pyx::get_all_edges(body)) QLxVrnUtils::AttachColorAttr(PYxENTITY(edge), name);
    return;
  }
  for (EDGE* edge : pyx::get_all_edges(body)) naming.Convert(edge, info.edgeColors);
  for (const auto& [edge, name] : naming.Assigned()) QLxVrnUtils::AttachColorAttr(PYxENTITY(edge), *name);
}

}  // namespace

void QLxVrnUtils::AttachColorAttrOnBody(BODY* body, BodyColorInfo& info, DocDefaultStyleInfo& docInfo,
                                        CallBackFuncInfo::MaterialMap& materials, CallBackFuncInfo& callbacks,
                                        bool& singleColour, bool keepFaces) {
  singleColour = false;
  if (!body || (info.faceColors.empty() && info.edgeColors.empty())) return;
  const PYxBODY handle(body);
  ColorNaming naming(docInfo, materials, callbacks);
  if (info.faceColors.empty()) return colorEdges(handle, info, naming);

  const std::vector<FACE*> faces = pyx::get_all_faces(handle);
  for (FACE* face : faces) naming.Convert(face, info.faceColors);
  singleColour = naming.ColorCount() == 1 && naming.Assigned().size() == faces.size();
  if (!keepFaces && singleColour && info.wholeBodyAllowed) return;
  for (const auto& [face, name] : naming.Assigned()) AttachColorAttr(PYxENTITY(face), *name);
}

void QLxVrnUtils::AttachColorAttr(const PYxENTITY& entity, const std::wstring& styleName) {
  const bool isFace = static_cast<bool>(PYxFACE(entity));
  if (!isFace && !PYxEDGE(entity)) return;
  HQxFFColorUtil::AttachFFColorAttrib(entity, kImportColorType, styleName, std::wstring(), isFace);
}

void QLxVrnUtils::SetOverrideColorAsFaceColor(KYxPartDoc* document, const PYxBODY& body, const CString& name,
                                              const WLxMaterial& material) {
  if (!document) return;
  const NHeRef<YKxRenderingStyle> style = ProcessRenderStyleOnDoc(document, name, material);
  if (!style.HasTarget() || style->GetName().empty()) return;
  for (FACE* face : pyx::get_all_faces(body)) AttachColorAttr(PYxENTITY(face), style->GetName());
}
