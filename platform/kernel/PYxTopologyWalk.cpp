/*
 * Flattens a body's topology into ordered lists, and climbs from an entity to the body at its top.
 * The edge walk of a body runs over get_all_faces and the vertex walk over get_all_edges, so a
 * change in face order also changes the order of edges and vertices. The sets only detect repeats;
 * the order of a result comes from its vector alone.
 */
#include "platform/kernel/PYxTopologyWalk.h"

#include <unordered_set>

namespace pyx {
namespace {

void addEdgesOf(const FACE* face, std::vector<EDGE*>& edges, std::unordered_set<const EDGE*>& seen) {
  for (const LOOP* loop : face->loops) {
    if (!loop) continue;
    // insert reports true only for a new pointer, so an edge shared by two faces keeps the place
    // where the first one met it.
    for (const COEDGE* coedge : loop->Coedges())
      if (coedge->edge && seen.insert(coedge->edge).second) edges.push_back(coedge->edge);
  }
}

}  // namespace

std::vector<LUMP*> get_all_lumps(const PYxBODY& body) {
  if (!body) return {};
  return body->lumps;
}

std::vector<FACE*> get_all_faces(const PYxBODY& body) {
  std::vector<FACE*> faces;
  if (!body) return faces;
  for (const LUMP* lump : body->lumps)
    for (const SHELL* shell : lump->shells)
      for (FACE* face : shell->faces) faces.push_back(face);
  return faces;
}

std::vector<EDGE*> get_all_edges(const PYxBODY& body) {
  std::vector<EDGE*> edges;
  if (!body) return edges;
  std::unordered_set<const EDGE*> seen;
  for (const FACE* face : get_all_faces(body)) addEdgesOf(face, edges, seen);
  for (EDGE* edge : body->wireEdges)
    if (edge && seen.insert(edge).second) edges.push_back(edge);
  return edges;
}

std::vector<EDGE*> get_all_edges(const PYxFACE& face) {
  std::vector<EDGE*> edges;
  if (!face) return edges;
  std::unordered_set<const EDGE*> seen;
  addEdgesOf(face.get(), edges, seen);
  return edges;
}

std::vector<VERTEX*> get_all_vertices(const PYxBODY& body) {
  std::vector<VERTEX*> vertices;
  std::unordered_set<const VERTEX*> seen;
  // A null body needs no check here, because get_all_edges then returns an empty list.
  for (const EDGE* edge : get_all_edges(body))
    for (VERTEX* vertex : {edge->startVertex, edge->endVertex})
      if (vertex && seen.insert(vertex).second) vertices.push_back(vertex);
  return vertices;
}

PYxBODY get_owner_entity(const PYxENTITY& entity) {
  ENTITY* top = entity.get();
  while (top && top->owner()) top = top->owner();
  // The checked view turns a top entity that is not a body into an empty handle.
  return PYxBODY(PYxENTITY(top));
}

}  // namespace pyx
