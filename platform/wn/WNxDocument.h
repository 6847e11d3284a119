#pragma once
// A document's document interface (YKx::InterfaceSet, ZOxGuidForWNxDocument):
// the kind of document it is in the host's numbering (1 part, 2 assembly; a
// new document's kind is its document type, standin::SetDocumentInterface
// changes or removes it).
#include "platform/zox/ZOxGUID.h"

inline constexpr ZOxGUID ZOxGuidForWNxDocument = {
    0x6E1B4A07, 0x52C3, 0x4F9D, {0x8A, 0x30, 0x1C, 0x75, 0xE2, 0x09, 0xB4, 0x6F}};

class WNxDocument {
 public:
  explicit WNxDocument(int kind) : m_kind(kind) {}
  int GetDocumentKind() const { return m_kind; }

 private:
  int m_kind;
};
