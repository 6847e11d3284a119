/*
 * Walks faces, loops and coedges and collects the places where their links disagree. check_entity
 * picks the faces to examine, counts how often each edge is used and passes both to checkFace,
 * which adds its findings to a ProblemList. PYxCheckEntity wraps this for a written report; its
 * result says whether the request was accepted, not whether the entity is healthy.
 */
#include "platform/kernel/PYxCheckEntity.h"

#include <algorithm>
#include <unordered_map>

#include "platform/kernel/PYxTopologyWalk.h"
#include "platform/standin/Controls.h"
#include "platform/standin/FailurePoint.h"

const standin::detail::FailurePoint g_failurePoint("PYxCheckEntity");

namespace {

class ProblemList {
 public:
  void Add(const char* problem, ENTITY* entity) {
    PYxCheckProblem found{problem, PYxENTITY(entity)};
    // Two coedges of one edge can both miss their neighbours and would name that edge twice; the
    // search keeps the first entry and its place.
    if (std::find(m_problems.begin(), m_problems.end(), found) == m_problems.end()) m_problems.push_back(found);
  }
  std::vector<PYxCheckProblem> Take() { return std::move(m_problems); }

 private:
  std::vector<PYxCheckProblem> m_problems;
};

void checkFace(FACE* face, const std::unordered_map<const EDGE*, int>& edgeUses, ProblemList& problems) {
  if (face->loops.empty()) problems.Add("face without loop", face);
  for (LOOP* loop : face->loops) {
    std::vector<COEDGE*> ring = loop->Coedges();
    if (ring.empty() || ring.back()->next != loop->first) problems.Add("open loop", loop);
    for (COEDGE* coedge : ring) {
      if (!coedge->edge) {
        problems.Add("coedge without edge", coedge);
        continue;
      }
      auto uses = edgeUses.find(coedge->edge);
      // An edge used once, as on the rim of an open sheet, needs no partner; from two uses on, the
      // pairing must hold in both directions.
      bool shared = uses != edgeUses.end() && uses->second > 1;
      if (shared && (!coedge->partner || coedge->partner->partner != coedge))
        problems.Add("coedge without partner", coedge);
      COEDGE* next = coedge->next;
      if (next && next->edge && coedge->EndVertex() != next->StartVertex())
        problems.Add("edge vertices not meeting its coedges", coedge->edge);
    }
  }
}

}  // namespace

namespace pyx {

std::vector<PYxCheckProblem> check_entity(const PYxENTITY& entity) {
  std::vector<FACE*> faces;
  if (PYxBODY body(entity); body) faces = get_all_faces(body);
  if (PYxFACE face(entity); face) faces.push_back(face.get());
  std::unordered_map<const EDGE*, int> edgeUses;
  // Uses are counted over the owner's faces even when one face is checked: within that face alone,
  // an edge shared with a neighbour would show one use and its missing partner would go unnoticed.
  for (FACE* face : get_all_faces(get_owner_entity(entity)))
    for (LOOP* loop : face->loops)
      for (COEDGE* coedge : loop->Coedges())
        if (coedge->edge) ++edgeUses[coedge->edge];
  ProblemList problems;
  for (FACE* face : faces) checkFace(face, edgeUses, problems);
  return problems.Take();
}

bool is_healthy(const PYxENTITY& entity) { return check_entity(entity).empty(); }

}  // namespace pyx

bool PYxCheckEntity(const PYxENTITY& entity, PYxPartition* partition, int level, FILE* report) {
  if (standin::detail::ShouldFail("PYxCheckEntity")) return false;
  if (!entity || !partition || !partition->Contains(entity)) return false;
  standin::detail::Record("PYxCheckEntity " + std::to_string(entity->tag()) + " level " + std::to_string(level));
  // Without a report to fill the walk is skipped, so level 59 returns true with no topology
  // examined.
  if (level < kPYxCheckReportLevel || !report) return true;
  std::vector<PYxCheckProblem> problems = pyx::check_entity(entity);
  if (problems.empty())
    std::fprintf(report, "check %s %d: no problems\n", entity->kind(), entity->tag());
  else
    std::fprintf(report, "check %s %d: %zu problems\n", entity->kind(), entity->tag(), problems.size());
  for (const PYxCheckProblem& problem : problems)
    std::fprintf(report, "%s: %s %d\n", problem.problem.c_str(), problem.entity->kind(), problem.entity->tag());
  return true;
}
