/*
 * Builds small kernel bodies by hand and damages them in chosen ways. A builder with faces makes
 * one lump and one shell, then vertices and edges, and ties edges to faces through loops of
 * coedges. Two coedges can be made partners only once both loops on their edge exist, so that step
 * follows the loops. The parts of a body are made through the body itself, which comes from the
 * given partition or, without one, from the kernel scratch partition.
 */
#include "platform/standin/KernelControls.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <utility>

#include "platform/kernel/PYxTopologyWalk.h"
#include "platform/standin/Controls.h"

namespace standin {
namespace {

// Clears both scratch partitions, including the one newBody falls back to, so a body built without
// a partition must not be used after a reset.
const detail::ResetHook resetKernel([] {
  PYxGetKernelScratchPartition()->Clear();
  PYxScratchPartition::GetScratchPartition()->Clear();
});

PYxBODY newBody(PYxPartition* partition) {
  return (partition ? partition : PYxGetKernelScratchPartition())->NewBody();
}

// A body of one lump and one shell; faces are added to the shell.
SHELL* addShell(BODY& body) {
  LUMP* lump = body.Make<LUMP>();
  body.lumps.push_back(lump);
  SHELL* shell = body.Make<SHELL>(lump);
  lump->shells.push_back(shell);
  return shell;
}

FACE* addFace(BODY& body, SHELL* shell, const pyx::SURFACE& surface) {
  FACE* face = body.Make<FACE>(shell);
  face->surface = surface;
  shell->faces.push_back(face);
  return face;
}

// A loop of the coedges along the edges with the given senses, linked in order.
LOOP* addLoop(BODY& body, FACE* face, const std::vector<std::pair<EDGE*, bool>>& edges) {
  LOOP* loop = body.Make<LOOP>(face);
  face->loops.push_back(loop);
  COEDGE* previous = nullptr;
  for (auto [edge, reversed] : edges) {
    COEDGE* coedge = body.Make<COEDGE>(loop);
    coedge->edge = edge;
    coedge->reversed = reversed;
    if (previous)
      previous->next = coedge;
    else
      loop->first = coedge;
    previous = coedge;
  }
  // Closes the ring by leading the last coedge back to the first. A lone coedge, as on a cylinder
  // rim, becomes its own next.
  if (previous) previous->next = loop->first;
  return loop;
}

// Partners the two coedges of every edge used twice.
void partnerCoedges(const PYxBODY& body) {
  std::map<EDGE*, std::vector<COEDGE*>> uses;
  for (FACE* face : pyx::get_all_faces(body))
    for (LOOP* loop : face->loops)
      for (COEDGE* coedge : loop->Coedges()) uses[coedge->edge].push_back(coedge);
  // An edge used once, such as the border of an open sheet, gets no partner, and one used three or
  // more times is left alone too.
  for (auto& [edge, coedges] : uses)
    if (coedges.size() == 2) {
      coedges[0]->partner = coedges[1];
      coedges[1]->partner = coedges[0];
    }
}

VERTEX* addVertex(BODY& body, const HyGePoint3d& point) {
  VERTEX* vertex = body.Make<VERTEX>();
  vertex->point = point;
  return vertex;
}

// The parameter is the distance along the line: from (0, 0, 0) to (0, 1, 0) the range is 0 to 1.
// The two points must differ, because the direction comes from their difference.
EDGE* addLine(BODY& body, VERTEX* from, VERTEX* to) {
  EDGE* edge = body.Make<EDGE>();
  edge->curve.kind = pyx::CurveKind::kLine;
  edge->curve.origin = from->point;
  edge->curve.direction = (to->point - from->point).normal();
  edge->start = 0.0;
  edge->end = from->point.distanceTo(to->point);
  edge->startVertex = from;
  edge->endVertex = to;
  return edge;
}

// The angles are in radians. The vertices are not checked against them, so the caller must pass
// points that lie on the circle at start and end.
EDGE* addArc(BODY& body, const pyx::CURVE& circle, double start, double end, VERTEX* from, VERTEX* to) {
  EDGE* edge = body.Make<EDGE>();
  edge->curve = circle;
  edge->start = start;
  edge->end = end;
  edge->startVertex = from;
  edge->endVertex = to;
  return edge;
}

pyx::CURVE circle(const HyGePoint3d& centre, const HyGeVector3d& normal, const HyGeVector3d& xAxis, double radius) {
  pyx::CURVE curve;
  curve.kind = pyx::CurveKind::kCircle;
  curve.origin = centre;
  curve.direction = normal;
  curve.xAxis = xAxis;
  curve.radius = radius;
  return curve;
}

pyx::SURFACE plane(const HyGePoint3d& origin, const HyGeVector3d& normal, const HyGeVector3d& xAxis) {
  pyx::SURFACE surface;
  surface.kind = pyx::SurfaceKind::kPlane;
  surface.origin = origin;
  surface.axis = normal;
  surface.xAxis = xAxis;
  return surface;
}

}  // namespace

// The low point must be below the high one on every axis. Equal coordinates give edges of zero
// length, and swapping a single axis turns the face normals inward.
PYxBODY NewBlock(const HyGePoint3d& low, const HyGePoint3d& high, PYxPartition* partition) {
  PYxBODY body = newBody(partition);
  SHELL* shell = addShell(*body);
  // Corner 5, binary 101, is at high x, low y and high z.
  VERTEX* corners[8];
  for (int i = 0; i < 8; ++i)
    corners[i] = addVertex(*body, {i & 1 ? high.x : low.x, i & 2 ? high.y : low.y, i & 4 ? high.z : low.z});
  // An edge is stored once, with the smaller corner number first, and runs from that corner to the
  // other. Quad {0, 2, 3, 1} asks for 0-2, 2-3, 3-1 and 1-0: the first two are forward, the last
  // two reversed. The neighbouring quad walks a shared edge the other way.
  std::map<std::pair<int, int>, EDGE*> edges;
  auto edgeBetween = [&](int a, int b) -> std::pair<EDGE*, bool> {
    auto key = std::minmax(a, b);
    EDGE*& edge = edges[key];
    if (!edge) edge = addLine(*body, corners[key.first], corners[key.second]);
    return {edge, a > b};
  };
  // Corner i has x from bit 0, y from bit 1, z from bit 2; each quad runs
  // counter-clockwise seen from outside.
  const int quads[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
  for (const auto& quad : quads) {
    // The first two sides fix the plane. For quad {0, 2, 3, 1} they run along +y and +x, and y
    // cross x is -z, which points out of the bottom.
    HyGePoint3d a = corners[quad[0]]->point, b = corners[quad[1]]->point, c = corners[quad[2]]->point;
    HyGeVector3d xAxis = (b - a).normal();
    HyGeVector3d normal = xAxis.crossProduct(c - b).normal();
    FACE* face = addFace(*body, shell, plane(a, normal, xAxis));
    std::vector<std::pair<EDGE*, bool>> ring;
    for (int k = 0; k < 4; ++k) ring.push_back(edgeBetween(quad[k], quad[(k + 1) % 4]));
    addLoop(*body, face, ring);
  }
  partnerCoedges(body);
  return body;
}

PYxBODY NewCylinder(const HyGePoint3d& baseCentre, double radius, double height, PYxPartition* partition) {
  PYxBODY body = newBody(partition);
  SHELL* shell = addShell(*body);
  const HyGeVector3d up{0, 0, 1}, x{1, 0, 0};
  HyGePoint3d topCentre = baseCentre + up * height;
  constexpr double kTurn = 2 * std::numbers::pi;
  VERTEX* bottomVertex = addVertex(*body, baseCentre + x * radius);
  VERTEX* topVertex = addVertex(*body, topCentre + x * radius);
  // A rim is one closed edge over a full turn with the same vertex at both ends, so its loops hold
  // a single coedge.
  EDGE* bottom = addArc(*body, circle(baseCentre, up, x, radius), 0.0, kTurn, bottomVertex, bottomVertex);
  EDGE* top = addArc(*body, circle(topCentre, up, x, radius), 0.0, kTurn, topVertex, topVertex);
  // The bottom faces down, so its rim is walked backwards; the top faces up and walks its rim
  // forwards.
  addLoop(*body, addFace(*body, shell, plane(baseCentre, up * -1.0, x)), {{bottom, true}});
  addLoop(*body, addFace(*body, shell, plane(topCentre, up, x)), {{top, false}});
  pyx::SURFACE side;
  side.kind = pyx::SurfaceKind::kCylinder;
  side.origin = baseCentre;
  side.radius = radius;
  FACE* sideFace = addFace(*body, shell, side);
  // The side has one loop for each rim and no seam edge. It uses a rim in the opposite sense to
  // the cap, and partnerCoedges then pairs the two.
  addLoop(*body, sideFace, {{bottom, false}});
  addLoop(*body, sideFace, {{top, true}});
  partnerCoedges(body);
  return body;
}

PYxBODY NewTorusFace(double majorRadius, double minorRadius, double u0, double u1, double v0, double v1,
                     bool alongFace, PYxPartition* partition) {
  PYxBODY body = newBody(partition);
  SHELL* shell = addShell(*body);
  pyx::SURFACE torus;
  torus.kind = pyx::SurfaceKind::kTorus;
  torus.radius = majorRadius;
  torus.minorRadius = minorRadius;
  FACE* face = addFace(*body, shell, torus);
  const HyGeVector3d z{0, 0, 1};
  auto radial = [](double u) { return HyGeVector3d{std::cos(u), std::sin(u), 0}; };
  // The angle u turns about the z axis and v around the tube. With radii 3 and 1, (u, v) = (0, 0)
  // gives (4, 0, 0) and (0, pi/2) gives (3, 0, 1).
  auto at = [&](double u, double v) {
    return HyGePoint3d::kOrigin + radial(u) * (majorRadius + minorRadius * std::cos(v)) +
           z * (minorRadius * std::sin(v));
  };
  VERTEX* corner00 = addVertex(*body, at(u0, v0));
  VERTEX* corner10 = addVertex(*body, at(u1, v0));
  VERTEX* corner11 = addVertex(*body, at(u1, v1));
  VERTEX* corner01 = addVertex(*body, at(u0, v1));
  // Arcs of constant v run around the axis; arcs of constant u around the tube.
  auto aroundAxis = [&](double v) {
    return circle(HyGePoint3d::kOrigin + z * (minorRadius * std::sin(v)), z, {1, 0, 0},
                  majorRadius + minorRadius * std::cos(v));
  };
  // The normal sets the direction in which v grows. At u = 0 it is -y, and -y cross the x axis is
  // +z, which agrees with the point function above.
  auto aroundTube = [&](double u) {
    return circle(HyGePoint3d::kOrigin + radial(u) * majorRadius, radial(u).crossProduct(z), radial(u), minorRadius);
  };
  EDGE* low = addArc(*body, aroundAxis(v0), u0, u1, corner00, corner10);
  EDGE* right = addArc(*body, aroundTube(u1), v0, v1, corner10, corner11);
  EDGE* high = addArc(*body, aroundAxis(v1), u0, u1, corner01, corner11);
  EDGE* left = addArc(*body, aroundTube(u0), v0, v1, corner00, corner01);
  // With growing angles the first ring runs counter-clockwise seen from outside the tube; the
  // second visits the same corners the other way round. There is one face, so no coedge has a
  // partner.
  if (alongFace)
    addLoop(*body, face, {{low, false}, {right, false}, {high, true}, {left, true}});
  else
    addLoop(*body, face, {{left, false}, {high, false}, {right, true}, {low, true}});
  return body;
}

// Square i spans x from i to i + 1 and y from 0 to 1. Neighbours share vertices and the edge
// between them, so 3 faces need 8 vertices and 10 edges.
PYxBODY NewStrip(int faces, PYxPartition* partition) {
  PYxBODY body = newBody(partition);
  SHELL* shell = addShell(*body);
  auto x = [](int i) { return static_cast<double>(i); };
  VERTEX* lowLeft = addVertex(*body, {0, 0, 0});
  VERTEX* highLeft = addVertex(*body, {0, 1, 0});
  EDGE* left = addLine(*body, lowLeft, highLeft);
  COEDGE* leftCoedge = nullptr;  // the previous square's coedge on `left`
  for (int i = 0; i < faces; ++i) {
    VERTEX* lowRight = addVertex(*body, {x(i + 1), 0, 0});
    VERTEX* highRight = addVertex(*body, {x(i + 1), 1, 0});
    EDGE* low = addLine(*body, lowLeft, lowRight);
    EDGE* right = addLine(*body, lowRight, highRight);
    EDGE* high = addLine(*body, highLeft, highRight);
    FACE* face = addFace(*body, shell, plane({x(i), 0, 0}, {0, 0, 1}, {1, 0, 0}));
    LOOP* loop = addLoop(*body, face, {{low, false}, {right, false}, {high, true}, {left, true}});
    // The ring order is low, right, high, left, so three steps from the first coedge reach the
    // left one, and one step reaches the right one.
    COEDGE* onLeft = loop->first->next->next->next;
    // The first square has no neighbour to pair with. On a shared edge the earlier square runs
    // forwards and the later one backwards.
    if (leftCoedge) {
      onLeft->partner = leftCoedge;
      leftCoedge->partner = onLeft;
    }
    leftCoedge = loop->first->next;
    lowLeft = lowRight;
    highLeft = highRight;
    left = right;
  }
  return body;
}

// The edges hang on the body itself, without lump, shell or face: n points give n - 1 edges, and a
// single point gives a lone vertex. Consecutive points must differ, as addLine requires. Repeating
// the first point at the end adds a second vertex there, so the wire is not joined.
PYxBODY NewWire(const std::vector<HyGePoint3d>& points, PYxPartition* partition) {
  PYxBODY body = newBody(partition);
  VERTEX* previous = nullptr;
  for (const HyGePoint3d& point : points) {
    VERTEX* vertex = addVertex(*body, point);
    if (previous) body->wireEdges.push_back(addLine(*body, previous, vertex));
    previous = vertex;
  }
  return body;
}

// The damage goes to the first coedge of the first face's first loop. A body without one, such as
// a wire, is left unchanged.
void Damage(const PYxBODY& body, KernelDamage damage) {
  std::vector<FACE*> faces = pyx::get_all_faces(body);
  if (faces.empty() || faces.front()->loops.empty()) return;
  FACE* face = faces.front();
  LOOP* loop = face->loops.front();
  COEDGE* coedge = loop->first;
  if (!coedge) return;
  switch (damage) {
    case KernelDamage::kRemovedCoedge: {
      // A ring a, b, c, d becomes the open chain b, c, d: the next of d is cleared, not pointed at
      // b. A lone coedge leaves the loop empty. The partner is released as well, so the
      // neighbouring face no longer points at the removed coedge.
      std::vector<COEDGE*> ring = loop->Coedges();
      COEDGE* previous = ring.back()->next == coedge ? ring.back() : nullptr;
      if (previous) previous->next = nullptr;
      loop->first = coedge->next == coedge ? nullptr : coedge->next;
      if (coedge->partner) coedge->partner->partner = nullptr;
      coedge->next = nullptr;
      coedge->partner = nullptr;
      break;
    }
    case KernelDamage::kDetachedEdge: coedge->edge = nullptr; break;
    // Only this side is cleared; the other coedge still names this one as its partner, so the two
    // disagree.
    case KernelDamage::kDroppedPartner: coedge->partner = nullptr; break;
    case KernelDamage::kMovedVertex: {
      EDGE* edge = coedge->edge;
      if (!edge || !edge->endVertex) return;
      // The edge gets a new vertex one unit higher, so other edges at the old vertex stay put. Its
      // curve and range are unchanged and no longer end at its end vertex.
      edge->endVertex = addVertex(*body, edge->endVertex->point + HyGeVector3d{0, 0, 1});
      break;
    }
    // Only the face's list is emptied; the coedges of those loops stay partnered with the ones on
    // neighbouring faces.
    case KernelDamage::kStrippedLoops: face->loops.clear(); break;
  }
}

}  // namespace standin
