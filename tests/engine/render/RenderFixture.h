#pragma once
// A small screen (200 x 100) with an engine and one scene, helpers to lay out overlay canvases and
// coloured boxes at screen rectangles, and to read the screen's pixels.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ScreenRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/core/Screen.h"

namespace rendertest {

inline ::testing::AssertionResult Near(engine::Color32 got, engine::Color32 want, int tolerance = 1) {
  auto off = [&](int a, int b) { return std::abs(a - b) > tolerance; };
  if (off(got.r, want.r) || off(got.g, want.g) || off(got.b, want.b))
    return ::testing::AssertionFailure() << "got (" << int(got.r) << ", " << int(got.g) << ", " << int(got.b)
                                         << "), want (" << int(want.r) << ", " << int(want.g) << ", " << int(want.b)
                                         << ") within " << tolerance;
  return ::testing::AssertionSuccess();
}

inline const engine::Color32 kBlack(0, 0, 0, 255);
inline const engine::Color32 kRed(255, 0, 0, 255);
inline const engine::Color32 kGreen(0, 255, 0, 255);
inline const engine::Color32 kBlue(0, 0, 255, 255);
inline const engine::Color32 kWhite(255, 255, 255, 255);

class RenderFixture : public ::testing::Test {
 protected:
  RenderFixture() {
    engine::Screen::SetResolution(200, 100);
    scene = &engine.CreateScene("Render");
  }
  ~RenderFixture() override {
    engine::RenderTexture::SetActive(nullptr);
    engine::Screen::Reset();
  }

  engine::RectTransform* MakeCanvas(const char* name, int sortingOrder = 0) {
    engine::RectTransform* rt = engine::RectTransform::CreateObject(name);
    rt->gameObject().AddComponent<engine::Canvas>()->SetSortingOrder(sortingOrder);
    return rt;
  }

  // An object under `parent` whose rectangle is (x, y, w, h) measured from the parent's
  // lower-left corner.
  static engine::RectTransform* Place(const char* name, engine::RectTransform* parent, float x, float y, float w, float h) {
    engine::RectTransform* rt = engine::RectTransform::CreateObject(name, parent);
    rt->SetAnchors(engine::Vector2(0, 0), engine::Vector2(0, 0));
    rt->SetPivot(engine::Vector2(0, 0));
    rt->SetSizeDelta(engine::Vector2(w, h));
    rt->SetAnchoredPosition(engine::Vector2(x, y));
    return rt;
  }

  static engine::Image* Box(const char* name, engine::RectTransform* parent, float x, float y, float w, float h,
                            engine::Color colour) {
    auto* image = Place(name, parent, x, y, w, h)->gameObject().AddComponent<engine::Image>();
    image->SetColor(colour);
    return image;
  }

  // A camera at the origin looking down +z into a 64 x 64 target, cleared to black.
  engine::Camera* MakeCamera(bool orthographic = false, const char* name = "Camera") {
    engine::GameObject* go = scene->CreateObject(name);
    engine::Camera* c = go->AddComponent<engine::Camera>();
    c->SetOrthographic(orthographic);
    c->SetOrthographicSize(5);
    c->SetClearFlags(engine::CameraClearFlags::SolidColor);
    c->SetBackgroundColor(engine::Color(0, 0, 0, 1));
    c->SetTargetTexture(engine::RenderTexture::Create(64, 64));
    return c;
  }

  // A mesh object at `position` with a material of that shader and colour.
  engine::MeshRenderer* Shape(engine::PrimitiveType type, engine::Vector3 position, engine::Vector3 scale, const char* shader,
                              engine::Color colour) {
    engine::GameObject* go = scene->CreateObject("Shape");
    go->transform().SetPosition(position);
    go->transform().SetLocalScale(scale);
    go->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::Mesh::CreatePrimitive(type));
    auto* r = go->AddComponent<engine::MeshRenderer>();
    auto m = engine::Material::Create("M", shader);
    m->SetColor(colour);
    r->SetSharedMaterial(m);
    return r;
  }

  // The screen pixel, drawn as the screen looks now.
  static engine::Color32 At(int x, int y) {
    engine::ScreenRenderer::Invalidate();
    return engine::ScreenRenderer::Frame().Get(x, y);
  }

  engine::Engine engine;
  engine::Scene* scene = nullptr;
};

}  // namespace rendertest
