#pragma once
// An instance of the asset library: its asset object (tag, schema, keywords,
// categories by language), texts by language and its properties, made from the
// schema's property definitions in their order and found by name.
//
// Instances are made by IAssetLibraryManager::NewInstance, sit at a fixed
// address for their life and are counted: the library holds one reference
// until standin::Reset, and a handle may hold more with AddRef/Release. What
// the instance hands out (asset object, properties, connected instances) stays
// its own; only a property iterator is given back, with ReleasePropertyIterator.
// GetAsset fails by name (standin::FailNext("GetAsset")): null.
#include <map>
#include <memory>
#include <vector>

#include "platform/talvoran/AssetProperty.h"

namespace talvoran::platform::assets {

struct PropertyDefinition {
  UTF8String name;
  int type = 0;
  int flags = 0;
};

class ISchema {
 public:
  ISchema(UTF8String name, std::vector<PropertyDefinition> properties)
      : m_name(std::move(name)), m_properties(std::move(properties)) {}
  const UTF8String& GetName() const { return m_name; }
  const std::vector<PropertyDefinition>& GetPropertyDefinitions() const { return m_properties; }

 private:
  UTF8String m_name;
  std::vector<PropertyDefinition> m_properties;
};

class IAsset {
 public:
  IAsset(UTF8String tag, std::shared_ptr<const ISchema> schema) : m_tag(std::move(tag)), m_schema(std::move(schema)) {}
  const UTF8String& GetTag() const { return m_tag; }
  const ISchema* GetSchema() const { return m_schema.get(); }
  int GetKeywordCount() const { return static_cast<int>(m_keywords.size()); }
  UTF8String GetKeyword(int i) const;
  int GetCategoryCount(const UTF8String& language) const;
  UTF8String GetCategory(int i, const UTF8String& language) const;

  void AddKeyword(UTF8String keyword) { m_keywords.push_back(std::move(keyword)); }
  void AddCategory(const UTF8String& language, UTF8String category) {
    m_categories[language].push_back(std::move(category));
  }

 private:
  UTF8String m_tag;
  std::shared_ptr<const ISchema> m_schema;
  std::vector<UTF8String> m_keywords;
  std::map<UTF8String, std::vector<UTF8String>> m_categories;
};

class IPropertyIterator {
 public:
  explicit IPropertyIterator(const std::vector<std::unique_ptr<IProperty>>& properties) : m_properties(properties) {}
  void Start() { m_at = 0; }
  bool IsValid() const { return m_at < m_properties.size(); }
  IProperty* Current() const { return IsValid() ? m_properties[m_at].get() : nullptr; }
  void Next() {
    if (IsValid()) ++m_at;
  }

 private:
  const std::vector<std::unique_ptr<IProperty>>& m_properties;
  std::size_t m_at = 0;
};

class IAssetInstance {
 public:
  IAssetInstance(UTF8String tag, std::shared_ptr<const ISchema> schema);
  IAssetInstance(const IAssetInstance&) = delete;
  IAssetInstance& operator=(const IAssetInstance&) = delete;

  void AddRef() { ++m_references; }
  void Release();

  IAsset* GetAsset();
  IProperty* GetProperty(const UTF8String& name) const;
  IPropertyIterator* NewPropertyIterator();
  void ReleasePropertyIterator(IPropertyIterator* iterator);
  UTF8String GetText(const UTF8String& language) const;

  // The stand-in's own: read without going through GetAsset, set by tests.
  const UTF8String& Tag() const { return m_asset.GetTag(); }
  IAsset& Asset() { return m_asset; }
  void SetText(const UTF8String& language, UTF8String text) { m_texts[language] = std::move(text); }
  int OpenIterators() const { return m_openIterators; }

 private:
  ~IAssetInstance();

  int m_references = 1;
  int m_openIterators = 0;
  IAsset m_asset;
  std::map<UTF8String, UTF8String> m_texts;
  std::vector<std::unique_ptr<IProperty>> m_properties;
  std::map<UTF8String, IProperty*> m_byName;
};

}  // namespace talvoran::platform::assets
