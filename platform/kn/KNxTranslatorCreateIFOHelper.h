#pragma once
// The host's helper that gathers, per part, what a translation imported for an
// import-file object (IFO): the IFO's name, the wires (kernel entities) and the
// 3D sketches. The info list is ordered by part reference (creation order).
// After the IFOs are made it remembers the part that got one and the collector
// to enter automatically.
#include <map>
#include <string>
#include <vector>

#include "platform/kernel/PYxTypes.h"
#include "platform/kn/KNxIFOCollector.h"
#include "platform/kn/KNxPart.h"
#include "platform/kn/KNxSketch3d.h"
#include "platform/nhe/NHeRef.h"

struct KNxIFOInfoNode {
  std::wstring ifoName;
  std::vector<PYxENTITY> wires;
  std::vector<NHeRef<KNxSketch3d>> sketches;
};

class KNxTranslatorCreateIFOHelper {
 public:
  using InfoList = std::map<NHeRef<KNxPart>, KNxIFOInfoNode>;

  InfoList& GetInfoList() { return m_infoList; }
  const InfoList& GetInfoList() const { return m_infoList; }
  // The info node of the part, made empty when the part has none yet.
  KNxIFOInfoNode& GetInfoNode(const NHeRef<KNxPart>& part) { return m_infoList[part]; }
  void ClearInfoList() { m_infoList.clear(); }
  // Gathers the sketch for the part (once; an empty sketch is not gathered).
  void AddSketch3d(const NHeRef<KNxPart>& part, const NHeRef<KNxSketch3d>& sketch) {
    if (!sketch.HasTarget()) return;
    auto& sketches = m_infoList[part].sketches;
    for (const NHeRef<KNxSketch3d>& known : sketches)
      if (known == sketch) return;
    sketches.push_back(sketch);
  }

  void SetPartDocWithIFO(const NHeRef<KNxPart>& part) { m_partWithIFO = part; }
  const NHeRef<KNxPart>& GetPartDocWithIFO() const { return m_partWithIFO; }
  void SetIFOToEnter(const NHeRef<KNxIFOCollector>& collector) { m_ifoToEnter = collector; }
  const NHeRef<KNxIFOCollector>& GetIFOToEnter() const { return m_ifoToEnter; }

 private:
  InfoList m_infoList;
  NHeRef<KNxPart> m_partWithIFO;
  NHeRef<KNxIFOCollector> m_ifoToEnter;
};
