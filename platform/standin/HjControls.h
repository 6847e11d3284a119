#pragma once
// Test controls of the modeling library (platform/hj): the modeling assembly of
// an assembly document (HjRx::GetAssembly), made in the document's segment, with
// the overrides a test records on it (HjRxAssembly::AddOverride). Gone at
// standin::Reset (the documents close).
//   HjRxAssembly* modeling = standin::ModelingAssembly(doc);
//   modeling->AddOverride(passivePath, affectingAssembly, overridePath, bodyOverride);
class HjRxAssembly;
class YKxSceneDoc;

namespace standin {
// The document's modeling assembly, made on the first ask.
HjRxAssembly* ModelingAssembly(YKxSceneDoc* document);
// The document has none from now on (until asked for again).
void RemoveModelingAssembly(YKxSceneDoc* document);
}  // namespace standin
