/*
 * Sets which document and design view a snapshot stands for.
 */
#include "document/QLxComponentSnapshot.h"

QLxComponentSnapshot::QLxComponentSnapshot(YKxSceneDoc* document, const std::wstring& designView)
    : m_document(document), m_designView(designView) {}

void QLxComponentSnapshot::Init(YKxSceneDoc* document, const std::wstring& designView) {
  m_document = document;
  m_designView = designView;
}

void QLxComponentSnapshot::SetDesignView(const std::wstring& designView) {
  m_designView = designView;
  // Only the flag drops; the planes, slicing mode and material keep their values.
  m_section.valid = false;
}
