/*
 * By default a producer answers file queries with a null result.
 */
#include "platform/zep/IProducer.h"

namespace ZEP {

IProducer::~IProducer() = default;

std::unique_ptr<FileQueryResult> IProducer::QueryFile() { return nullptr; }

}  // namespace ZEP
