#pragma once
// A file representation: the host's record of a file that documents are opened
// from or refer to. It keeps the open string (the text the file was opened by),
// the file's path as the utility library classifies it (ZOxPath) and, while the
// file is loaded, its scene document. It is a stored object, created by the test
// controls (standin::NewFileRep) in a segment that owns it.
#include <string>
#include <utility>

#include "platform/nhe/NHeIDed.h"
#include "platform/nhe/NHeRef.h"
#include "platform/yk/YKxSceneDoc.h"
#include "platform/zox/ZOxPath.h"

class KDWxRep : public NHeIDed {
 public:
  KDWxRep(std::wstring openString, ZOxPath path, YKxSceneDoc* sceneDoc)
      : m_openString(std::move(openString)), m_path(std::move(path)), m_sceneDoc(sceneDoc) {}

  const std::wstring& GetOpenString() const { return m_openString; }
  const ZOxPath& GetPath() const { return m_path; }
  // Null when the file is not loaded (or its document was closed).
  YKxSceneDoc* GetSceneDoc() const { return m_sceneDoc.GetTarget(); }

 private:
  std::wstring m_openString;
  ZOxPath m_path;
  NHeRef<YKxSceneDoc> m_sceneDoc;
};
