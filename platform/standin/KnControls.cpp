/*
 * Builds design-data objects in a segment and, where asked, ties them to a document, a browser
 * tree or an import helper. Builders answer null when the segment, document, fragment or helper
 * they need is null, and setters then do nothing. Document fields are written through
 * DocFileAccess, so component and file representation each hold just the last object set.
 */
#include "platform/standin/KnControls.h"

#include "platform/kn/KNxAssembly.h"

#include "platform/kn/KNxFileInstance.h"

namespace standin::detail {

// The setters here write document fields directly and don't test the document for null; their
// callers do that first.
struct DocFileAccess {
  static void SetUnits(YKxSceneDoc* document, const YKxUnitsSystem& units) { document->m_unitsSystem = units; }
  static void SetRep(YKxSceneDoc* document, KDWxRep* rep) { document->m_fileRep = NHeRef<KDWxRep>(rep); }
  static void SetComponent(YKxSceneDoc* document, KNxComponent* component) {
    document->m_component = NHeRef<KNxComponent>(component);
  }
};

KNxSketch3d* AddImportedSketch(KNxTranslatorCreateIFOHelper* helper, KYxPartDoc* document, int sketchId) {
  if (!helper || !document) return nullptr;
  auto* sketch = document->GetSegment()->Create<KNxSketch3d>(sketchId);
  helper->GetInfoNode(document->GetPart()).sketches.push_back(NHeRef<KNxSketch3d>(sketch));
  return sketch;
}

}  // namespace standin::detail

namespace standin {

void SetUnitsSystem(YKxSceneDoc* document, const YKxUnitsSystem& units) {
  if (document) detail::DocFileAccess::SetUnits(document, units);
}

// The path is wrapped in a ZOxPath while the open string goes in as given, so a test can make the
// two differ.
KDWxRep* NewFileRep(NHeSegment* segment, const std::wstring& openString, const std::wstring& path,
                    YKxSceneDoc* sceneDoc) {
  if (!segment) return nullptr;
  return segment->Create<KDWxRep>(openString, ZOxPath(path), sceneDoc);
}

// Representation and document end up referring to each other: the document is passed in as scene
// document, then SetFileRep stores the representation in it.
KDWxRep* AttachFileRep(YKxSceneDoc* document, const std::wstring& path) {
  if (!document) return nullptr;
  KDWxRep* rep = NewFileRep(document->GetSegment(), path, path, document);
  SetFileRep(document, rep);
  return rep;
}

void SetFileRep(YKxSceneDoc* document, KDWxRep* rep) {
  if (document) detail::DocFileAccess::SetRep(document, rep);
}

// Writes the same field as NewDocAssembly, so whichever of the two ran last decides the document's
// component.
KNxComponent* NewDocComponent(YKxSceneDoc* document) {
  if (!document) return nullptr;
  auto* component = document->GetSegment()->Create<KNxComponent>();
  detail::DocFileAccess::SetComponent(document, component);
  return component;
}

KNxFragment* NewFragment(NHeSegment* segment, NHeIDed* container) {
  if (!segment) return nullptr;
  return segment->Create<KNxFragment>(NHeRef<NHeIDed>(container));
}

KNxFragment* NewPartFragment(KYxPartDoc* document) {
  if (!document) return nullptr;
  return NewFragment(document->GetSegment(), document->GetPart().GetTarget());
}

namespace {
// Name and hidden flag are set before the node joins the fragment, so the tree receives it
// complete. Returning T* lets AddBody and AddFeature keep their own type. The node itself must not
// be null.
template <class T>
T* Listed(KNxFragment* fragment, T* node, const std::wstring& name, bool hidden) {
  node->SetName(name);
  node->SetHiddenFromBrowser(hidden);
  if (fragment) fragment->AddBrowserNode(node);
  return node;
}
}  // namespace

KNxNode* AddNode(KNxFragment* fragment, ULONG nodeId, const std::wstring& name, bool hidden) {
  if (!fragment) return nullptr;
  return Listed(fragment, fragment->GetSegment()->Create<KNxNode>(nodeId), name, hidden);
}

KNxBody* AddBody(KNxFragment* fragment, KYxPartDoc* document, ULONG nodeId, const std::wstring& name, bool hidden) {
  if (!fragment) return nullptr;
  return Listed(fragment, fragment->GetSegment()->Create<KNxBody>(nodeId, document), name, hidden);
}

// Features are always listed as visible. A null output body is stored as an empty reference.
KNxFeature* AddFeature(KNxFragment* fragment, ULONG nodeId, const std::wstring& name, KNxBody* outputBody) {
  if (!fragment) return nullptr;
  auto* feature = Listed(fragment, fragment->GetSegment()->Create<KNxFeature>(nodeId), name, false);
  feature->SetOutputBody(NHeRef<KNxBody>(outputBody));
  return feature;
}

// The file instance is created even for a null representation, which keeps this case distinct from
// NewComponentInstanceWithoutFile.
KNxComponentInstance* NewComponentInstance(NHeSegment* segment, KDWxRep* referencedFileRep) {
  if (!segment) return nullptr;
  auto* fileInstance = segment->Create<KNxFileInstance>(referencedFileRep);
  return segment->Create<KNxComponentInstance>(NHeRef<KNxFileInstance>(fileInstance));
}

KNxComponentInstance* NewComponentInstanceWithoutFile(NHeSegment* segment) {
  return segment ? segment->Create<KNxComponentInstance>() : nullptr;
}

KNxString* NewKNxString(NHeSegment* segment, int id, const std::wstring& paraValue, LONG font) {
  return segment ? segment->Create<KNxString>(id, paraValue, font) : nullptr;
}

// A representation outside any segment gives null before anything is created, so its current
// collector stays in place.
KNxAssociativeCollector* NewAssociativeCollector(KDWxRep* rep) {
  if (!rep || !rep->GetSegment()) return nullptr;
  auto* collector = rep->GetSegment()->Create<KNxAssociativeCollector>();
  SetAssociativeCollector(rep, collector);
  return collector;
}

// Sketches are appended to the helper's node for this part, so repeated calls gather them in call
// order; a repeated id is not filtered out.
KNxSketch3d* AddImportedSketch(KNxTranslatorCreateIFOHelper* helper, KYxPartDoc* document, int sketchId) {
  if (!helper || !document) return nullptr;
  auto* sketch = document->GetSegment()->Create<KNxSketch3d>(sketchId);
  helper->GetInfoNode(document->GetPart()).sketches.push_back(NHeRef<KNxSketch3d>(sketch));
  return sketch;
}

}  // namespace standin

namespace standin {
KNxAssembly* NewDocAssembly(YKxSceneDoc* document) {
  if (!document) return nullptr;
  auto* assembly = document->GetSegment()->Create<KNxAssembly>();
  detail::DocFileAccess::SetComponent(document, assembly);
  return assembly;
}
}  // namespace standin
