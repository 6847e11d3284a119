#pragma once
// A host path of a document: the text and the host's path kind.
#include <string>
#include <utility>

class YKxDocPath {
 public:
  YKxDocPath(std::wstring text, int kind) : m_text(std::move(text)), m_kind(kind) {}
  const std::wstring& GetDocPath() const { return m_text; }
  int GetKind() const { return m_kind; }

 private:
  std::wstring m_text;
  int m_kind;
};
