#pragma once
// An import-file-object (IFO) collector: the browser folder that holds what one
// import brought into a part (wires and 3D sketches), under the IFO's name. Made
// by JOWxMakeIFORequest in the part document's segment; an auto-stitch may add
// browser children (the stitched bodies).
#include <string>
#include <utility>
#include <vector>

#include "platform/kernel/PYxTypes.h"
#include "platform/kn/KNxSketch3d.h"
#include "platform/nhe/NHeIDed.h"
#include "platform/nhe/NHeRef.h"

class KNxIFOCollector : public NHeIDed {
 public:
  KNxIFOCollector(std::wstring name, std::vector<PYxENTITY> wires, std::vector<NHeRef<KNxSketch3d>> sketches)
      : m_name(std::move(name)), m_wires(std::move(wires)), m_sketches(std::move(sketches)) {
    for (std::size_t i = 0; i < m_wires.size(); ++i) m_children.push_back(L"Wire" + std::to_wstring(i + 1));
    for (std::size_t i = 0; i < m_sketches.size(); ++i) m_children.push_back(L"3D Sketch" + std::to_wstring(i + 1));
  }

  const std::wstring& GetName() const { return m_name; }
  const std::vector<PYxENTITY>& GetWires() const { return m_wires; }
  const std::vector<NHeRef<KNxSketch3d>>& GetSketches() const { return m_sketches; }
  // The names of the collector's children in the browser, in order.
  const std::vector<std::wstring>& GetBrowserChildren() const { return m_children; }
  void AddBrowserChild(std::wstring name) { m_children.push_back(std::move(name)); }

 private:
  std::wstring m_name;
  std::vector<PYxENTITY> m_wires;
  std::vector<NHeRef<KNxSketch3d>> m_sketches;
  std::vector<std::wstring> m_children;
};
