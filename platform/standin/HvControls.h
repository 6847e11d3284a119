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
#include <string>
#include <vector>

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

}  // namespace standin
