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
  // Marks the representation as being edited; the two flags are the host's
  // (the first keeps the editing state with the file).
  void SetBeingEdited(bool persisted, bool second) {
    m_beingEdited = true;
    m_editPersisted = persisted;
    m_editSecond = second;
  }
  bool IsBeingEdited() const { return m_beingEdited; }
  bool GetEditPersisted() const { return m_editPersisted; }
  bool GetEditSecond() const { return m_editSecond; }

 private:
  std::wstring m_openString;
  ZOxPath m_path;
  NHeRef<YKxSceneDoc> m_sceneDoc;
  bool m_beingEdited = false;
  bool m_editPersisted = false;
  bool m_editSecond = false;
};
