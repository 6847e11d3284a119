#pragma once
// Fixture for the assembly snapshots: an assembly document with its snapshot
// services and modeling assembly, one part document as the usual leaf, and
// helpers that add occurrences to what the host's snapshot lists.
#include <string>
#include <vector>

#include "document/QLxAssemblySnapshot.h"
#include "platform/kn/KNxOccurrenceRefData.h"
#include "platform/standin/HjControls.h"
#include "platform/standin/KnControls.h"
#include "platform/standin/WnControls.h"
#include "platform/standin/YkControls.h"
#include "support/AttachedModule.h"

class SnapshotWorld : public AttachedModule {
 protected:
  void SetUp() override {
    AttachedModule::SetUp();
    doc = standin::NewAssemblyDoc(L"C:\\Work\\Top.vha");
    assembly = standin::NewSnapshotAssembly(doc);
    part = standin::NewPartDoc(L"C:\\Work\\Bolt.vhp");
  }

 public:

  KNxComponentInstance* Instance(ULONG id, const std::wstring& name, const std::wstring& cached = L"") {
    return standin::NewOccurrenceInstance(assembly, id, name, cached.empty() ? name + L".vhp" : cached);
  }
  // One occurrence of a single instance, leaf `part`.
  KNxOccurrenceRefData& Occurrence(ULONG id, const std::wstring& name) {
    return standin::AddOccurrence(assembly, {Instance(id, name)}, part);
  }
  // A solid body of the part, with a kernel body, for body occurrences.
  KNxBody* SolidBody(ULONG id) {
    auto* body = part->GetSegment()->Create<KNxBody>(id, part);
    body->SetKernelBody(part->GetPartition()->NewBody());
    return body;
  }

  static std::vector<std::wstring> Names(const QLxAssemblySnapshot& snapshot) {
    std::vector<std::wstring> names;
    for (const auto& record : snapshot.GetOccurrences()) names.push_back(record.name);
    return names;
  }
  // The journal lines of the snapshot and assembly services, in order.
  static std::vector<std::string> ServiceCalls() {
    std::vector<std::string> lines;
    for (const std::string& line : standin::Journal())
      if (line.rfind("WNxAssembly", 0) == 0) lines.push_back(line);
    return lines;
  }

  HJxAssmDoc* doc = nullptr;
  KNxAssembly* assembly = nullptr;
  KYxPartDoc* part = nullptr;
};
