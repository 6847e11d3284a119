// Placing imported bodies: copies into partitions, the placements' transforms
// and colours, the distribution into the importer's lists, and the base
// feature that brings a set of bodies into a part.
#include <deque>
#include <vector>

#include "document/QLxVrnUtils.h"
#include "platform/gv/GVxBaseCreateRequest.h"
#include "platform/kernel/HQxFFColorUtil.h"
#include "platform/kernel/PYxBodyCopy.h"
#include "platform/kernel/PYxPartition.h"
#include "platform/yk/KYxPartDoc.h"
#include "platform/yk/SmartPtr.h"

namespace {

// Places imported bodies and brings them into a part. Each record is combined with every
// placement: its body is copied into a chosen partition or reused, coloured, transformed, and then
// stored in a slot list or appended to the plain body list. CreateCompositeNodeAndRename
// separately turns a set of bodies into one base feature and can give it a unique name.
PYxPartition* PartitionOf(QLxVrnUtils::QLxPartitionType type, KYxPartDoc* document) {
  switch (type) {
    case QLxVrnUtils::kKernelScratch:
      return PYxGetKernelScratchPartition();
    case QLxVrnUtils::kManualScratch:
      return PYxScratchPartition::GetScratchPartition();
    case QLxVrnUtils::kDocumentSegment:
      return document ? document->GetPartition() : nullptr;
  }
  return nullptr;
}

// Writes the record to list[slots[index]] when that slot exists.
void Assign(const QLxBodyImportInfo& record, const std::deque<int>& slots, int index,
            std::vector<QLxBodyImportInfo>& list) {
  if (index < 0 || static_cast<std::size_t>(index) >= slots.size()) return;
  const int slot = slots[static_cast<std::size_t>(index)];
  if (slot < 0 || static_cast<std::size_t>(slot) >= list.size()) return;
  list[static_cast<std::size_t>(slot)] = record;
}

}  // namespace

ZOxResult QLxVrnUtils::copy_body(const PYxBODY& from, PYxBODY& to, QLxPartitionType type, KYxPartDoc* document) {
  // An empty source gives a default result and leaves the target untouched.
  if (!from) return ZOxResult();
  return pyx::copy_body(from, to, PartitionOf(type, document), true, true);
}

void QLxVrnUtils::ConvertHygeMatrix(HyGeMatrix3d& matrix, double scale) {
  if (scale == 1.0) return;
  // Only the translation column is scaled, so rotation is kept: scale 10 turns an offset of (1, 2,
  // 3) into (10, 20, 30).
  for (int row = 0; row < 3; ++row) matrix(row, 3) *= scale;
}

void QLxVrnUtils::CollectBodiesForInsertImport(KYxPartDoc* document, const BodyImportData& data, bool keepInScratch,
                                               std::vector<QLxBodyImportInfo>& first,
                                               std::vector<QLxBodyImportInfo>& second, std::vector<PYxBODY>& bodies) {
  const std::deque<QLxBodyImportInfo> records = data.first.first;
  const std::deque<QLxInstanceInfo> placements = data.second;
  // Each counter is the record's position among those of its kind. For kinds 1, 2, 1 the third
  // record uses index 1 of every placement's m_kind1Slots.
  int kind1Count = 0;
  int kind2Count = 0;
  for (const QLxBodyImportInfo& record : records) {
    const bool kind1 = record.m_kind == 1;
    const bool kind2 = record.m_kind == 2;
    for (std::size_t p = 0; p < placements.size(); ++p) {
      const QLxInstanceInfo& placement = placements[p];
      QLxBodyImportInfo placed = record;
      PYxBODY body;
      // Outside the document case, the last placement takes the original body and the earlier ones
      // take copies. With three placements, 0 and 1 are copied and 2 reuses the original. It must
      // come last, since the transform below would otherwise spoil the source of later copies.
      if (kind1 && !keepInScratch)
        copy_body(record.m_body, body, kDocumentSegment, document);
      else if (p + 1 < placements.size())
        copy_body(record.m_body, body, kManualScratch, nullptr);
      else
        body = record.m_body;

      if (!placement.m_styleName.IsEmpty()) {
        if (kind2 || (kind1 && keepInScratch)) {
          SetOverrideColorAsFaceColor(document, body, placement.m_styleName, placement.m_material);
        } else if (kind1) {
          // Here the colour travels in the record, so the face colours are removed and the
          // placement's style replaces the record's.
          HQxFFColorUtil::StripFFColorAttrib(body);
          placed.m_material = placement.m_material;
          placed.m_styleName = placement.m_styleName;
        }
      }
      pyx::transform_body(body, placement.m_transform);
      placed.m_body = body;

      // A placement without a valid slot for this record stores nothing, silently.
      if (kind1)
        Assign(placed, placement.m_kind1Slots, kind1Count, first);
      else if (kind2)
        Assign(placed, placement.m_kind2Slots, kind2Count, second);
      else
        bodies.push_back(body);
    }
    // Counted once per record, after all placements, so that every placement sees the same index.
    if (kind1) ++kind1Count;
    if (kind2) ++kind2Count;
  }
}

void QLxVrnUtils::CreateCompositeNodeAndRename(KYxPartDoc* document, const std::vector<PYxBODY>& bodies, bool rename,
                                               const CString& name, const std::wstring& featureName) {
  if (!document || bodies.empty()) return;
  const NHeRef<KNxPart> part = document->GetPart();
  // featureName goes into the request, while name is used only for the later rename. The shared
  // helper is created here if none exists.
  SmartPtr<GVxBaseCreateRequest> request(new GVxBaseCreateRequest(bodies, part, false, false, true, nullptr,
                                                                  featureName, false, true, false, false,
                                                                  GetCreateIFOHelper(), false, false));
  request->Execute(document);
  if (!rename || !part.HasTarget()) return;
  NameMap names;
  // The map is read after the request ran, so the new name is checked against the fragment's
  // current nodes.
  InitialNodeNameMap(NHeRef<KNxFragment>(part->GetFragment()), names);
  // RenameNode returns at once if the request produced no feature.
  RenameNode(NHeRef<KNxNode>(request->GetFeature()), name, names, false);
}
