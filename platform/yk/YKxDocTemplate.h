#pragma once
// A host document template: the kind of document it makes (part or assembly),
// identified by its class GUID, and the open documents of that kind. The
// document manager keeps the templates (YKxDocManager); KJxUtil::GetDocTemplate
// finds one by class GUID.
//  1. Walk its documents: YKxPosition pos = t->GetFirstDocPosition(); while
//     (pos) doc = t->GetNextDoc(pos);  (open documents in creation order)
//  2. OpenDocumentFile(path or null, visible) opens a document (a new unsaved one
//     for null); CreateNewDocument makes a bare one that still wants its
//     OnNewDocument. Documents made here are registered as being opened.
#include <cstddef>
#include <string>

#include "platform/yk/YKxSceneDoc.h"
#include "platform/zox/ZOxGUID.h"

// A position in a host list; 0 is past the end.
using YKxPosition = std::size_t;

// The class GUIDs of the host's part and assembly templates.
inline constexpr ZOxGUID kYKxPartTemplateClassId = {
    0x4D29B490, 0x49B2, 0x11D0, {0x93, 0xC3, 0x7E, 0x07, 0x06, 0x00, 0x00, 0x00}};
inline constexpr ZOxGUID kYKxAssemblyTemplateClassId = {
    0xE60F81E1, 0x49B3, 0x11D0, {0x93, 0xC3, 0x7E, 0x07, 0x06, 0x00, 0x00, 0x00}};

class YKxDocTemplate {
 public:
  YKxDocTemplate(const ZOxGUID& classId, YKxDocumentType type) : m_classId(classId), m_type(type) {}
  YKxDocTemplate(const YKxDocTemplate&) = delete;
  YKxDocTemplate& operator=(const YKxDocTemplate&) = delete;

  const ZOxGUID& GetClassId() const { return m_classId; }
  YKxDocumentType GetDocumentType() const { return m_type; }

  YKxPosition GetFirstDocPosition() const;
  YKxSceneDoc* GetNextDoc(YKxPosition& position) const;

  // Journaled "YKxDocTemplate::OpenDocumentFile <path|none> <visible>"; fails
  // (null) under that name.
  YKxSceneDoc* OpenDocumentFile(const wchar_t* path, bool makeVisible);
  // Journaled "YKxDocTemplate::CreateNewDocument"; fails (null) under that name.
  YKxSceneDoc* CreateNewDocument();

 private:
  YKxPosition next(std::size_t from) const;

  ZOxGUID m_classId;
  YKxDocumentType m_type;
};
