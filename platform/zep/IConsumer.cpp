/*
 * Supplies the defaults a consumer falls back on, with the Consume overloads sharing one null test
 * so that their answers cannot drift apart.
 */
#include "platform/zep/IConsumer.h"

namespace ZEP {
namespace {

// Takes an untyped pointer because the object types are only forward-declared here; the pointer is
// tested for null and not dereferenced.
ConsumptionResultEnum Accept(const void* object) { return object ? kConsumeContinue : kConsumeSkip; }

}  // namespace

IConsumer::~IConsumer() = default;
ITranslationEventListener* IConsumer::TranslationEventListener() { return nullptr; }
void IConsumer::BeginProcess() {}
void IConsumer::EndProcess() {}
ConsumptionResultEnum IConsumer::Consume(IPart* part) { return Accept(part); }
ConsumptionResultEnum IConsumer::Consume(IFile* file) { return Accept(file); }
ConsumptionResultEnum IConsumer::Consume(IAssembly* assembly) { return Accept(assembly); }
ConsumptionResultEnum IConsumer::Consume(IInstance* instance) { return Accept(instance); }
ConsumptionResultEnum IConsumer::Consume(IPolygonMesh* mesh) { return Accept(mesh); }
ModelingServiceSettings* IConsumer::CustomizedServices() { return nullptr; }

}  // namespace ZEP
