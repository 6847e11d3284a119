#pragma once
// A collector of a part's explicit environment (the root collector, or a named
// group): the bodies added to it (YWxAddEntitiesRequest), its browser label
// and the solid and surface bodies it shows. Its scene node is found in the
// scene tag map under kJPxCollectorTag. Made in the segment that owns it; the
// kernel bodies stay their partition's.
#include <string>
#include <utility>
#include <vector>

#include "platform/kernel/PYxTypes.h"
#include "platform/nhe/NHeIDed.h"

inline constexpr int kJPxCollectorTag = 7;

class YWxCollector : public NHeIDed {
 public:
  YWxCollector() = default;
  explicit YWxCollector(std::wstring label) : m_label(std::move(label)) {}

  const std::vector<PYxBODY>& GetEntities() const { return m_entities; }
  void AddEntity(PYxBODY body) { m_entities.push_back(body); }

  const std::wstring& GetLabel() const { return m_label; }
  const std::vector<PYxBODY>& GetSolidBodies() const { return m_solids; }
  const std::vector<PYxBODY>& GetSurfaceBodies() const { return m_surfaces; }
  void AddSolidBody(const PYxBODY& body) { m_solids.push_back(body); }
  void AddSurfaceBody(const PYxBODY& body) { m_surfaces.push_back(body); }

 private:
  std::vector<PYxBODY> m_entities;
  std::wstring m_label;
  std::vector<PYxBODY> m_solids;
  std::vector<PYxBODY> m_surfaces;
};
