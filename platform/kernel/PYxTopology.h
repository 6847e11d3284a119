#pragma once
// The kernel's boundary representation: a BODY holds lumps, a LUMP shells, a
// SHELL faces; a FACE (on a surface) is bounded by loops, a LOOP is a ring of
// coedges linked by next, a COEDGE runs along an EDGE with or against it and
// knows its partner (the coedge of the neighbouring face on the same edge). An
// EDGE (on a curve, between the parameters start and end) joins two vertices;
// a VERTEX has a point. A wire body has no lumps, only wire edges.
//
// A body owns every entity made for it (Make, in creation order) and is owned
// by its partition; links between entities are plain pointers. A face's normal
// is its surface's (plane normal, outward from a cylinder's or torus's axis)
// unless reversed; a loop runs counter-clockwise seen against that normal.
// Fields are public: the builders and kernel operations link them directly.
#include <memory>
#include <utility>
#include <vector>

#include "platform/kernel/ENTITY.h"
#include "platform/kernel/PYxGeometry.h"

class BODY;
class LUMP;
class SHELL;
class FACE;
class LOOP;
class COEDGE;
class EDGE;
class VERTEX;

// What an entity copy needs: the new entity of every old one.
class PYxEntityMap {
 public:
  virtual ~PYxEntityMap() = default;
  virtual ENTITY* Find(const ENTITY* old) const = 0;
  template <class T>
  T* operator()(T* old) const {
    return static_cast<T*>(Find(old));
  }
};

// Entities of a body: cloned member-wise by copy_body, then relinked.
class PYxBodyPart : public ENTITY {
 public:
  virtual std::unique_ptr<PYxBodyPart> Clone() const = 0;
  virtual void Relink(const PYxEntityMap& map) = 0;
};

class VERTEX : public PYxBodyPart {
 public:
  const char* kind() const override { return "vertex"; }
  std::unique_ptr<PYxBodyPart> Clone() const override { return std::make_unique<VERTEX>(*this); }
  void Relink(const PYxEntityMap&) override {}
  HyGePoint3d point;
};

class EDGE : public PYxBodyPart {
 public:
  const char* kind() const override { return "edge"; }
  std::unique_ptr<PYxBodyPart> Clone() const override { return std::make_unique<EDGE>(*this); }
  void Relink(const PYxEntityMap& map) override {
    startVertex = map(startVertex);
    endVertex = map(endVertex);
  }
  pyx::CURVE curve;
  double start = 0.0;
  double end = 1.0;
  VERTEX* startVertex = nullptr;
  VERTEX* endVertex = nullptr;
};

class COEDGE : public PYxBodyPart {
 public:
  const char* kind() const override { return "coedge"; }
  std::unique_ptr<PYxBodyPart> Clone() const override { return std::make_unique<COEDGE>(*this); }
  void Relink(const PYxEntityMap& map) override {
    edge = map(edge);
    next = map(next);
    partner = map(partner);
  }
  // The vertices at the coedge's start and end, following its sense; null
  // without an edge.
  VERTEX* StartVertex() const { return edge ? (reversed ? edge->endVertex : edge->startVertex) : nullptr; }
  VERTEX* EndVertex() const { return edge ? (reversed ? edge->startVertex : edge->endVertex) : nullptr; }

  EDGE* edge = nullptr;
  bool reversed = false;
  COEDGE* next = nullptr;
  COEDGE* partner = nullptr;
};

class LOOP : public PYxBodyPart {
 public:
  const char* kind() const override { return "loop"; }
  std::unique_ptr<PYxBodyPart> Clone() const override { return std::make_unique<LOOP>(*this); }
  void Relink(const PYxEntityMap& map) override { first = map(first); }
  // The ring from first along next; stops before a coedge met again or at a
  // missing next, so an open or damaged ring still ends.
  std::vector<COEDGE*> Coedges() const;
  // Turns the ring round: each coedge links to the one before it and runs the
  // other way along its edge. A closed ring keeps its first coedge; an open
  // one starts at its old end and stays open.
  void Reverse();
  COEDGE* first = nullptr;
};

class FACE : public PYxBodyPart {
 public:
  const char* kind() const override { return "face"; }
  std::unique_ptr<PYxBodyPart> Clone() const override { return std::make_unique<FACE>(*this); }
  void Relink(const PYxEntityMap& map) override {
    for (LOOP*& loop : loops) loop = map(loop);
  }
  pyx::SURFACE surface;
  bool reversed = false;
  std::vector<LOOP*> loops;
};

class SHELL : public PYxBodyPart {
 public:
  const char* kind() const override { return "shell"; }
  std::unique_ptr<PYxBodyPart> Clone() const override { return std::make_unique<SHELL>(*this); }
  void Relink(const PYxEntityMap& map) override {
    for (FACE*& face : faces) face = map(face);
  }
  std::vector<FACE*> faces;
};

class LUMP : public PYxBodyPart {
 public:
  const char* kind() const override { return "lump"; }
  std::unique_ptr<PYxBodyPart> Clone() const override { return std::make_unique<LUMP>(*this); }
  void Relink(const PYxEntityMap& map) override {
    for (SHELL*& shell : shells) shell = map(shell);
  }
  std::vector<SHELL*> shells;
};

class BODY : public ENTITY {
 public:
  const char* kind() const override { return "body"; }

  // A new entity of the body: owned by it, in its partition, owned (in the
  // entity sense) by `owner`, or by the body when null.
  template <class T>
  T* Make(ENTITY* owner = nullptr) {
    auto made = std::make_unique<T>();
    T* raw = made.get();
    Adopt(std::move(made), owner);
    return raw;
  }
  void Adopt(std::unique_ptr<PYxBodyPart> part, ENTITY* owner);
  // Every entity the body owns, in creation order, reachable or not.
  const std::vector<std::unique_ptr<PYxBodyPart>>& Parts() const { return m_parts; }

  std::vector<LUMP*> lumps;
  std::vector<EDGE*> wireEdges;

 private:
  std::vector<std::unique_ptr<PYxBodyPart>> m_parts;
};
