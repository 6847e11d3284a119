#pragma once
// A document's style collection of one kind (rendering or material) and the
// names of all its own styles, as QLxVrnUtils::GetDocDefaultStyleInfo fills
// them: collection null when the document has none. The collection belongs to
// the document.
#include <string>
#include <vector>

class YKxStylesCollection;

struct DocDefaultStyleInfo {
  YKxStylesCollection* collection = nullptr;
  std::vector<std::wstring> names;
};
