#pragma once
// The framework's document helpers. DocumentOf gives the open document whose
// database holds the stored object (a design view, a style, ...); null when none.
class NHeIDed;
class YKxSceneDoc;

namespace KJxDocUtil {
YKxSceneDoc* DocumentOf(const NHeIDed* object);
}
