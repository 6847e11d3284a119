/*
 * Gives the visitor empty defaults, so an override is needed only for kinds that matter.
 */
#include "platform/zep/IObjectVisitor.h"

namespace ZEP {

IObjectVisitor::~IObjectVisitor() = default;
void IObjectVisitor::Visit(IFile*) {}
void IObjectVisitor::Visit(IPart*) {}
void IObjectVisitor::Visit(IAssembly*) {}
void IObjectVisitor::Visit(IInstance*) {}
void IObjectVisitor::Visit(IPolygonMesh*) {}

}  // namespace ZEP
