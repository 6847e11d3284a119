#pragma once
// The one file-name component of a caller's text, for every place where outside
// text names a file or folder inside a folder the library chose: the text after
// its last "\", "/" or ":". "." and ".." name nothing and give empty text, so
// the result never leads out of the chosen folder.
#include <string>
#include <string_view>

namespace QLxFileName {

std::wstring LastComponent(std::wstring_view text);

}  // namespace QLxFileName
