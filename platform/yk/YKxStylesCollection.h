#pragma once
// A document's collection of rendering or of material styles: a stored object
// in the document's segment, which is where its new styles are made. It holds
// the document's own styles in the order they were added and, behind them, a
// style library of styles that are not cached (standin::AddLibraryStyle).
// Filter values: 0 the own styles; 2 the own styles, then the library's; any
// other value gives nothing. Name lookups are exact, and by map; a test reads
// how many GetStyleByName answered (standin::StyleLookupCount).
//  - AddStyle(style) appends an own style; false, with nothing added, for a
//    null style or a name an own style has. Journaled
//    "YKxStylesCollection::AddStyle <name>".
#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/nhe/NHeIDed.h"
#include "platform/nhe/NHeRef.h"
#include "platform/nhe/NHeSegment.h"
#include "platform/yk/YKxStyle.h"

namespace standin::detail {
struct StylesAccess;
struct StyleLookupAccess;
}

class YKxStylesCollection : public NHeIDed {
 public:
  YKxStylesCollection() = default;

  std::vector<YKxStyle*> GetStyles(int filter) const;
  std::vector<std::wstring> GetStyleNames(int filter) const;
  NHeRef<YKxStyle> GetStyleByName(const std::wstring& name, int filter) const;
  bool AddStyle(YKxStyle* style);

  // The host's internal name of the collection: empty unless a test gives one
  // (standin::SetCollectionInternalName); a style library's marks it as one
  // (NQxStylesManager::StyleFromLustrinLibrary).
  const std::wstring& GetInternalName() const { return m_internalName; }
  // The style the document's new objects take; none until set.
  NHeRef<YKxStyle> GetDefaultStyle() const { return m_defaultStyle; }
  void SetDefaultStyle(const NHeRef<YKxStyle>& style) { m_defaultStyle = style; }

 private:
  friend struct standin::detail::StylesAccess;
  friend struct standin::detail::StyleLookupAccess;

  struct Styles {
    std::vector<NHeRef<YKxStyle>> ordered;
    std::unordered_map<std::wstring, NHeRef<YKxStyle>> byName;
    bool Add(YKxStyle* style);
  };
  Styles m_own;
  Styles m_library;
  NHeSegment m_librarySegment;  // owns the library's styles
  std::wstring m_internalName;
  NHeRef<YKxStyle> m_defaultStyle;
  mutable std::size_t m_lookups = 0;
};
