#pragma once
// The one walk order of a body, derived from its topology: lumps in order,
// their shells, the shells' faces; the edges as the faces' loops meet them
// along next (each edge once, where it is met first), then a wire body's
// edges; the vertices as the edges meet them (start, then end; each once).
// Every call on a null handle or an entity that is not a body gives nothing.
#include <vector>

#include "platform/kernel/PYxTypes.h"

namespace pyx {

std::vector<LUMP*> get_all_lumps(const PYxBODY& body);
std::vector<FACE*> get_all_faces(const PYxBODY& body);
std::vector<EDGE*> get_all_edges(const PYxBODY& body);
std::vector<VERTEX*> get_all_vertices(const PYxBODY& body);
// The edges of the face's loops, each once, in loop order.
std::vector<EDGE*> get_all_edges(const PYxFACE& face);
// The body above an entity (the body itself for a body); empty for none.
PYxBODY get_owner_entity(const PYxENTITY& entity);

}  // namespace pyx
