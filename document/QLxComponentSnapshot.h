#pragma once
// What every snapshot of a document has: the document (not owned), the name of
// the design view it shows (empty: none) and that view's section state.
// Translators derive from it; Compute does nothing here. Copies are memberwise.
#include <string>

#include "document/QLxSnapshotSectionData.h"
#include "platform/hyge/HyGePlane.h"
#include "platform/win/WinTypes.h"
#include "platform/wl/WLxMaterial.h"
#include "platform/yk/YKxSceneDoc.h"

class QLxComponentSnapshot {
 public:
  QLxComponentSnapshot() = default;
  QLxComponentSnapshot(YKxSceneDoc* document, const std::wstring& designView);
  QLxComponentSnapshot(const QLxComponentSnapshot&) = default;
  QLxComponentSnapshot& operator=(const QLxComponentSnapshot&) = default;
  virtual ~QLxComponentSnapshot() = default;

  // Stores both; the section state stays as it is.
  virtual void Init(YKxSceneDoc* document, const std::wstring& designView);
  virtual bool Compute() { return true; }
  // Stores the name and marks the section state invalid.
  virtual void SetDesignView(const std::wstring& designView);

  YKxSceneDoc* GetDocument() const { return m_document; }
  const std::wstring& GetDesignView() const { return m_designView; }
  bool IsSectionDataValid() const { return m_section.valid; }
  HyGePlane GetSectionPlane1() const { return m_section.plane1; }
  HyGePlane GetSectionPlane2() const { return m_section.plane2; }
  LONG GetSectionSlicingMode() const { return m_section.slicingMode; }
  WLxMaterial GetSectionMaterial() const { return m_section.material; }

 protected:
  YKxSceneDoc* m_document = nullptr;
  std::wstring m_designView;
  QLxSnapshotSectionData m_section;
};
