/*
 * Reduces a path to its last component: "a/b\c.x" gives "c.x", and "a/" gives empty text.
 */
#include "services/QLxFileName.h"

namespace QLxFileName {

std::wstring LastComponent(std::wstring_view text) {
  if (std::size_t cut = text.find_last_of(L"\\/:"); cut != std::wstring_view::npos) text.remove_prefix(cut + 1);
  if (text == L"." || text == L"..") return {};
  return std::wstring(text);
}

}  // namespace QLxFileName
