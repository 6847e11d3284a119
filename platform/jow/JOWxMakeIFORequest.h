#pragma once
// The part modeling request that makes an import-file-object collector from
// wires and 3D sketches: JOWxMakeIFORequest(wires, sketches, name, flag). Run on
// a part document it creates a KNxIFOCollector in the document's segment, read
// afterwards with GetIFOCollector. Journaled as
// "Execute JOWxMakeIFORequest(name=<name>, wires=<n>, sketches=<n>, <flag>)".
// standin::FailNext("JOWxMakeIFORequest::GetIFOCollector") lets the next
// request succeed without making a collector.
#include <string>
#include <vector>

#include "platform/kernel/PYxTypes.h"
#include "platform/kn/KNxIFOCollector.h"
#include "platform/kn/KNxSketch3d.h"
#include "platform/nhe/NHeRef.h"
#include "platform/yk/YKxChangeRequest.h"

class JOWxMakeIFORequest : public YKxChangeRequest {
 public:
  JOWxMakeIFORequest(std::vector<PYxENTITY> wires, std::vector<NHeRef<KNxSketch3d>> sketches, std::wstring name,
                     bool flag);
  const char* GetRequestName() const override { return "JOWxMakeIFORequest"; }
  std::string GetJournalText() const override;

  const std::vector<PYxENTITY>& GetWires() const { return m_wires; }
  const std::vector<NHeRef<KNxSketch3d>>& GetSketches() const { return m_sketches; }
  const std::wstring& GetName() const { return m_name; }
  bool GetFlag() const { return m_flag; }
  // The collector made; empty before execution or when none was made.
  NHeRef<KNxIFOCollector> GetIFOCollector() const { return m_collector; }

 protected:
  ZOxResult _Execute(YKxSceneDoc* document) override;

 private:
  std::vector<PYxENTITY> m_wires;
  std::vector<NHeRef<KNxSketch3d>> m_sketches;
  std::wstring m_name;
  bool m_flag;
  NHeRef<KNxIFOCollector> m_collector;
};
