#pragma once
// The canvas's zoom and move mode as the strokes see them: the zoom a stroke is drawn at, the
// picture's world position, and whether the move mode (panning instead of drawing) is on.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace OmrikVault {

class PaintingGameZoomHandler : public engine::Component {
 public:
  engine::Handle<engine::GameObject> Picture;  // the picture that zooms and pans

  bool IsMoveMode() const { return mMoveMode; }
  // Switches the move mode on or off.
  void MoveImage() { mMoveMode = !mMoveMode; }
  float ZoomSliderValue() const { return mZoom; }
  engine::Vector3 CenterPosition() const {
    engine::GameObject* p = Picture.Get();
    return p ? p->transform().position() : engine::Vector3::zero;
  }

 private:
  bool mMoveMode = false;
  float mZoom = 1.0f;
};

}  // namespace OmrikVault
