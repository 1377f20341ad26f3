#pragma once
// The surfing game's character, its skyline and background, the progress strip and the game's
// sounds, as the game's states use them.
#include <list>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace OmrikVault {

// The character: its animator's triggers, and turning its picture towards where it travels.
class BrevikGameBrevikController : public engine::Component {
 public:
  engine::Handle<engine::Animator> _BrevikAnimator;
  engine::Handle<engine::RectTransform> _BrevikRectTransform;  // the rectangle that is turned
  float _RotateSpeed = 10;                                     // degrees a second
  engine::Handle<engine::RectTransform> Brevik;                // the rectangle the states move

  void Run();
  void Stop();
  void Surf();
  // Degrees of the direction from one point to the other: atan2(dy, dx).
  static double GetAngle(engine::Vector3 position, engine::Vector3 nextPosition);
  // Faces the direction at once; two equal points leave the rotation as it is.
  void SetRotationWithPoints(engine::Vector3 position, engine::Vector3 nextPosition);
  // Turns towards the direction by at most _RotateSpeed x the frame time.
  void RotateTowardsWithPoints(engine::Vector3 position, engine::Vector3 nextPosition);
  void ResetRotation();
  float Angle() const;  // about the view axis, -180..180

 private:
  void SetAngle(float degrees);
};

class BrevikGameBuilding : public engine::Component {
 public:
  engine::Handle<engine::RectTransform> RectTransform;
  engine::Handle<engine::Image> BuildingImage;
};

// The skyline: its buildings left to right (the head is the leftmost) and their pictures.
class BrevikGameBuildings : public engine::Component {
 public:
  std::vector<engine::Handle<BrevikGameBuilding>> _Buildings;
  std::vector<engine::SpritePtr> _BuildingSprites;
  std::list<engine::Handle<BrevikGameBuilding>> Buildings;
  float BuildingWidth = 0;
  float MoveSpeed = 200;
  float ResetHeightSpeed = 300;

  void Awake() override;
  void SetRandomSprite(BrevikGameBuilding& building);
};

// The scrolling background: rectangles side by side, the leftmost moved to the right end once it
// is one and a half widths off to the left.
class BrevikGameParallaxEffect : public engine::Component {
 public:
  static inline bool Paused = false;
  std::vector<engine::Handle<engine::RectTransform>> _ParallaxObjects;
  float _ScrollSpeed = 40;

  void Start() override;
  void Update() override;
  // One frame's scroll by `seconds` (Update passes the frame time).
  void Scroll(float seconds);

 private:
  std::list<engine::Handle<engine::RectTransform>> parallaxObjects;
  float objectsWidth = 0;
};

// The strip of small buildings, one a pattern, with the character's marker over the next one.
class BrevikGameProgressUI : public engine::Component {
 public:
  std::vector<engine::Handle<engine::Image>> _Buildings;
  std::vector<engine::Handle<engine::GameObject>> _BrevikPositions;
  float _FadeAmount = 0.25f;

  void Start() override { Reset(); }
  void SetBuildingComplete(int buildingIndex);
  void Reset();
};

// The game's sounds, through the title's audio handler: the pattern-show and surf sounds on an
// ambient source, the draw sound at full volume on each traced point, fading within a second.
class BrevikGameAudio : public engine::Component {
 public:
  engine::AudioClipPtr _PatternShowSfx;
  engine::AudioClipPtr _SurfSfx;
  engine::AudioClipPtr _DrawSfx;

  void Update() override;
  void OnDestroy() override;

  void OnShowGestureStart();
  void OnShowGestureEnd();
  void OnDraw();
  void OnSurfStart();
  void OnSurfEnd();
  void OnSuccess();
  // The draw sound's volume now (faded by the frame time since the last traced point).
  float DrawVolume() const { return mGestureDrawVolume; }
  // Steps the draw sound's fade by `seconds` (Update passes the frame time).
  void FadeDraw(float seconds);

 private:
  engine::Handle<engine::AudioSource> mAmbientSource;
  engine::Handle<engine::AudioSource> mAmbientSourceDraw;
  bool mHasDrawSource = false;
  float mGestureDrawVolume = 0;
};

}  // namespace OmrikVault
