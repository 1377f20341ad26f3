#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/render/Mesh.h"

using namespace engine;

namespace {

// Every shape: the documented size, unit normals, and every triangle wound the engine's way
// (clockwise seen from where its normals point), so that none is culled from outside.
TEST(MeshShapesTest, ShapesHaveTheirSizeUnitNormalsAndOutwardFaces) {
  struct Case {
    const char* name;
    MeshPtr mesh;
    Vector3 size;
  };
  const Case cases[] = {
      {"cylinder", Mesh::CreateCylinder(16), {1, 1, 1}},
      {"cone", Mesh::CreateCone(16), {1, 1, 1}},
      {"capsule", Mesh::CreateCapsule(16, 8), {1, 2, 1}},
      {"rounded box", Mesh::CreateRoundedBox(0.2f, 3), {1, 1, 1}},
      {"sharp box", Mesh::CreateRoundedBox(0, 1), {1, 1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Mesh& m = *c.mesh;
    ASSERT_GT(m.triangleCount(), 8);
    const Bounds b = m.bounds();
    EXPECT_NEAR(b.size().x, c.size.x, 0.02f);
    EXPECT_NEAR(b.size().y, c.size.y, 0.02f);
    EXPECT_NEAR(b.size().z, c.size.z, 0.02f);
    EXPECT_NEAR(b.center.magnitude(), 0.0f, 1e-3f);
    for (const Vector3& n : m.normals()) EXPECT_NEAR(n.magnitude(), 1.0f, 1e-3f);
    const auto& v = m.vertices();
    const auto& n = m.normals();
    const auto& t = m.triangles();
    int inward = 0;
    for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
      const Vector3 face = Vector3::Cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]);
      if (face.sqrMagnitude() < 1e-12f) continue;  // a cone's apex
      if (Vector3::Dot(face, n[t[i]] + n[t[i + 1]] + n[t[i + 2]]) > 0) ++inward;
      // Outward: the face's centre lies away from the shape's middle along its normal.
      const Vector3 centre = (v[t[i]] + v[t[i + 1]] + v[t[i + 2]]) / 3.0f;
      EXPECT_GE(Vector3::Dot(centre, n[t[i]] + n[t[i + 1]] + n[t[i + 2]]), -1e-4f);
    }
    EXPECT_EQ(inward, 0);
  }
}

}  // namespace
