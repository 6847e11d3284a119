#pragma once
// Test controls for what documents are made from: file representations, the
// design-data component a document holds, component instances and the
// associative-import records of the common-modeling library. Everything is
// created in a stored segment that owns it (a document's own segment where a
// document is given), so it goes when that document closes.
//   KYxPartDoc* doc = standin::NewPartDoc(L"lib://Parts/Bolt.vhp");
//   KDWxRep* rep = standin::AttachFileRep(doc, L"lib://Parts/Bolt.vhp");
//   KNxComponent* part = standin::NewDocComponent(doc);
//   KNxAssociativeCollector* c = standin::NewAssociativeCollector(rep);
//   standin::SetImportedComponentFilePath(c, part, L"D:\\In\\Bolt.stp");
#include <string>

#include "platform/kdw/KDWxRep.h"
#include "platform/kn/KNxAssociativeCollector.h"
#include "platform/kn/KNxComponent.h"
#include "platform/kn/KNxComponentInstance.h"
#include "platform/nhe/NHeSegment.h"
#include "platform/yk/YKxSceneDoc.h"

namespace standin {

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

// A collector in the representation's segment, made its associative collector.
KNxAssociativeCollector* NewAssociativeCollector(KDWxRep* rep);
void SetAssociativeCollector(KDWxRep* rep, KNxAssociativeCollector* collector);
// What Brenvik::GetAssoicativeImportedComponentFilePath answers for the pair.
void SetImportedComponentFilePath(KNxAssociativeCollector* collector, KNxComponent* component,
                                  const std::wstring& path);

}  // namespace standin
