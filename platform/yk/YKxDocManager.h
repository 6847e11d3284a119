#pragma once
// The host's document manager (KJxUtil::GetDocManager()): its document
// templates (the part template first, then the assembly template), opening
// documents by path and as templates, the default template files, the document
// that is being opened, and closing what nothing holds any more.
#include <string>

#include "platform/yk/YKxDocPath.h"
#include "platform/yk/YKxDocTemplate.h"
#include "platform/yk/YKxSceneDoc.h"
#include "platform/zox/ZOxGUID.h"

class YKxDocManager {
 public:
  static YKxDocManager& Get();

  YKxPosition GetFirstDocTemplatePosition() const;
  YKxDocTemplate* GetNextDocTemplate(YKxPosition& position) const;
  // The template of the class GUID; null when there is none.
  YKxDocTemplate* FindTemplate(const ZOxGUID& classId) const;

  // The path of the template's default template file: the templates folder
  // (standin::SetTemplatesFolder) followed by the default file name; empty while
  // no folder is set. Journaled "GetDefaultTemplatePath <default file name>".
  std::wstring GetDefaultTemplatePath(YKxDocTemplate* docTemplate, const std::wstring& defaultFileName,
                                      const ZOxGUID* guid, const std::wstring& name);
  // A new unsaved document made from the template file: an assembly for ".vha",
  // a part for ".vhp" (any case), null for any other name. Journaled
  // "OpenAsTemplate <path> <withView> <flag>"; fails (null) as
  // "YKxDocManager::OpenAsTemplate".
  YKxSceneDoc* OpenAsTemplate(const std::wstring& path, bool withView, bool flag);
  // The open document of that path (ignoring case), else a new one of the kind
  // its extension names (as OpenAsTemplate), saved under the path. Journaled
  // "OpenDocumentPath <path> <kind> <flags>"; fails (null) as
  // "YKxDocManager::OpenDocumentPath".
  YKxSceneDoc* OpenDocumentPath(const YKxDocPath& path, void* reserved, int flags);

  // The document the host is opening (made by a template or the part-document
  // factory and not yet unregistered), or null.
  YKxSceneDoc* GetDocBeingOpened() const;
  // Journaled "UnregisterDocBeingOpened <title>".
  void UnregisterDocBeingOpened(YKxSceneDoc* document);

  // Closes every open document that has no view and no do-not-delete mark,
  // journaling "CloseDocument <title>" for each.
  void CloseUnreferencedDocuments();

 private:
  YKxDocManager() = default;
};

// Scope of closing several documents at once: journals
// "YKxMultiDocCloser begin" and, when it ends, "YKxMultiDocCloser end
// <succeeded|failed>".
class YKxMultiDocCloser {
 public:
  YKxMultiDocCloser();
  ~YKxMultiDocCloser();
  YKxMultiDocCloser(const YKxMultiDocCloser&) = delete;
  YKxMultiDocCloser& operator=(const YKxMultiDocCloser&) = delete;
  void SetSucceeded() { m_succeeded = true; }

 private:
  bool m_succeeded = false;
};
