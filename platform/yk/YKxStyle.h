#pragma once
// A style of a document or of a style library: a stored object with a name,
// the internal name the host keys it by (empty unless the library gave one,
// standin::SetInternalName), and whether it is cached, that is, held by a
// document's collection. A library style is not cached; HVxCacheStyleRequest
// copies it into the document. Rendering and material styles derive from it.
#include <string>
#include <utility>

#include "platform/nhe/NHeIDed.h"

namespace standin::detail {
struct StyleAccess;
}

class YKxStyle : public NHeIDed {
 public:
  const std::wstring& GetName() const { return m_name; }
  const std::wstring& GetInternalName() const { return m_internalName; }
  bool IsCached() const { return m_cached; }

 protected:
  YKxStyle(std::wstring name, bool cached) : m_name(std::move(name)), m_cached(cached) {}

 private:
  friend struct standin::detail::StyleAccess;

  std::wstring m_name;
  std::wstring m_internalName;
  bool m_cached;
};
