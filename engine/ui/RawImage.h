#pragma once
// An interface picture straight from a texture (photos, render targets), over a part of it.
#include "engine/math/Rect.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Graphic.h"

namespace engine {

class RawImage : public Graphic {
 public:
  const Texture2DPtr& texture() const { return texture_; }
  void SetTexture(Texture2DPtr t) {
    texture_ = std::move(t);
    MarkChanged();
  }
  // A render target shown instead of the texture while set (a camera's live picture).
  const RenderTexturePtr& renderTexture() const { return renderTexture_; }
  void SetRenderTexture(RenderTexturePtr t) {
    renderTexture_ = std::move(t);
    MarkChanged();
  }
  // The part of the texture shown, in 0..1 texture coordinates.
  const Rect& uvRect() const { return uvRect_; }
  void SetUvRect(Rect r) {
    uvRect_ = r;
    MarkChanged();
  }
  void SetNativeSize() {
    if (!texture_) return;
    RectTransform& rt = rectTransform();
    rt.SetAnchorMax(rt.anchorMin());
    rt.SetSizeDelta(Vector2(static_cast<float>(texture_->width()) * uvRect_.width,
                            static_cast<float>(texture_->height()) * uvRect_.height));
  }
  float preferredWidth() const override { return texture_ ? static_cast<float>(texture_->width()) * uvRect_.width : 0; }
  float preferredHeight() const override { return texture_ ? static_cast<float>(texture_->height()) * uvRect_.height : 0; }

 private:
  Texture2DPtr texture_;
  RenderTexturePtr renderTexture_;
  Rect uvRect_{0, 0, 1, 1};
};

}  // namespace engine
