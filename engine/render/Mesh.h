#pragma once
// A triangle mesh: positions with optional normals, texture coordinates and colours, and
// triangles as index triples. Built in code, from the simple shapes below, or read from a
// Wavefront OBJ file of the resource store. The renderer keeps the buffers on the card and
// uploads them again when the mesh changed (every setter bumps the version).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/GpuName.h"

namespace engine {

enum class PrimitiveType { Sphere, Cube, Plane, Quad };

class Mesh;
using MeshPtr = std::shared_ptr<Mesh>;

class Mesh {
 public:
  Mesh() = default;
  explicit Mesh(std::string_view name) : name_(name) {}

  const std::string& name() const { return name_; }
  void SetName(std::string_view name) { name_ = name; }

  const std::vector<Vector3>& vertices() const { return vertices_; }
  const std::vector<Vector3>& normals() const { return normals_; }
  const std::vector<Vector2>& uv() const { return uv_; }
  const std::vector<Color>& colors() const { return colors_; }
  const std::vector<std::uint32_t>& triangles() const { return triangles_; }
  int vertexCount() const { return static_cast<int>(vertices_.size()); }
  int triangleCount() const { return static_cast<int>(triangles_.size() / 3); }

  // Normals, uv and colours are used when they have one entry per vertex, else ignored.
  void SetVertices(std::vector<Vector3> v);
  void SetNormals(std::vector<Vector3> n);
  void SetUV(std::vector<Vector2> uv);
  void SetColors(std::vector<Color> c);
  // False (nothing changes) when the count is not a multiple of three or an index is out of
  // range of the vertices.
  bool SetTriangles(std::vector<std::uint32_t> indices);
  // Smooth normals from the triangles.
  void RecalculateNormals();
  Bounds bounds() const;
  // Whether the triangles enclose a volume: with corners at the same place taken as one, every
  // edge is shared by exactly two triangles that run it in opposite directions. The back faces
  // of such a mesh never show from outside it, so the renderer leaves them out unless the
  // material says otherwise.
  bool closed() const;

  // The next level of detail: a coarser version of the same shape, drawn where this mesh's detail
  // cannot be seen (in the light's shadow map, in passes held to coarser levels by
  // QualitySettings::maximumLODLevel, and where the mesh covers little of the view). Null: none.
  // Spheres and capsules of 12 segments or more come with one of half the segments.
  const MeshPtr& coarser() const { return coarser_; }
  void SetCoarser(MeshPtr mesh) { coarser_ = mesh.get() == this ? nullptr : std::move(mesh); }
  void Clear();

  // Unit-sized shapes centred on the origin: a sphere of diameter 1, a cube of side 1, a plane of
  // 10 x 10 facing +y, a quad of 1 x 1 facing -z (towards a camera looking down +z).
  static MeshPtr CreatePrimitive(PrimitiveType type);
  // A sphere with that many segments around and rings from pole to pole (at least 3 and 2).
  static MeshPtr CreateSphere(int segments, int rings);
  // More unit shapes centred on the origin, smooth where round, for toy-like scenery built from
  // parts: a cylinder and a cone of diameter 1 and height 1 (the cone's base at y = -0.5), a
  // capsule of diameter 1 and height 2, and a cube of side 1 whose edges are rounded with that
  // radius (0 to 0.5).
  static MeshPtr CreateCylinder(int segments);
  static MeshPtr CreateCone(int segments);
  static MeshPtr CreateCapsule(int segments, int rings);
  static MeshPtr CreateRoundedBox(float radius, int segments);

  // Reads an OBJ text: "v", "vt", "vn" and "f" lines (polygons are fanned, negative indices count
  // from the end); other lines are skipped. Nothing, with `error` set, on a malformed line.
  static std::optional<MeshPtr> ParseObj(std::string_view text, std::string* error = nullptr);
  // The same from a resource path ("Meshes/Rock.obj").
  static std::optional<MeshPtr> Load(std::string_view resourcePath, std::string* error = nullptr);

  std::uint64_t version() const { return version_; }
  // The card's buffers (the renderer's).
  const GpuName& gpuVertexArray() const { return vao_; }
  const GpuName& gpuVertexBuffer() const { return vbo_; }
  const GpuName& gpuIndexBuffer() const { return ibo_; }

 private:
  std::string name_;
  std::vector<Vector3> vertices_;
  std::vector<Vector3> normals_;
  std::vector<Vector2> uv_;
  std::vector<Color> colors_;
  std::vector<std::uint32_t> triangles_;
  MeshPtr coarser_;
  std::uint64_t version_ = 0;
  mutable std::uint64_t boundsVersion_ = ~0ull;  // the box below is of that version
  mutable Bounds bounds_;
  mutable std::uint64_t closedVersion_ = ~0ull;
  mutable bool closed_ = false;
  GpuName vao_{GraphicsDevice::Kind::VertexArray};
  GpuName vbo_{GraphicsDevice::Kind::Buffer};
  GpuName ibo_{GraphicsDevice::Kind::Buffer};
};

}  // namespace engine
