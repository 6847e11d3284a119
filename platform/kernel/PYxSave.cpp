/*
 * Writes a body as lines of text. save checks its arguments, opens the file and hands it to
 * writeBody, which walks down from lumps to coedges and then lists edges and vertices; Writer puts
 * each entity's attributes right below its line. Entities refer to each other by tag, and a coedge
 * names an edge whose line comes later, so a reader can link them only after reading the whole
 * text.
 */
#include "platform/kernel/PYxSave.h"

#include <cstdio>
#include <string>

#include "platform/kernel/PYxFileOpen.h"
#include "platform/kernel/PYxTopologyWalk.h"
#include "platform/standin/Controls.h"
#include "platform/standin/FailurePoint.h"

const standin::detail::FailurePoint g_failurePoint("pyx::save");

namespace pyx {
namespace {

std::string number(double value) {
  char text[32];
  // With 17 significant digits a double reads back as the same value; the longest such text has 24
  // characters, so 32 are enough.
  std::snprintf(text, sizeof text, "%.17g", value);
  return text;
}

std::string triple(double x, double y, double z) { return number(x) + " " + number(y) + " " + number(z); }
std::string triple(const HyGePoint3d& p) { return triple(p.x, p.y, p.z); }
std::string triple(const HyGeVector3d& v) { return triple(v.x, v.y, v.z); }
// Real links and missing ones share one field, with 0 for a missing entity, so the number of
// fields in a line stays fixed.
std::string tagOf(const ENTITY* entity) { return std::to_string(entity ? entity->tag() : 0); }

const char* surfaceKind(SurfaceKind kind) {
  switch (kind) {
    case SurfaceKind::kPlane: return "plane";
    case SurfaceKind::kCylinder: return "cylinder";
    case SurfaceKind::kCone: return "cone";
    case SurfaceKind::kTorus: return "torus";
  }
  return "plane";
}

const char* curveKind(CurveKind kind) {
  switch (kind) {
    case CurveKind::kLine: return "line";
    case CurveKind::kCircle: return "circle";
    case CurveKind::kOther: return "other";
  }
  return "other";
}

class Writer {
 public:
  explicit Writer(FILE* file) : m_file(file) {}
  void Line(const ENTITY& entity, const std::string& rest) {
    // rest is joined straight to the tag, so a caller's text that is not empty has to begin with a
    // space.
    std::string line = std::string(entity.kind()) + " " + std::to_string(entity.tag()) + rest;
    std::fprintf(m_file, "%s\n", line.c_str());
    for (const auto& attribute : entity.attributes())
      std::fprintf(m_file, "  attribute %s\n", attribute->SaveText().c_str());
  }

 private:
  FILE* m_file;
};

std::string surfaceText(const SURFACE& s) {
  // Radius, minor radius and half angle are written for every kind, even where a plane has no use
  // for them, so all surfaces have the same fields.
  return std::string(" ") + surfaceKind(s.kind) + " origin " + triple(s.origin) + " axis " + triple(s.axis) +
         " x-axis " + triple(s.xAxis) + " " + number(s.radius) + " " + number(s.minorRadius) + " " +
         number(s.halfAngle);
}

std::string curveText(const CURVE& c) {
  // The point count goes before the points because their number varies; a reader needs it to find
  // where "range" begins.
  std::string text = std::string(" ") + curveKind(c.kind) + " origin " + triple(c.origin) + " direction " +
                     triple(c.direction) + " x-axis " + triple(c.xAxis) + " " + number(c.radius) + " points " +
                     std::to_string(c.points.size());
  for (const HyGePoint3d& point : c.points) text += " " + triple(point);
  return text;
}

void writeBody(const BODY& body, FILE* file, double version) {
  std::fprintf(file, "qlx-brep 1 %s\n", number(version).c_str());
  Writer writer(file);
  writer.Line(body, "");
  for (const LUMP* lump : body.lumps) {
    writer.Line(*lump, "");
    for (const SHELL* shell : lump->shells) {
      writer.Line(*shell, "");
      for (const FACE* face : shell->faces) {
        writer.Line(*face, surfaceText(face->surface) + (face->reversed ? " reversed" : " forward"));
        for (const LOOP* loop : face->loops) {
          writer.Line(*loop, "");
          for (const COEDGE* coedge : loop->Coedges())
            writer.Line(*coedge, " edge " + tagOf(coedge->edge) + (coedge->reversed ? " reversed" : " forward") +
                                     " partner " + tagOf(coedge->partner));
        }
      }
    }
  }
  // The handle takes a non-const body, hence the cast; here it serves only to collect edges and
  // vertices for writing.
  PYxBODY handle(const_cast<BODY*>(&body));
  for (const EDGE* edge : get_all_edges(handle))
    writer.Line(*edge, curveText(edge->curve) + " range " + number(edge->start) + " " + number(edge->end) +
                           " vertices " + tagOf(edge->startVertex) + " " + tagOf(edge->endVertex));
  for (const VERTEX* vertex : get_all_vertices(handle)) writer.Line(*vertex, " " + triple(vertex->point));
  std::fprintf(file, "end\n");
}

}  // namespace

bool save(const PYxBODY& body, const char* path, bool text, double version) {
  // This and the argument checks come before the journal entry, so such refusals are not
  // journaled, while a path that does not open is.
  if (standin::detail::ShouldFail("pyx::save")) return false;
  if (!body || !text || !path) return false;
  standin::detail::Record("pyx::save " + std::to_string(body->tag()) + " " + path);
  FILE* file = file_open(path, "w");
  if (!file) return false;
  writeBody(*body, file, version);
  // The error flag has to be read while the stream is still open. fclose stands first in the
  // return so that the file is closed even after a failed write, and its own result counts because
  // buffered text may be written only then.
  bool written = std::ferror(file) == 0;
  return std::fclose(file) == 0 && written;
}

}  // namespace pyx
