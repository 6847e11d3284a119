#pragma once
// The request that moves occurrences of an assembly: HJxTransformInstRequest(
// paths, transforms, a, b, assembly, context); path k's own instance (its
// last) takes transform k as its transform. The two values, the assembly
// (empty: the document's) and the context path are the host's. Moves nothing
// and fails when the counts differ; an empty path moves nothing. Journaled
// "Execute HJxTransformInstRequest(paths=<paths>, <a>, <b>,
// assembly=<none|set>, context=<path>)" (paths as
// platform/standin/detail/KnJournal.h writes them); fails as
// "HJxTransformInstRequest".
#include <string>
#include <vector>

#include "platform/hyge/HyGeMatrix3d.h"
#include "platform/kn/KNxAssembly.h"
#include "platform/kn/KNxOccurrencePath.h"
#include "platform/nhe/NHeRef.h"
#include "platform/yk/YKxChangeRequest.h"

class HJxTransformInstRequest : public YKxChangeRequest {
 public:
  HJxTransformInstRequest(std::vector<KNxOccurrencePath> paths, std::vector<HyGeMatrix3d> transforms, bool a, bool b,
                          const NHeRef<KNxAssembly>& assembly, KNxOccurrencePath context)
      : m_paths(std::move(paths)),
        m_transforms(std::move(transforms)),
        m_a(a),
        m_b(b),
        m_assembly(assembly),
        m_context(std::move(context)) {}
  const char* GetRequestName() const override { return "HJxTransformInstRequest"; }
  std::string GetJournalText() const override;

 protected:
  ZOxResult _Execute(YKxSceneDoc* document) override;

 private:
  std::vector<KNxOccurrencePath> m_paths;
  std::vector<HyGeMatrix3d> m_transforms;
  bool m_a;
  bool m_b;
  NHeRef<KNxAssembly> m_assembly;
  KNxOccurrencePath m_context;
};
