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
#include <cstddef>
#include <string>
#include <vector>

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
#include "platform/zox/ZOxGUID.h"

class HJxAssmDoc;
class JPxSceneNode;
class KNxAssembly;
class KNxOccurrencePath;

namespace standin {

// The occurrence HJxPathUtil::PathToPath gives for a scene path ending at the
// node, and the other way the node's scene path for the occurrence (the map
// goes at Reset).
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
// The part's own browser tree (KNxPart::GetFragment; the part contains it).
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

// --- Assemblies -------------------------------------------------------------------
// An assembly made the assembly document's design-data component.
KNxAssembly* NewDocAssembly(HJxAssmDoc* document);
// What the assembly answers to the host's grounding question.
void SetGroundsNewInstances(KNxAssembly* assembly, bool grounds);

}  // namespace standin

// --- Assemblies and their snapshots ------------------------------------------
//   HJxAssmDoc* doc = standin::NewAssemblyDoc();
//   KNxAssembly* assembly = standin::NewSnapshotAssembly(doc);  // services, modeling assembly
//   KNxComponentInstance* bolt = standin::NewOccurrenceInstance(assembly, 7, L"Bolt:1", L"Bolt");
//   KNxOccurrenceRefData& occ = standin::AddOccurrence(assembly, {bolt}, partDoc);
//   occ.stateWord = 0x2;  ... the library computes its snapshot ...
//   KNxOccurrenceRef::LiveCount();  // occurrence references alive
class HJxAssmDoc;
class KNxAssembly;
struct KNxOccurrenceRefData;
namespace standin {
// Makes the document's component an assembly (in its segment) and gives the
// document the assembly and assembly-snapshot services and a modeling assembly.
KNxAssembly* NewSnapshotAssembly(HJxAssmDoc* document);
// (The services: WnControls.h; the modeling assembly: HjControls.h.)
// Marks the instance as a weld (KNxOccurrenceUtil::IsWeldOccurrence); gone at Reset.
void SetWeldInstance(const KNxComponentInstance* instance, bool weld);
// A component instance in the assembly's segment, with its node id, node name
// and cached component name.
KNxComponentInstance* NewOccurrenceInstance(KNxAssembly* assembly, ULONG nodeId, const std::wstring& name,
                                            const std::wstring& cachedName);
// Appends an occurrence to what the assembly's snapshot lists: the path of
// instances (its passive path made from it), the leaf document; the rest a
// test sets on the returned data before computing.
KNxOccurrenceRefData& AddOccurrence(KNxAssembly* assembly, std::vector<KNxComponentInstance*> path,
                                    YKxSceneDoc* leafDocument);
// Appends an empty reference to the list.
void AddEmptyOccurrence(KNxAssembly* assembly);
// Builds `count` occurrences under the assembly in time linear in `count`:
// every tenth a sub-assembly (composite) with no body, the others body
// occurrences of solids alternating between the given part documents; every
// `shareEvery`-th occurrence has a colour override and a finish entry.
void BuildOccurrences(KNxAssembly* assembly, std::size_t count, const std::vector<KYxPartDoc*>& parts,
                      std::size_t shareEvery);
}  // namespace standin

class KNxAssembly;


// Weldments: the weldbead of a weldment assembly (KNxWeldmentUtil::GetWeldbeadComponent);
// null takes it away. Gone at Reset.
class KNxWeldbead;
namespace standin {
void SetWeldbead(KNxAssembly* assembly, KNxWeldbead* weldbead);
}  // namespace standin
