#pragma once
// Receives an object by its interface type (see IObject::AcceptVisitor). One
// Visit overload per kind of object the model carries; each does nothing
// unless overridden.
namespace ZEP {

class IFile;
class IPart;
class IAssembly;
class IInstance;
class IPolygonMesh;

class IObjectVisitor {
 public:
  virtual ~IObjectVisitor();

  virtual void Visit(IFile* file);
  virtual void Visit(IPart* part);
  virtual void Visit(IAssembly* assembly);
  virtual void Visit(IInstance* instance);
  virtual void Visit(IPolygonMesh* mesh);
};

}  // namespace ZEP
