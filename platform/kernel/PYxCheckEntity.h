#pragma once
// The kernel's entity check, found from the topology of a body (or of one
// face). The problems it finds, each naming the entity concerned:
//  - "face without loop": a face with no loop;
//  - "open loop": a loop whose ring along next does not come back to its first
//    coedge (names the loop);
//  - "coedge without edge";
//  - "coedge without partner": a coedge whose edge another coedge of the body
//    also uses, while its partner is missing or does not name it back;
//  - "edge vertices not meeting its coedges": along a ring, a coedge ends at
//    another vertex than the next one starts at (names the first coedge's
//    edge).
// Each (problem, entity) is reported once, in walk order.
//  - pyx::check_entity(entity): the problems; none for a healthy entity, a
//    null one, or an entity that is neither a body nor a face.
//  - pyx::is_healthy(entity): check_entity finds nothing.
//  - PYxCheckEntity(entity, partition, level, report): runs the check; false
//    for a null entity, one outside `partition`, or when a test asks
//    ("PYxCheckEntity"). At level 60 and above with a report file it writes
//    "check <kind> <tag>: <n> problems" (or ": no problems") and then one line
//    "<problem>: <kind> <tag>" per problem. Journals
//    "PYxCheckEntity <tag> level <level>".
#include <cstdio>
#include <string>
#include <vector>

#include "platform/kernel/PYxPartition.h"
#include "platform/kernel/PYxTypes.h"

struct PYxCheckProblem {
  std::string problem;
  PYxENTITY entity;
  bool operator==(const PYxCheckProblem&) const = default;
};

inline constexpr int kPYxCheckReportLevel = 60;

bool PYxCheckEntity(const PYxENTITY& entity, PYxPartition* partition, int level, FILE* report);

namespace pyx {

std::vector<PYxCheckProblem> check_entity(const PYxENTITY& entity);
bool is_healthy(const PYxENTITY& entity);

}  // namespace pyx
