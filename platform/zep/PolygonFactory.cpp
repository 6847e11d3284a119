/*
 * Implements polygons as up to three parallel index lists with one entry per corner, and counts
 * the live ones. The vertex list exists from construction and its size is the corner count; the
 * normal and texture lists stay empty until their first valid write.
 */
#include "platform/zep/PolygonFactory.h"

#include <atomic>
#include <vector>

#include "platform/standin/Controls.h"
#include "platform/standin/FailurePoint.h"
#include "platform/standin/detail/ZepHooks.h"

namespace standin::detail {
// The count is atomic, so polygons may be made and deleted on several threads without losing a
// step.
std::atomic<long>& LivePolygonCount() {
  static std::atomic<long> count{0};
  return count;
}
}  // namespace standin::detail

namespace ZEP {
namespace {

class Polygon : public IPolygon {
 public:
  explicit Polygon(std::int32_t corners) : m_vertices(static_cast<std::size_t>(corners), 0) {
    ++standin::detail::LivePolygonCount();
  }
  // A copy would skip the increment in the constructor above yet still decrement on destruction,
  // so copying is ruled out.
  Polygon(const Polygon&) = delete;
  Polygon& operator=(const Polygon&) = delete;
  ~Polygon() override { --standin::detail::LivePolygonCount(); }

  std::int32_t VertexCount() const override { return static_cast<std::int32_t>(m_vertices.size()); }
  const std::uint32_t* VertexIndices() const override { return m_vertices.data(); }
  const std::uint32_t* NormalIndices() const override { return m_normals.empty() ? nullptr : m_normals.data(); }
  const std::uint32_t* TextureVertexIndices() const override {
    return m_textures.empty() ? nullptr : m_textures.data();
  }

  void SetVertexIndex(std::int32_t corner, std::uint32_t index) override { Set(m_vertices, corner, index); }
  void SetNormalIndex(std::int32_t corner, std::uint32_t index) override { Set(m_normals, corner, index); }
  void SetTextureVertexIndex(std::int32_t corner, std::uint32_t index) override {
    Set(m_textures, corner, index);
  }

 private:
  // A corner out of range is ignored and doesn't create the list. The first valid write fills the
  // list with zeros: on a polygon of 4 corners, SetNormalIndex(2, 7) leaves 0, 0, 7, 0.
  void Set(std::vector<std::uint32_t>& list, std::int32_t corner, std::uint32_t index) {
    if (corner < 0 || corner >= VertexCount()) return;
    if (list.empty()) list.assign(m_vertices.size(), 0);
    list[static_cast<std::size_t>(corner)] = index;
  }

  std::vector<std::uint32_t> m_vertices;
  std::vector<std::uint32_t> m_normals;
  std::vector<std::uint32_t> m_textures;
};

const standin::detail::FailurePoint g_failsCreate("PolygonFactory::Create");

}  // namespace

IPolygon::~IPolygon() = default;

IPolygon* PolygonFactory::Create(std::int32_t vertexCount) {
  // Must come before the constructor, whose cast to size_t would turn a negative count into a huge
  // size.
  if (vertexCount < 1) return nullptr;
  if (standin::detail::ShouldFail("PolygonFactory::Create")) return nullptr;
  return new Polygon(vertexCount);
}

}  // namespace ZEP
