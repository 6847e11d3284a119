/*
 * Builds an instance's properties from its schema once, in the constructor, and afterwards answers
 * lookups by name, language or index. A lookup that finds nothing gives null, zero or empty text.
 * The counts of references and open iterators are kept here too, and the Release that brings the
 * references to zero deletes the instance.
 */
#include "platform/talvoran/AssetInstance.h"

#include "platform/standin/Controls.h"
#include "platform/standin/FailurePoint.h"

const standin::detail::FailurePoint g_failurePoint("GetAsset");

namespace talvoran::platform::assets {

UTF8String IAsset::GetKeyword(int i) const {
  return i >= 0 && i < GetKeywordCount() ? m_keywords[static_cast<std::size_t>(i)] : UTF8String();
}

int IAsset::GetCategoryCount(const UTF8String& language) const {
  auto it = m_categories.find(language);
  return it == m_categories.end() ? 0 : static_cast<int>(it->second.size());
}

UTF8String IAsset::GetCategory(int i, const UTF8String& language) const {
  if (i < 0 || i >= GetCategoryCount(language)) return UTF8String();
  // The lookup cannot throw here: an unknown language counts 0 categories, so the test above has
  // already turned every index away.
  return m_categories.at(language)[static_cast<std::size_t>(i)];
}

// The first definition of a name wins: definitions A, B, A give two properties, A and B. The name
// map points at heap objects, so growth of the vector leaves its pointers valid.
IAssetInstance::IAssetInstance(UTF8String tag, std::shared_ptr<const ISchema> schema)
    : m_asset(std::move(tag), schema) {
  if (!schema) return;
  for (const PropertyDefinition& definition : schema->GetPropertyDefinitions()) {
    if (m_byName.count(definition.name)) continue;
    m_properties.push_back(std::make_unique<IProperty>(definition.name, definition.type, definition.flags));
    m_byName[definition.name] = m_properties.back().get();
  }
}

IAssetInstance::~IAssetInstance() = default;

void IAssetInstance::Release() {
  if (--m_references == 0) delete this;
}

IAsset* IAssetInstance::GetAsset() { return standin::detail::ShouldFail("GetAsset") ? nullptr : &m_asset; }

IProperty* IAssetInstance::GetProperty(const UTF8String& name) const {
  auto it = m_byName.find(name);
  return it == m_byName.end() ? nullptr : it->second;
}

IPropertyIterator* IAssetInstance::NewPropertyIterator() {
  ++m_openIterators;
  return new IPropertyIterator(m_properties);
}

void IAssetInstance::ReleasePropertyIterator(IPropertyIterator* iterator) {
  if (!iterator) return;
  --m_openIterators;
  delete iterator;
}

UTF8String IAssetInstance::GetText(const UTF8String& language) const {
  auto it = m_texts.find(language);
  return it == m_texts.end() ? UTF8String() : it->second;
}

}  // namespace talvoran::platform::assets
