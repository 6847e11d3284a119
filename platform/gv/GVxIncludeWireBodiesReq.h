#pragma once
// The request that takes wire bodies into a 3D sketch as its geometry. Stores
// its arguments (the flag is the host's); journaled
// "Execute GVxIncludeWireBodiesReq(wires=<count>, <flag>)"; fails as
// "GVxIncludeWireBodiesReq" (and "GVxIncludeWireBodiesReq::ValidateInputs").
#include <string>
#include <utility>
#include <vector>

#include "platform/kernel/PYxTypes.h"
#include "platform/kn/KNxSketch3d.h"
#include "platform/nhe/NHeRef.h"
#include "platform/yk/YKxChangeRequest.h"

class GVxIncludeWireBodiesReq : public YKxChangeRequest {
 public:
  GVxIncludeWireBodiesReq(const NHeRef<KNxSketch3d>& sketch, std::vector<PYxENTITY> wires, bool flag)
      : m_sketch(sketch), m_wires(std::move(wires)), m_flag(flag) {}
  const char* GetRequestName() const override { return "GVxIncludeWireBodiesReq"; }
  std::string GetJournalText() const override {
    return std::string(GetRequestName()) + "(wires=" + std::to_string(m_wires.size()) + ", " + (m_flag ? "1" : "0") +
           ")";
  }
  const NHeRef<KNxSketch3d>& GetSketch() const { return m_sketch; }
  const std::vector<PYxENTITY>& GetWires() const { return m_wires; }

 private:
  NHeRef<KNxSketch3d> m_sketch;
  std::vector<PYxENTITY> m_wires;
  bool m_flag;
};
