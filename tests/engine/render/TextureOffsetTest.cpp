/*
 * Checks two things about a mesh renderer's materials. The first test renders a quad off screen,
 * moves the texture through the renderer's own material, renders again and compares pixels, then
 * confirms that the material it was given has not changed. The second needs no camera: it assigns
 * a list of materials and reads the slots back, in and out of range.
 */
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"

using namespace engine;
using rendertest::kBlue;
using rendertest::kRed;
using rendertest::Near;

namespace {

class TextureOffsetTest : public rendertest::RenderFixture {};

// A quad filling the view shows a two-pixel picture, red on the left and blue on the right; an
// offset of half the picture brings the blue half to the left.
TEST_F(TextureOffsetTest, AnOffsetMovesTheMainTextureAcrossTheMesh) {
  GameObject* cam = scene->CreateObject("Camera");
  Camera* camera = cam->AddComponent<Camera>();
  camera->SetOrthographic(true);
  camera->SetOrthographicSize(1);
  camera->SetClearFlags(CameraClearFlags::SolidColor);
  camera->SetTargetTexture(RenderTexture::Create(64, 64));
  GameObject* quad = scene->CreateObject("Quad");
  quad->transform().SetPosition(Vector3(0, 0, 5));
  // An orthographic size of 1 makes the view 2 units high, and as wide on the square target, so a
  // quad scaled to 2 covers all 64 x 64 pixels.
  quad->transform().SetLocalScale(Vector3(2, 2, 1));
  quad->AddComponent<MeshFilter>()->SetSharedMesh(Mesh::CreatePrimitive(PrimitiveType::Quad));
  auto texture = std::make_shared<Texture2D>("Halves", 2, 1, std::vector<Color32>{Color32(255, 0, 0, 255), Color32(0, 0, 255, 255)});
  texture->SetFilterMode(FilterMode::Point);
  auto material = Material::Create("Halves", "Unlit/Texture");
  material->SetMainTexture(texture);
  auto* renderer = quad->AddComponent<MeshRenderer>();
  renderer->SetSharedMaterial(material);

  camera->Render();
  EXPECT_TRUE(Near(camera->targetTexture()->colourBuffer().Get(12, 32), kRed));
  EXPECT_TRUE(Near(camera->targetTexture()->colourBuffer().Get(52, 32), kBlue));

  // Column 12 now samples u = 12.5 / 64 + 0.5, about 0.70, in the blue half. Column 52 would pass
  // 1, where the wrap mode decides the colour.
  renderer->material().SetMainTextureOffset(Vector2(0.5f, 0));
  camera->Render();
  EXPECT_TRUE(Near(camera->targetTexture()->colourBuffer().Get(12, 32), kBlue));
  EXPECT_EQ(material->mainTextureOffset().x, 0.0f) << "the shared material is left as it was";
}

TEST(RendererSlots, EverySlotIsKeptAndSlotZeroIsTheDrawnMaterial) {
  Engine engine;
  engine.CreateScene("Slots");
  auto* r = GameObject::Create("Wall")->AddComponent<MeshRenderer>();
  auto a = Material::Create("A"), b = Material::Create("B");
  r->SetSharedMaterials({a, b});
  EXPECT_EQ(r->materialSlotCount(), 2);
  EXPECT_EQ(r->sharedMaterial(), a);
  EXPECT_EQ(r->sharedMaterialAt(1), b);
  EXPECT_EQ(r->sharedMaterialAt(2), nullptr);
  EXPECT_EQ(r->sharedMaterialAt(-1), nullptr);
  // An empty list still leaves one slot, which holds null.
  r->SetSharedMaterials({});
  EXPECT_EQ(r->materialSlotCount(), 1);
  EXPECT_EQ(r->sharedMaterial(), nullptr);
}

}  // namespace
