#pragma once
// Test controls of platform/hv: a document's OLE link/embed folder
// (HVxOleUtil) and the design view that new documents start in.
//
// The OLE folder:
//  1. A test puts entries there as earlier runs would have: AddEmbeddedItem (a
//     fixed entry, OLE object type 2, embedded) or AddLinkedOleEntry (a linked
//     object, which is not a fixed entry, so a caller scanning fixed entries
//     skips it).
//  2. It runs the library, which embeds with YKxCreateCntrItemRequest and
//     removes with HVxOleUtil::RemoveOleLinkEntry.
//  3. EmbeddedItems reads the fixed entries back, in folder order.
// The folder belongs to its document and goes with it (standin::Reset closes
// every document).
//
// Design views (YKxDesignViewManager, YKxDesignView and the modifiers of
// platform/hv): a test adds views and modifiers through the host's own calls,
// then says what the host would answer:
//   auto* visibility = view->GetSegment()->Create<HVxDVOccVisibilityModifier>(passive);
//   view->AddModifier(visibility);
//   standin::SetResolvedPath(visibility, path, true);  // its scene path in the document
#include <string>
#include <vector>

class JPxScenePath;
class WLxCamera;
class YKxDesignViewModifier;
class YKxSceneDoc;

namespace standin {

struct EmbeddedItem {
  std::wstring name;
  int type;
  std::vector<unsigned char> bytes;
  std::wstring sourcePath;  // the Windows path the bytes were read from; empty for AddEmbeddedItem
  bool operator==(const EmbeddedItem&) const = default;
};

// The embedded items of the document, in folder order; empty for null.
std::vector<EmbeddedItem> EmbeddedItems(const YKxSceneDoc* doc);
void AddEmbeddedItem(YKxSceneDoc* doc, const std::wstring& name, std::vector<unsigned char> bytes = {});
void AddLinkedOleEntry(YKxSceneDoc* doc, const std::wstring& name);

// The design view (besides the master) that documents made by the templates and
// the part-document factory start in; empty (the start state): the master.
void SetNewDocumentActiveDesignView(std::wstring name);

// The document then has no design views at all (GetDesignViewManager is null).
void RemoveDesignViewManager(YKxSceneDoc* document);
// No view of the document is active until one is activated again.
void ClearActiveDesignView(YKxSceneDoc* document);
// The scene path the modifier resolves to and what the resolving call answers.
void SetResolvedPath(YKxDesignViewModifier* modifier, const JPxScenePath& path, bool answer);
// HVxWorkFeatureVisRequest::GetDefaultVisibility of the work-feature kind.
void SetWorkFeatureDefaultVisibility(int workFeatureKind, bool visible);
// Gives the document a view whose graphics context has the camera (null: a
// context without a camera); HVxKJxClientContext::Get(document) answers it.
void SetDocumentGraphicsCamera(const YKxSceneDoc* document, const WLxCamera* camera);

// The name the document's design views give as their default
// (YKxDesignViewManager::GetDefaultDesignViewName); empty: the master's.
void SetDefaultDesignView(YKxSceneDoc* document, std::wstring name);

}  // namespace standin
