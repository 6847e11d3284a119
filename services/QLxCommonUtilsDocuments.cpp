// Document and source paths of QLxCommonUtils.
#include "platform/brenvik/Brenvik.h"
#include "platform/kn/KNxFileInstance.h"
#include "platform/zox/ZOxPath.h"
#include "services/QLxCommonUtils.h"

namespace QLxCommonUtils {

std::wstring GetDocFilePath(const YKxSceneDoc* document) {
  if (!document) return {};
  // A valid path of the representation is returned as it stands; only the document's path name
  // goes through the conversion of the overload below.
  if (const KDWxRep* rep = document->GetKDWxRep(); rep && rep->GetPath().IsValid())
    return rep->GetPath().GetPath();
  return GetDocFilePath(document->GetPathName());
}

std::wstring GetDocFilePath(const std::wstring& path) {
  ZOxPath location(path);
  return location.GetPathType() == kZOxPhysicalPath ? path : location.PhysicalFilePath();
}

std::wstring GetDocFileName(const YKxSceneDoc* document) {
  // The path name is tested first, so a document with an empty one gives no name even if its
  // representation has a valid path.
  if (!document || document->GetPathName().empty()) return {};
  return GetFileNameFromPath(GetDocFilePath(document));
}

bool GetSourceFilePath(NHeRef<KNxComponentInstance> instance, std::wstring& path) {
  if (!instance.HasTarget()) return false;
  NHeRef<KNxFileInstance> fileInstance = instance->GetFileInstance();
  if (!fileInstance.HasTarget()) return false;
  const KDWxRep* rep = fileInstance->GetReferencedFileRep();
  if (!rep) return false;
  ZOxPath openString(rep->GetOpenString());
  // An open string that is not physical yields a bare file name without a folder, and the result
  // is still true.
  path = openString.GetPathType() == kZOxPhysicalPath ? openString.GetPath() : openString.FileName();
  return true;
}

std::wstring GetAssociativeImportedComponentFilePath(YKxSceneDoc* document) {
  // This tests the document's path kind; the overload then tests the representation's own path as
  // well, so both must be library paths.
  if (!document || !document->IsPathKindOf(kZOxLibraryPath)) return {};
  KDWxRep* rep = document->GetKDWxRep();
  return rep ? GetAssociativeImportedComponentFilePath(rep) : std::wstring();
}

std::wstring GetAssociativeImportedComponentFilePath(KDWxRep* rep) {
  if (!rep) return {};
  YKxSceneDoc* sceneDocument = rep->GetSceneDoc();
  if (!sceneDocument || !rep->GetPath().IsKindOf(kZOxLibraryPath)) return {};
  NHeRef<KNxComponent> component = sceneDocument->GetComponent();
  if (!component.HasTarget()) return {};
  // The collector is requested only once the scene document, the library path and the component
  // have all been confirmed.
  return Brenvik::GetAssoicativeImportedComponentFilePath(Brenvik::GetAssociativeCollector(rep), component);
}

}  // namespace QLxCommonUtils
