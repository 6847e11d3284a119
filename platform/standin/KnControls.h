#pragma once
// Test controls of a document's design data (platform/kn, with the file
// representations of platform/kdw and the associative-import answers of
// platform/brenvik): its units, its file representation, its component,
// component instances, design-data strings, the associative-import records and
// the 3D sketches gathered for an import-file object. Everything is created in a
// stored segment that owns it (a document's own segment where a document is
// given), so it goes when that document closes.
//   KYxPartDoc* doc = standin::NewPartDoc(L"lib://Parts/Bolt.vhp");
//   standin::SetUnitsSystem(doc, units);
//   KDWxRep* rep = standin::AttachFileRep(doc, L"lib://Parts/Bolt.vhp");
//   KNxComponent* part = standin::NewDocComponent(doc);
//   KNxAssociativeCollector* c = standin::NewAssociativeCollector(rep);
//   standin::SetImportedComponentFilePath(c, part, L"D:\\In\\Bolt.stp");
#include <string>

#include "platform/kdw/KDWxRep.h"
#include "platform/kn/KNxAssociativeCollector.h"
#include "platform/kn/KNxBody.h"
#include "platform/kn/KNxFeature.h"
#include "platform/kn/KNxFragment.h"
#include "platform/kn/KNxComponent.h"
#include "platform/kn/KNxComponentInstance.h"
#include "platform/kn/KNxSketch3d.h"
#include "platform/kn/KNxString.h"
#include "platform/kn/KNxTranslatorCreateIFOHelper.h"
#include "platform/nhe/NHeSegment.h"
#include "platform/win/WinTypes.h"
#include "platform/yk/KYxPartDoc.h"
#include "platform/yk/YKxSceneDoc.h"
#include "platform/yk/YKxUnitsSystem.h"

class JPxSceneNode;
class KNxOccurrencePath;

namespace standin {

// The occurrence HJxPathUtil::PathToPath gives for a scene path ending at the
// node (the map goes at Reset).
void MapSceneNodeToOccurrence(const JPxSceneNode* node, const KNxOccurrencePath& occurrence);

// The document's units, which its KNxUnitManager reads afresh on every call.
void SetUnitsSystem(YKxSceneDoc* document, const YKxUnitsSystem& units);

// A file representation in the segment, with its open string, path and
// (optionally) loaded document.
KDWxRep* NewFileRep(NHeSegment* segment, const std::wstring& openString, const std::wstring& path,
                    YKxSceneDoc* sceneDoc = nullptr);
// A representation of the document itself (open string and path alike, the
// document as its scene document), made the document's file representation.
KDWxRep* AttachFileRep(YKxSceneDoc* document, const std::wstring& path);
// Makes `rep` (null: none) the document's file representation.
void SetFileRep(YKxSceneDoc* document, KDWxRep* rep);

// A component made the document's design-data component.
KNxComponent* NewDocComponent(YKxSceneDoc* document);

// An instance whose file instance refers to `referencedFileRep` (null: a file
// instance that refers to no representation).
KNxComponentInstance* NewComponentInstance(NHeSegment* segment, KDWxRep* referencedFileRep);
// An instance without a file instance.
KNxComponentInstance* NewComponentInstanceWithoutFile(NHeSegment* segment);

// A browser tree in the segment, contained by `container` (null: none).
KNxFragment* NewFragment(NHeSegment* segment, NHeIDed* container);
// The part's browser tree (the part contains it), in the document's segment.
KNxFragment* NewPartFragment(KYxPartDoc* document);
// Nodes listed in the fragment (null: in none), made in the fragment's segment;
// a body knows its document.
KNxNode* AddNode(KNxFragment* fragment, ULONG nodeId, const std::wstring& name, bool hidden = false);
KNxBody* AddBody(KNxFragment* fragment, KYxPartDoc* document, ULONG nodeId, const std::wstring& name,
                 bool hidden = false);
KNxFeature* AddFeature(KNxFragment* fragment, ULONG nodeId, const std::wstring& name, KNxBody* outputBody);

// A design-data string (as annotation texts hold them).
KNxString* NewKNxString(NHeSegment* segment, int id, const std::wstring& paraValue, LONG font = 0);

// A collector in the representation's segment, made its associative collector.
KNxAssociativeCollector* NewAssociativeCollector(KDWxRep* rep);
void SetAssociativeCollector(KDWxRep* rep, KNxAssociativeCollector* collector);
// What Brenvik::GetAssoicativeImportedComponentFilePath answers for the pair.
void SetImportedComponentFilePath(KNxAssociativeCollector* collector, KNxComponent* component,
                                  const std::wstring& path);

// A 3D sketch of the id, made in the document's segment and gathered by the
// helper for the document's part, as a translation that imported it would.
KNxSketch3d* AddImportedSketch(KNxTranslatorCreateIFOHelper* helper, KYxPartDoc* document, int sketchId);

}  // namespace standin

class KNxAssembly;

namespace standin {

// An assembly made the document's design-data component.
KNxAssembly* NewDocAssembly(YKxSceneDoc* document);

}  // namespace standin
