#pragma once
// The page-curl book: a stack of papers on a canvas, each with a front (a right-hand page side)
// and a back (a left-hand page side), shown as an open book. A page turns by dragging its
// corner: the lifted page is cut along the fold (the perpendicular bisector of the dragged corner
// and its resting corner) by the clipping plane, a mask turned along the fold; its back is laid
// over it as the flap, and the shadows follow the fold. Releasing finishes the turn or lets the
// page fall back with a 0.3 s eased motion.
//
// All geometry is in the panel's own coordinates (origin at its centre): the spine is x = 0, the
// corner never leaves the circle of radius W/2 around the spine bottom nor the circle of radius
// sqrt((W/2)^2 + H^2) around the spine top, so the page never tears from the spine.
//
// The book knows the reader only through StoryBookManager::Get(), and skips every call when no
// reader exists, so another scene can host the same book. A turning frame allocates nothing.
#include <vector>

#include "base/RealmID.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace OmrikVault {

// The two page objects of one sheet; each carries an image, a mask and a canvas group.
struct Paper {
  engine::RectTransform* Front = nullptr;
  engine::RectTransform* Back = nullptr;
};

enum class FlipMode { RightToLeft = 0, LeftToRight = 1 };

class Quiremo : public engine::Component {
 public:
  static constexpr float cFollowSpeed = 10.0f;
  static constexpr float cReleaseSeconds = 0.3f;
  static constexpr float cReleaseTargetScale = 0.98f;

  // --- scene-set ---
  engine::Canvas* canvas = nullptr;
  engine::RectTransform* BookPanel = nullptr;
  engine::Image* ClippingPlane = nullptr;
  engine::Image* Shadow = nullptr;
  engine::Image* LeftPageShadow = nullptr;
  engine::Image* RightPageShadow = nullptr;
  engine::Image* ShadowLTR = nullptr;
  engine::RectTransform* LeftPageTransform = nullptr;
  engine::RectTransform* RightPageTransform = nullptr;
  bool interactable = true;
  bool isDraggingPage = false;
  bool isPageReleasing = false;
  bool enableShadowEffect = true;
  bool hasTransparentPages = true;
  int currentPaper = 0;
  std::vector<Paper> papers;
  std::vector<Paper> Pages;
  RealmID RealmId = RealmID::Hub;
  engine::Event<> OnFlip;
  int StartFlippingPaper = 0;
  int EndFlippingPaper = 1;
  engine::Image* Left = nullptr;
  engine::Image* Right = nullptr;
  FlipMode mode = FlipMode::RightToLeft;
  bool pageDragging = false;
  bool tweening = false;
  // A scripted turn (PageFlipper) is carrying the corner: the pointer neither follows nor drags.
  bool scriptedTurn = false;
  float radius1 = 0, radius2 = 0;
  engine::Vector3 sb, st, c, ebr, ebl, f;

  // --- accessors ---
  int CurrentPaper() const { return currentPaper; }
  // Nothing when equal; otherwise clamped to [StartFlippingPaper, EndFlippingPaper + 1] and restacked.
  void SetCurrentPaper(int value);
  engine::Vector3 EndBottomLeft() const { return ebl; }
  engine::Vector3 EndBottomRight() const { return ebr; }
  float Height() const;
  bool PageDragging() const { return pageDragging; }
  void SetPageDragging(bool v) { pageDragging = v; }

  void Awake() override;
  void Update() override;

  // --- pointer entry points (the hot spots' pointer events) ---
  void OnMouseDragRightPage();
  void OnMouseDragLeftPage();
  void OnMouseRelease();

  // --- turning ---
  void DragRightPageToPoint(const engine::Vector3& point);
  void DragLeftPageToPoint(const engine::Vector3& point);
  void UpdateBookRTLToPoint(const engine::Vector3& followLocation);
  void UpdateBookLTRToPoint(const engine::Vector3& followLocation);
  void ReleasePage();
  void UpdatePages();
  void Flip();
  void TweenForward();
  void TweenBack();
  void TweenUpdate(const engine::Vector3& follow);
  // One frame of following: f moves towards `pointer` (book coordinates) by min(dt * 10, 1).
  void FollowPointer(const engine::Vector3& pointer, float dt);

  bool IsFirstPage() const { return currentPaper <= StartFlippingPaper; }
  bool IsLastPage() const { return currentPaper > EndFlippingPaper; }

  // A world point in book coordinates, depth 0.
  engine::Vector3 transformPoint(const engine::Vector3& global) const;
  // A screen point in book coordinates, by the canvas's render mode (world space: the ray from
  // the main camera through the current pointer position).
  engine::Vector3 transformPointMousePosition(const engine::Vector3& screenPosition) const;

  // --- geometry ---
  void CalcCurlCriticalPoints();
  engine::Vector3 Calc_C_Position(const engine::Vector3& followLocation);
  float Calc_T0_T1_Angle(const engine::Vector3& cPos, const engine::Vector3& bookCorner, engine::Vector3& t1);
  static float normalizeT1X(float t1, const engine::Vector3& corner, const engine::Vector3& sbPos);

 private:
  engine::Vector3 WorldOf(const engine::Vector3& local) const;
  // Whether the reader lets a pointer drag start (bookmark closed, no swipe turn running).
  bool ReaderAllowsDrag() const;
  void AfterDragStart();
  void EndFallBack();
};

}  // namespace OmrikVault
