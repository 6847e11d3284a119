#pragma once
// Test controls of the host's window-level utilities (platform/wn): what the
// desktop-platform utility reports and a document's update interface.
//   standin::SetUpdateInterface(doc, true);
//   ... the library updates the document ...
//   standin::UpdateInterfaceCalls(doc);  // the values, in order
// The update interface belongs to its document and goes with it
// (standin::Reset closes every document); the platform settings go at Reset.
// The assembly design-view utility (WNxAssemblyDesignViewUtil) answers from a
// view's modifiers first, else from what is recorded here (gone at Reset).
#include <optional>
#include <string>
#include <vector>

class JPxSceneNode;
class KNxPassiveOccPath;
class YKxSceneDoc;

namespace standin {

// What the desktop-platform utility (WNxKSWUtil) reports: no platform until set.
void SetDesktopPlatform(bool available, std::wstring productName = L"", std::wstring version = L"");

// Gives the document an update interface (WNxUpdate) whose state query answers
// `state`.
void SetUpdateInterface(YKxSceneDoc* document, bool state);
// The values the document's update interface was updated with, in order.
std::vector<int> UpdateInterfaceCalls(YKxSceneDoc* document);
// The document interface's kind (nullopt: the document has no document interface).
void SetDocumentInterface(YKxSceneDoc* document, std::optional<int> kind);

// What the assembly design-view utility answers without a modifier that applies.
void SetScenePathVisibility(const JPxSceneNode* top, bool visible);
void SetOccurrenceColor(const KNxPassiveOccPath& occurrence, const std::wstring& styleName);
void SetOccurrenceVisibility(const KNxPassiveOccPath& occurrence, bool visible);

}  // namespace standin

// --- Assembly services ----------------------------------------------------------
// An assembly document's assembly service (WNxAssembly) and assembly-snapshot
// service (WNxAssemblySnapshot), owned by its interface set.
struct ZOxGUID;
namespace standin {
// Removes (false) or gives (true) each service; `available` is what the
// snapshot service's availability query answers.
void SetAssemblyServices(YKxSceneDoc* document, bool assembly, bool snapshot, bool available = true);
// A positional representation the assembly service finds by name.
void AddPositionalRep(YKxSceneDoc* document, const std::wstring& name, const ZOxGUID& stateId);
}  // namespace standin
