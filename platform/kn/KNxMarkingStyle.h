#pragma once
// A marking style of a part: a stored object (in the part's segment) with a
// name and the colour the marked edges show. Edges carry it through
// KNxMarkingUtil.
#include <string>
#include <utility>

#include "platform/nhe/NHeIDed.h"
#include "platform/wl/WLxColor.h"

class KNxMarkingStyle : public NHeIDed {
 public:
  KNxMarkingStyle(std::wstring name, const WLxColor& color) : m_name(std::move(name)), m_color(color) {}
  const std::wstring& GetName() const { return m_name; }
  const WLxColor& GetColor() const { return m_color; }

 private:
  std::wstring m_name;
  WLxColor m_color;
};
