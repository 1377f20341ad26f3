#pragma once
// Shows a surfing pattern and judges its trace: the curve's control points are laid in the
// drawing area and smoothed into a line, 100 gesture points appear along it over a second
// (spread evenly over its vertices by index), and the child traces them in order: only the next
// dot takes a pointer entry, which completes up to five dots lying within `_MinDistance` of the
// pointer; once 96 are done the last four are given and the pattern is complete. When the
// character surfs, ice tiles fly in under it, dot by dot.
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "minigames/action/brevik/BrevikGameCurveData.h"
#include "minigames/action/brevik/BrevikGameCurvedLine.h"

namespace OmrikVault {

class BrevikGameAudio;

// One dot of the trace, with its effects and its ice tile.
class BrevikGameGesturePoint : public engine::Component, public engine::IPointerEnterHandler {
 public:
  static constexpr float cIcePathMoveSpeed = 300;
  static constexpr float cIcePathBrevikOffset = -120;

  engine::Handle<engine::Image> _Image;
  engine::Handle<engine::GameObject> _ParticleIncomplete;
  engine::Handle<engine::GameObject> _ParticleComplete;
  engine::Handle<engine::GameObject> _SurfingPath;

  void Initialise(std::function<void(engine::PointerEventData&)> onGestureEnter);
  void SetRaycastTarget(bool state);
  bool IsRaycastTarget() const;
  void SetComplete();
  bool IsComplete() const { return mComplete; }
  void ResetPathPoint();
  // Moves down by the ice offset, then flies in from `spawnPosition` to there and shows its tile.
  void DrawPathPoint(engine::Vector3 spawnPosition);
  bool HasIceTile() const;
  void OnPointerEnter(engine::PointerEventData& eventData) override;

 private:
  engine::Routine FlyIn();
  std::function<void(engine::PointerEventData&)> mOnGestureEnter;
  engine::Vector3 targetPosition;
  bool mComplete = false;
};

class BrevikGameCurveDraw : public engine::Component {
 public:
  using Template = std::function<engine::GameObject*(engine::Transform& parent)>;
  static constexpr float heightOffset = 50;

  // --- set in the scene ---
  const BrevikGameCurveData* _CurveData = nullptr;
  engine::Handle<engine::RectTransform> _LinesRoot;
  Template _Point;
  engine::Handle<engine::LineRenderer> _LineRenderer;
  Template _GesturePoint;
  engine::Handle<engine::GameObject> _GesturePointRoot;
  engine::Handle<BrevikGameCurvedLineRenderer> _CurvedLineRenderer;
  int _GesturePointsLimit = 100;
  float _CurveDrawTime = 1;
  // Within this distance of a dot (in the drawing area's units, which follow the screen's
  // scale) the pointer completes it.
  float _MinDistance = 10;
  float _BuildingHeightVariance = 600;
  engine::Handle<engine::RectTransform> _IcePathSpawnPoint;
  engine::Handle<engine::LineRenderer> _DottedLine;
  int _CheckForExtraPointsLimit = 5;
  // The pattern the controller plays and its sounds; without a controller, curve 0 and silence.
  std::function<int()> PatternIndex;
  std::function<BrevikGameAudio*()> Audio;

  void Awake() override;

  void ResetCurve();
  void ShowCurve(std::function<void()> onComplete);
  void HideIcePath();
  void DrawIcePathPoint(float pathProgressNormalised);
  float GetBuildingStartHeight() const;
  float GetBuildingEndHeight() const;
  // A pointer entry into a dot, the pointer at that screen point.
  void OnGesturePointComplete(engine::Vector2 screenPoint);

  const std::vector<engine::Handle<BrevikGameGesturePoint>>& GesturePoints() const { return _GesturePoints; }
  const std::vector<engine::Vector3>& CurrentPoints() const { return currentPoints; }
  int GesturePointIndex() const { return mGesturePointIndex; }
  bool GestureCompleted() const { return mGestureCompleted; }
  int CurrentDrawnPoint() const { return currentDrawnPoint; }
  // The line vertex that gesture point i lies on: trunc(vertices x i / limit).
  static int VertexOfGesturePoint(int i, int vertices, int limit);

 private:
  engine::Routine SpawnPoints();
  const BrevikGameCurve* Curve() const;
  void CompletePoint(int i);

  float mCanvasWidth = 0, mCanvasHeight = 0;
  int mGesturePointIndex = 0;
  bool mGestureCompleted = false;
  int mPatternIndex = 0;
  std::function<void()> mOnCompleteCurve;
  std::vector<engine::Handle<BrevikGameGesturePoint>> _GesturePoints;
  std::vector<engine::Vector3> currentPoints;
  int currentDrawnPoint = -1;
};

// The hand hint: five seconds after a pattern's line is shown it glides over the line, vertex by
// vertex, fading in and out, again and again, until the first press ends it for the scene.
class BrevikGameOnboarding : public engine::Component {
 public:
  engine::Handle<engine::Image> _Image;
  engine::Handle<engine::LineRenderer> _LineData;
  engine::Vector3 _HandOffset;
  float _TimerBeforeOnboarding = 5;
  float _HandTransitionTime = 1;

  void Start() override;
  void Update() override;

 private:
  engine::Routine Onboarding();
};

}  // namespace OmrikVault
