#pragma once
// A card of the matching-pairs game: face down until tapped, turned over about its vertical
// axis (its horizontal scale flips with it, so the picture never shows mirrored), and grey with
// a pulse once its pair is found.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace OmrikVault {

class MatchingPairsCardHandler : public engine::Component {
 public:
  enum class CardState : int { Selected = 0, Unselected = 1, Disabled = 2 };
  static constexpr float kAnimDuration = 0.2f;

  engine::Handle<engine::Image> _CardImage;
  engine::Handle<engine::Image> _IdImage;
  float _PulseTime = 0.4f;

  void Start() override;
  void Update() override;

  void OnCardClicked();
  void SetCardId(int id, engine::SpritePtr sprite);
  int CardId() const { return mCardId; }
  CardState state() const { return mCurrentState; }
  void SetState(CardState state) { ChangeState(state); }
  void ChangeState(CardState state);
  bool isRotating() const { return mIsRotating; }
  // The pulse's scale factor at normalised time t: up to 1.15 and back.
  static float PulseCurve(float t);

 private:
  void TurnTowards(float degrees, float scale);
  engine::Routine Pulse();

  int mCardId = -1;
  CardState mCurrentState = CardState::Unselected;
  bool mIsRotating = false;
  float mCounter = 0;
  float mAngle = 0;  // the turn about the vertical axis reached so far
  float mDegrees = 180;
  float mScale = -1;
};

}  // namespace OmrikVault
