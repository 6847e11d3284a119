#pragma once
// The framework's document helpers. DocumentOf gives the open document whose
// database holds the stored object (a design view, a style, an assembly, ...),
// or the open document of the database; null when none.
// The active documents are the one the user works in (standin::SetActiveDocument);
// the server document is the one a request opens into; both null when none.
class NHeDb;
class NHeIDed;
class YKxSceneDoc;

namespace KJxDocUtil {
YKxSceneDoc* DocumentOf(const NHeIDed* object);
YKxSceneDoc* DocumentOf(const NHeDb* database);
YKxSceneDoc* GetActiveServerDocument();
YKxSceneDoc* GetActiveDocument();
}  // namespace KJxDocUtil
