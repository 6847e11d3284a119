/*
 * Duplicates a body's entity graph in two passes and moves a body's geometry in place. Copying
 * first clones each part and notes old and new in a CopyMap, then uses the finished map to
 * redirect links, owners and the body's own lists. Transforming goes over the flat part list, so
 * an edge shared by two faces is moved once. Both test for a forced failure before looking at the
 * handles and journal only after the work is done.
 */
#include "platform/kernel/PYxBodyCopy.h"

#include <string>
#include <unordered_map>

#include "platform/kernel/PYxResultCodes.h"
#include "platform/standin/Controls.h"
#include "platform/standin/FailurePoint.h"

const standin::detail::FailurePoint g_failurePoints{"pyx::copy_body", "pyx::transform_body"};

namespace pyx {
namespace {

class CopyMap : public PYxEntityMap {
 public:
  ENTITY* Find(const ENTITY* old) const override {
    if (!old) return nullptr;
    auto it = m_map.find(old);
    return it == m_map.end() ? nullptr : it->second;
  }
  void Add(const ENTITY* old, ENTITY* made) { m_map.emplace(old, made); }

 private:
  std::unordered_map<const ENTITY*, ENTITY*> m_map;
};

template <class T>
std::vector<T*> relinked(const std::vector<T*>& old, const CopyMap& map) {
  std::vector<T*> out;
  out.reserve(old.size());
  for (T* entity : old) out.push_back(map(entity));
  return out;
}

}  // namespace

ZOxResult copy_body(const PYxBODY& from, PYxBODY& to, PYxPartition* partition, bool /*copyAttributes*/,
                    bool /*copyGeometry*/) {
  if (standin::detail::ShouldFail("pyx::copy_body")) return ZOX_ERROR_RESULT(PYX_E_CALL_FAILED);
  if (!from) return ZOX_ERROR_RESULT(PYX_E_NO_ENTITY);
  if (!partition) return ZOX_ERROR_RESULT(PYX_E_NO_PARTITION);
  PYxBODY copy = partition->NewBody();
  // NewBody starts a fresh body instead of cloning from, so the body's own attributes are carried
  // over here.
  for (const auto& attribute : from->attributes()) copy->add_attribute(attribute->Clone());
  CopyMap map;
  map.Add(from.get(), copy.get());
  std::vector<std::pair<const PYxBodyPart*, PYxBodyPart*>> made;
  made.reserve(from->Parts().size());
  for (const auto& part : from->Parts()) {
    std::unique_ptr<PYxBodyPart> clone = part->Clone();
    PYxBodyPart* raw = clone.get();
    copy->Adopt(std::move(clone), nullptr);
    map.Add(part.get(), raw);
    made.emplace_back(part.get(), raw);
  }
  // Relinking waits until the map holds every part, since a link may name a part that comes later
  // in the list. An owner outside the body maps to null.
  for (auto& [old, clone] : made) {
    clone->Relink(map);
    clone->set_owner(map.Find(old->owner()));
  }
  copy->lumps = relinked(from->lumps, map);
  copy->wireEdges = relinked(from->wireEdges, map);
  to = copy;
  standin::detail::Record("pyx::copy_body " + std::to_string(PYxEntityTag(from)) + " -> " +
                          std::to_string(PYxEntityTag(copy)) + " in " + partition->GetName());
  return ZOxResult();
}

ZOxResult transform_body(const PYxBODY& body, const transf& transform) {
  if (standin::detail::ShouldFail("pyx::transform_body")) return ZOX_ERROR_RESULT(PYX_E_CALL_FAILED);
  if (!body) return ZOX_ERROR_RESULT(PYX_E_NO_ENTITY);
  bool mirrors = is_mirror(transform);
  for (const auto& part : body->Parts()) {
    // Mirroring x keeps a normal (0, 0, 1) but turns the counter-clockwise corners (0, 0), (1, 0),
    // (0, 1) into the clockwise (0, 0), (-1, 0), (0, 1), hence the reversal.
    if (auto* loop = dynamic_cast<LOOP*>(part.get()); loop && mirrors) loop->Reverse();
    if (auto* vertex = dynamic_cast<VERTEX*>(part.get())) vertex->point = transform_point(vertex->point, transform);
    if (auto* edge = dynamic_cast<EDGE*>(part.get())) transform_curve(edge->curve, transform);
    if (auto* face = dynamic_cast<FACE*>(part.get())) transform_surface(face->surface, transform);
  }
  standin::detail::Record("pyx::transform_body " + std::to_string(PYxEntityTag(body)));
  return ZOxResult();
}

ZOxResult transform_body(const PYxBODY& body, const HyGeMatrix3d& matrix) {
  return transform_body(body, make_transf(matrix));
}

}  // namespace pyx
