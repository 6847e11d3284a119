#pragma once
// Test controls of the host's document manager and of the documents it makes:
// the templates folder, the design view new documents start in, the calls of the
// part-document factory, the document being opened and a document's update
// interface. standin::Reset() returns all of it to the start state.
//   standin::SetTemplatesFolder(L"C:\\Templates\\");  // Standard.vha is found there
//   HJxAssmDoc* doc = QLxVrnUtils::CreateAssmDoc(false, true);
//   standin::PartDocFactoryCalls();  // what KYxPartDoc::CreateNewDocument was given
#include <string>
#include <vector>

#include "platform/hyge/HyGeVector3d.h"
#include "platform/kernel/PYxTypes.h"
#include "platform/yk/YKxSceneDoc.h"
#include "platform/zox/ZOxGUID.h"

namespace standin {

// The folder GetDefaultTemplatePath puts before the default file name; empty
// (the start state) gives an empty template path.
void SetTemplatesFolder(std::wstring folder);
// The design view (besides the master) that documents made by the templates and
// the part-document factory start in; empty (the start state): the master.
void SetNewDocumentActiveDesignView(std::wstring name);

struct PartDocFactoryCall {
  PYxBODY body;
  bool flag;
  double scale;
  HyGePoint3d origin;
  ZOxGUID guid;
  bool second;
  std::wstring name;
  bool third;
  std::wstring wideName;
  const void* helper;
};
const std::vector<PartDocFactoryCall>& PartDocFactoryCalls();

// Gives the document an update interface whose state query answers `state`.
void SetUpdateInterface(YKxSceneDoc* document, bool state);
// The values the document's update interface was updated with, in order.
std::vector<int> UpdateInterfaceCalls(YKxSceneDoc* document);

namespace detail {
// Applies the new-document design view and, with beingOpened, registers the
// document as the one the host is opening.
void PrepareNewDocument(YKxSceneDoc* document, bool beingOpened);
void RecordPartDocFactoryCall(PartDocFactoryCall call);
}  // namespace detail

}  // namespace standin
