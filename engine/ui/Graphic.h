#pragma once
// Base of everything an interface draws: a colour (whose alpha fades it), an optional material,
// and whether it takes part in hit tests. The colour a renderer uses is the graphic's colour
// times the tint that button states set, with the alpha of the enclosing canvas groups.
#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/ui/ICanvasCamera.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class Canvas;

class Graphic : public Component {
 public:
  void Awake() override { RectTransform::Ensure(gameObject()); }

  const Color& color() const { return color_; }
  virtual void SetColor(const Color& c) {
    color_ = c;
    ++version_;
  }
  // The alpha of the colour alone, keeping red, green and blue.
  void SetAlpha(float a) {
    Color c = color_;
    c.a = a;
    SetColor(c);
  }

  bool raycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool v) { raycastTarget_ = v; }

  const MaterialPtr& material() const { return material_; }
  void SetMaterial(MaterialPtr m) {
    material_ = std::move(m);
    ++version_;
  }

  // The state tint of a button or toggle (white when none).
  const Color& tint() const { return tint_; }
  void SetTint(const Color& c) {
    tint_ = c;
    ++version_;
  }
  // Colour times tint, alpha times the canvas groups' alpha.
  Color ColorForRendering() const;

  RectTransform& rectTransform() const { return RectTransform::Ensure(gameObject()); }
  // The nearest canvas at or above the object, or null.
  Canvas* canvas() const;

  // Whether the screen point hits this graphic: inside its rectangle and accepted by its own
  // filter (the alpha test of an image).
  bool Raycast(Vector2 screenPoint, const ICanvasCamera* camera) const;
  virtual bool IsRaycastLocationValid(Vector2 screenPoint, const ICanvasCamera* camera) const {
    (void)screenPoint;
    (void)camera;
    return true;
  }

  // The content's own size, for layout (the sprite's or the text's); -1 when it has none.
  virtual float preferredWidth() const { return -1; }
  virtual float preferredHeight() const { return -1; }

  // Counts changes of what is drawn, for renderers that cache.
  unsigned version() const { return version_; }

 protected:
  void MarkChanged() { ++version_; }

 private:
  Color color_ = Color::white;
  Color tint_ = Color::white;
  bool raycastTarget_ = true;
  MaterialPtr material_;
  unsigned version_ = 0;
};

}  // namespace engine
