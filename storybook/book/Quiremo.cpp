/*
 * Simulates a paper book whose page corner follows a pointer, a scripted path or a tween. A turn
 * begins in DragRightPageToPoint or DragLeftPageToPoint, which pick the two images of the turning
 * paper; the matching UpdateBook method then places the fold for each new point. ReleasePage
 * chooses a tween, and Flip or EndFallBack settles the pages. At rest currentPaper counts the
 * papers lying on the left: at 2, the back of paper 1 and the front of paper 2 face the reader.
 * The fold is computed in the panel's local space and written out in world space.
 */
#include "storybook/book/Quiremo.h"

#include <algorithm>
#include <cmath>

#include "base/DebugUtils.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/math/Plane.h"
#include "engine/render/Camera.h"
#include "storybook/book/BookUtility.h"
#include "storybook/book/Tween.h"
#include "storybook/reader/StoryBookAudio.h"
#include "storybook/reader/StoryBookBookmarkButton.h"
#include "storybook/reader/StoryBookManager.h"

namespace OmrikVault {

namespace {

using engine::Quaternion;
using engine::RectTransform;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

RectTransform& Rt(engine::Image* image) { return RectTransform::Ensure(image->gameObject()); }
Transform& Tf(engine::Image* image) { return image->gameObject().transform(); }

float Distance2D(const Vector3& a, const Vector3& b) {
  const float dx = a.x - b.x, dy = a.y - b.y;
  return std::sqrt(dx * dx + dy * dy);
}

Quaternion AboutViewAxis(float degrees) { return Quaternion::Euler(0, 0, degrees); }

void Show(engine::Image* image, bool shown) {
  if (image) image->gameObject().SetActive(shown);
}

}  // namespace

float Quiremo::Height() const { return BookPanel ? BookPanel->rect().height : 0.0f; }

Vector3 Quiremo::WorldOf(const Vector3& local) const { return BookPanel->transform().TransformPoint(local); }

void Quiremo::Awake() {
  // The outermost canvas above the book.
  canvas = nullptr;
  for (Transform* t = transform().parent(); t; t = t->parent())
    if (auto* found = t->gameObject().GetComponent<engine::Canvas>()) canvas = found;
  if (!canvas) DebugUtils::LogError("Book Must be a child to canvas diectly or indirectly");
  Pages = papers;
  if (!BookPanel) return;
  UpdatePages();
  CalcCurlCriticalPoints();
  const float pageWidth = BookPanel->rect().width / 2.0f;
  const float pageHeight = BookPanel->rect().height;
  if (ClippingPlane) Rt(ClippingPlane).SetSizeDelta(Vector2(2 * pageWidth + pageHeight, 3 * pageHeight));
  // For an 800 x 600 panel the page diagonal is about 721, the shadow is 200 + 721 = 921 high and
  // pivotY is 200 / 921, about 0.22. The pivot thus sits half a page width above the shadow's
  // lower end, with a full diagonal left above it.
  const float hyp = std::sqrt(pageWidth * pageWidth + pageHeight * pageHeight);
  const float shadowHeight = pageWidth / 2 + hyp;
  const float pivotY = (pageWidth / 2) / shadowHeight;
  auto shape = [&](engine::Image* shadow, float pivotX) {
    if (!shadow) return;
    Rt(shadow).SetSizeDelta(Vector2(pageWidth, shadowHeight));
    Rt(shadow).SetPivot(Vector2(pivotX, pivotY));
  };
  shape(Shadow, 1);
  shape(LeftPageShadow, 1);
  shape(ShadowLTR, 0);
  shape(RightPageShadow, 0);
}

// Derives the spine ends, the outer bottom corners and the two reach limits from the panel's size.
// An 800 x 600 panel gives radius1 = 400, the page width, and radius2 of about 721, the page
// diagonal. They are not refreshed elsewhere here, so a resized panel needs another call.
void Quiremo::CalcCurlCriticalPoints() {
  const float w = BookPanel->rect().width, h = BookPanel->rect().height;
  sb = Vector3(0, -h / 2, 0);
  ebr = Vector3(w / 2, -h / 2, 0);
  ebl = Vector3(-w / 2, -h / 2, 0);
  st = Vector3(0, h / 2, 0);
  radius1 = Distance2D(sb, ebr);
  const float pageWidth = w / 2.0f;
  radius2 = std::sqrt(pageWidth * pageWidth + h * h);
}

Vector3 Quiremo::transformPoint(const Vector3& global) const {
  Vector3 local = BookPanel->transform().InverseTransformPoint(global);
  local.z = 0;
  return local;
}

// Maps a screen position to the panel's space according to the outermost canvas. A camera canvas
// takes the point on the ray at its plane distance; an overlay canvas, or none, uses the position
// as it is. In world space the argument serves only when there is no main camera: otherwise the
// pointer is read again and its ray is cast onto the book.
Vector3 Quiremo::transformPointMousePosition(const Vector3& screen) const {
  engine::Canvas* root = canvas ? &canvas->rootCanvas() : nullptr;
  const engine::RenderMode mode = root ? root->renderMode() : engine::RenderMode::ScreenSpaceOverlay;
  if (mode == engine::RenderMode::ScreenSpaceCamera && root->worldCamera()) {
    const engine::ICanvasCamera* cam = root->worldCamera();
    const engine::Ray ray = cam->ScreenPointToRay(Vector2(screen.x, screen.y));
    return transformPoint(ray.GetPoint(root->planeDistance()));
  }
  if (mode == engine::RenderMode::WorldSpace) {
    const engine::Camera* cam = engine::Camera::main();
    if (!cam) return transformPoint(screen);
    const Vector3 pointer = engine::Input::mousePosition();
    const engine::Ray ray = cam->ScreenPointToRay(Vector2(pointer.x, pointer.y));
    const engine::Plane plane(WorldOf(ebr), WorldOf(ebl), WorldOf(st));
    float enter = 0;
    // A ray that misses the book's plane falls back to the ray's own start.
    if (!plane.Raycast(ray, enter)) return transformPoint(ray.GetPoint(0));
    return transformPoint(ray.GetPoint(enter));
  }
  return transformPoint(screen);
}

void Quiremo::SetCurrentPaper(int value) {
  if (value == currentPaper) return;
  // The upper bound is one past the last paper, the state with that paper turned too. With papers
  // 0 to 4 allowed, 9 becomes 5 and -1 becomes 0.
  currentPaper = std::clamp(value, StartFlippingPaper, EndFlippingPaper + 1);
  UpdatePages();
}

void Quiremo::UpdatePages() {
  if (!BookPanel) return;
  Transform& panel = BookPanel->transform();
  const int count = static_cast<int>(Pages.size());
  // In a drag, paper currentPaper - 1 is the one turning, so the page lying on the left belongs to
  // the paper before it. Turning forward from 2 raises currentPaper to 3: paper 2 turns, with the
  // back of 1 and the front of 3 beneath. Turning back from 2 leaves it at 2: paper 1 turns,
  // between the back of 0 and the front of 2.
  const int prev = pageDragging ? currentPaper - 2 : currentPaper - 1;
  // Start from all pages hidden and under the panel, since a turn moves its two images under the
  // clipping plane.
  for (Paper& paper : Pages) {
    BookUtility::HidePage(paper.Front->transform());
    paper.Front->transform().SetParent(&panel, true);
    BookUtility::HidePage(paper.Back->transform());
    paper.Back->transform().SetParent(&panel, true);
  }
  // Pages below can be seen through transparent ones, so both whole stacks are shown. With 5
  // papers at rest on 2, the fronts of papers 4, 3 and 2 get sibling indices 2, 3 and 4, which
  // puts the current one last.
  if (hasTransparentPages) {
    for (int i = 0; i <= prev && i < count; ++i) {
      Transform& back = Pages[static_cast<std::size_t>(i)].Back->transform();
      BookUtility::ShowPage(back);
      back.SetParent(&panel, true);
      back.SetSiblingIndex(i);
      BookUtility::CopyTransform(LeftPageTransform->transform(), back);
    }
    for (int i = count - 1; i >= currentPaper && i >= 0; --i) {
      Transform& front = Pages[static_cast<std::size_t>(i)].Front->transform();
      BookUtility::ShowPage(front);
      front.SetSiblingIndex(prev + count - i);
      BookUtility::CopyTransform(RightPageTransform->transform(), front);
    }
  } else {
    if (prev >= 0 && prev < count) {
      Transform& back = Pages[static_cast<std::size_t>(prev)].Back->transform();
      BookUtility::ShowPage(back);
      BookUtility::CopyTransform(LeftPageTransform->transform(), back);
    }
    if (currentPaper >= 0 && currentPaper < count) {
      Transform& front = Pages[static_cast<std::size_t>(currentPaper)].Front->transform();
      BookUtility::ShowPage(front);
      front.SetSiblingIndex(prev - currentPaper + count);
      BookUtility::CopyTransform(RightPageTransform->transform(), front);
    }
  }
  // Each resting shadow rides on the page it falls on. Where a side has no page, as on the left of
  // an unopened book, it is hidden and parked under the panel.
  auto place = [&](engine::Image* shadow, engine::RectTransform* on) {
    if (!shadow) return;
    if (enableShadowEffect && on) {
      Show(shadow, true);
      Tf(shadow).SetParent(&on->transform(), true);
      Rt(shadow).SetAnchoredPosition(Vector2(0, 0));
      Tf(shadow).SetLocalRotation(Quaternion::identity);
    } else {
      Show(shadow, false);
      Tf(shadow).SetParent(&panel, true);
    }
  };
  place(LeftPageShadow, prev >= 0 && prev < count ? Pages[static_cast<std::size_t>(prev)].Back : nullptr);
  place(RightPageShadow,
        currentPaper >= 0 && currentPaper < count ? Pages[static_cast<std::size_t>(currentPaper)].Front : nullptr);
}

// Refuses a drag while the bookmark is anything but closed or a swipe is under way. A book without
// a reader has neither and may be dragged.
bool Quiremo::ReaderAllowsDrag() const {
  StoryBookManager* reader = StoryBookManager::Get();
  if (!reader) return true;
  if (reader->BookMark && reader->BookMark->State() != StoryBookBookmarkButton::BookmarkState::Closed) return false;
  return !reader->IsSwiping;
}

void Quiremo::OnMouseDragRightPage() {
  if (isDraggingPage || scriptedTurn || !ReaderAllowsDrag() || !interactable || tweening) return;
  if (StoryBookManager* reader = StoryBookManager::Get(); reader && reader->Audio)
    reader->Audio->PlayPageFlipStartClip();
  DragRightPageToPoint(transformPointMousePosition(engine::Input::mousePosition()));
  // pageDragging is tested after the call because a point to the right of the book makes the drag
  // release itself at once.
  if (currentPaper <= EndFlippingPaper && pageDragging) isDraggingPage = true;
}

void Quiremo::OnMouseDragLeftPage() {
  if (isDraggingPage || scriptedTurn || !ReaderAllowsDrag() || !interactable || tweening) return;
  if (StoryBookManager* reader = StoryBookManager::Get(); reader && reader->Audio)
    reader->Audio->PlayPageFlipStartClip();
  DragLeftPageToPoint(transformPointMousePosition(engine::Input::mousePosition()));
  if (currentPaper > StartFlippingPaper) isDraggingPage = true;
}

void Quiremo::OnMouseRelease() {
  // Lifting the pointer must not end a turn that PageFlipper is driving.
  if (interactable && !scriptedTurn) ReleasePage();
}

void Quiremo::DragRightPageToPoint(const Vector3& point) {
  if (currentPaper > EndFlippingPaper) return;
  if (currentPaper == EndFlippingPaper && currentPaper != 1)
    if (StoryBookManager* reader = StoryBookManager::Get()) reader->ShowContinuePage();
  pageDragging = true;
  mode = FlipMode::RightToLeft;
  f = point;
  Rt(ClippingPlane).SetPivot(Vector2(1, 0.35f));
  // Raised at the start, before UpdatePages, whose drag layout counts on it. Flip keeps the new
  // value and EndFallBack takes it back; a turn to the right works the other way round and lowers
  // it only in Flip.
  currentPaper += 1;
  UpdatePages();
  const Paper& paper = Pages[static_cast<std::size_t>(currentPaper - 1)];
  Left = paper.Front->gameObject().GetComponent<engine::Image>();
  BookUtility::ShowPage(Tf(Left));
  Rt(Left).SetPivot(Vector2(0, 0));
  Tf(Left).SetPosition(RightPageTransform->transform().position());
  Tf(Left).SetLocalRotation(Quaternion::identity);
  Right = paper.Back->gameObject().GetComponent<engine::Image>();
  BookUtility::ShowPage(Tf(Right));
  Tf(Right).SetPosition(RightPageTransform->transform().position());
  Tf(Right).SetLocalRotation(Quaternion::identity);
  if (enableShadowEffect) Show(Shadow, true);
  Show(ClippingPlane, true);
  UpdateBookRTLToPoint(f);
}

void Quiremo::DragLeftPageToPoint(const Vector3& point) {
  if (currentPaper <= StartFlippingPaper) return;
  pageDragging = true;
  mode = FlipMode::LeftToRight;
  f = point;
  UpdatePages();
  Rt(ClippingPlane).SetPivot(Vector2(0, 0.35f));
  const Paper& paper = Pages[static_cast<std::size_t>(currentPaper - 1)];
  Right = paper.Back->gameObject().GetComponent<engine::Image>();
  BookUtility::ShowPage(Tf(Right));
  Tf(Right).SetPosition(LeftPageTransform->transform().position());
  Tf(Right).SetLocalRotation(Quaternion::identity);
  Tf(Right).SetAsFirstSibling();
  Left = paper.Front->gameObject().GetComponent<engine::Image>();
  BookUtility::ShowPage(Tf(Left));
  Left->gameObject().SetActive(true);
  // The flap is placed by its pivot, so the pivot must be the corner that follows the pointer:
  // here the front's lower right one. Flip puts it back to the lower left.
  Rt(Left).SetPivot(Vector2(1, 0));
  Tf(Left).SetPosition(LeftPageTransform->transform().position());
  Tf(Left).SetLocalRotation(Quaternion::identity);
  if (enableShadowEffect) Show(ShadowLTR, true);
  Show(ClippingPlane, true);
  UpdateBookLTRToPoint(f);
}

// Keeps the corner where paper could reach: within radius1 of the spine's bottom, then within
// radius2 of its top. On an 800 x 600 panel (0, 200) is 500 from the bottom point and is pulled in
// to (0, 100), while (300, -500) passes the first limit but not the second and becomes about (253,
// -375). The results stay in f and c, which the release and its tween start from.
Vector3 Quiremo::Calc_C_Position(const Vector3& followLocation) {
  f = followLocation;
  const float a1 = std::atan2(f.y - sb.y, f.x - sb.x);
  const Vector3 r1(radius1 * std::cos(a1), radius1 * std::sin(a1), 0);
  const Vector3 candidate = sb + r1;
  c = Distance2D(f, sb) < radius1 ? f : candidate;
  const float a2 = std::atan2(c.y - st.y, c.x - st.x);
  if (Distance2D(c, st) > radius2) c = st + Vector3(radius2 * std::cos(a2), radius2 * std::sin(a2), 0);
  return c;
}

// The foot of the fold may not cross the spine, where the paper is bound. With the corner at 400
// and the spine at 0, a foot at -50 is moved to 0.
float Quiremo::normalizeT1X(float t1, const Vector3& corner, const Vector3& sbPos) {
  if (t1 > sbPos.x && sbPos.x > corner.x) return sbPos.x;
  if (t1 < sbPos.x && sbPos.x < corner.x) return sbPos.x;
  return t1;
}

// The fold is the perpendicular bisector between the page's resting corner and its lifted one; t1
// is where it meets the bottom edge. For corner (400, -300) lifted to (0, -100), t0 is (200, -200)
// and t1x is 200 - 100 * 100 / 200 = 150, equally far (250) from both corners. The returned angle,
// from t0 to t1, is about -116.6 degrees.
float Quiremo::Calc_T0_T1_Angle(const Vector3& cPos, const Vector3& bookCorner, Vector3& t1) {
  const Vector3 t0 = (cPos + bookCorner) / 2.0f;
  const float a = std::atan2(bookCorner.y - t0.y, bookCorner.x - t0.x);
  float t1x = t0.x - (bookCorner.y - t0.y) * std::tan(a);
  t1x = normalizeT1X(t1x, bookCorner, sb);
  t1 = Vector3(t1x, sb.y, 0);
  return std::atan2(t1.y - t0.y, t1.x - t0.x) * engine::Mathf::Rad2Deg;
}

void Quiremo::UpdateBookRTLToPoint(const Vector3& followLocation) {
  mode = FlipMode::RightToLeft;
  f = followLocation;
  // Dragging back past the edge the page came from ends the drag. A tween feeds its points through
  // this method as well and is exempt.
  if (f.x > ebr.x && !tweening) {
    ReleasePage();
    isPageReleasing = true;
    return;
  }
  Transform& plane = Tf(ClippingPlane);
  Transform& panel = BookPanel->transform();
  if (enableShadowEffect) {
    Tf(Shadow).SetParent(&plane, true);
    Tf(Shadow).SetLocalPosition(Vector3::zero);
    Tf(Shadow).SetLocalRotation(Quaternion::identity);
    Tf(ShadowLTR).SetParent(&Tf(Left), true);
    Rt(ShadowLTR).SetAnchoredPosition(Vector2(0, 0));
    Tf(ShadowLTR).SetLocalRotation(Quaternion::identity);
    Show(ShadowLTR, true);
  }
  Tf(Right).SetParent(&plane, true);
  // Left is taken off the clipping plane before the plane moves and put back at the end; as its
  // child throughout, the flat page would swing along with it.
  Tf(Left).SetParent(&panel, true);

  c = Calc_C_Position(f);
  Vector3 t1;
  float T = Calc_T0_T1_Angle(c, ebr, t1);
  // A line keeps its direction when turned by 180 degrees, so the angle is brought to one side of
  // upright. -116.6 stays as it is, while a corner pulled below the bottom edge, giving 104,
  // becomes -76; the plane then passes smoothly through upright instead of jumping.
  if (T >= -90) T -= 180;

  Rt(ClippingPlane).SetPivot(Vector2(1, 0.35f));
  plane.SetLocalRotation(AboutViewAxis(T + 90));
  plane.SetPosition(WorldOf(t1));
  if (RightPageShadow) {
    Tf(RightPageShadow).SetLocalRotation(AboutViewAxis(T + 90));
    Tf(RightPageShadow).SetPosition(WorldOf(t1));
  }
  Tf(Right).SetPosition(WorldOf(c));
  // The flap's lower edge runs from c to t1. With c at (0, -100) and t1 at (150, -300) that is
  // -53.1 degrees; the parent plane is already turned by -26.6, so the local rotation is the
  // remaining -26.6.
  const float flapAngle = std::atan2(t1.y - c.y, t1.x - c.x) * engine::Mathf::Rad2Deg;
  Tf(Right).SetLocalRotation(AboutViewAxis(flapAngle - (T + 90)));

  Tf(Left).SetParent(&plane, true);
  Tf(Left).SetAsFirstSibling();
  if (enableShadowEffect) Tf(Shadow).SetParent(&Tf(Right), true);
}

void Quiremo::UpdateBookLTRToPoint(const Vector3& followLocation) {
  mode = FlipMode::LeftToRight;
  f = followLocation;
  if (f.x < ebl.x && !tweening) {
    ReleasePage();
    isPageReleasing = true;
    return;
  }
  Transform& plane = Tf(ClippingPlane);
  Transform& panel = BookPanel->transform();
  if (enableShadowEffect) {
    Tf(ShadowLTR).SetParent(&plane, true);
    Tf(ShadowLTR).SetLocalPosition(Vector3::zero);
    Tf(ShadowLTR).SetLocalRotation(Quaternion::identity);
    Tf(Shadow).SetParent(&Tf(Right), true);
    Rt(Shadow).SetAnchoredPosition(Vector2(0, 0));
    Tf(Shadow).SetLocalRotation(Quaternion::identity);
    Show(Shadow, true);
  }
  Tf(Left).SetParent(&plane, true);
  Tf(Right).SetParent(&panel, true);

  c = Calc_C_Position(f);
  Vector3 t1;
  float T = Calc_T0_T1_Angle(c, ebl, t1);
  // Mirror of the other direction: a corner lifted from (-400, -300) to (0, -100) gives -63.4,
  // which becomes 116.6 and turns the plane by 26.6.
  if (T < 0) T += 180;

  plane.SetLocalRotation(AboutViewAxis(T - 90));
  plane.SetPosition(WorldOf(t1));
  if (LeftPageShadow) {
    Tf(LeftPageShadow).SetLocalRotation(AboutViewAxis(T - 90));
    Tf(LeftPageShadow).SetPosition(WorldOf(t1));
  }
  Tf(Left).SetPosition(WorldOf(c));
  // This flap hangs from its lower right corner, so its edge runs left from the pivot and the
  // direction from c to t1 has to be turned by 180.
  const float flapAngle = std::atan2(t1.y - c.y, t1.x - c.x) * engine::Mathf::Rad2Deg;
  Tf(Left).SetLocalRotation(AboutViewAxis(flapAngle - 180 - (T - 90)));

  Tf(Right).SetParent(&plane, true);
  Tf(Right).SetAsFirstSibling();
  if (enableShadowEffect) Tf(ShadowLTR).SetParent(&Tf(Left), true);
}

void Quiremo::FollowPointer(const Vector3& pointer, float dt) {
  if (StoryBookManager* reader = StoryBookManager::Get(); reader && reader->IsSwiping) return;
  if (!pageDragging || !interactable) return;
  // The corner covers only a share of the remaining way each frame, so it trails the pointer. The
  // cap at 1 keeps a long frame from overshooting.
  f = Vector3::Lerp(f, pointer, std::min(dt * cFollowSpeed, 1.0f));
  if (mode == FlipMode::RightToLeft) UpdateBookRTLToPoint(f);
  else UpdateBookLTRToPoint(f);
}

void Quiremo::Update() {
  if (!pageDragging || !interactable || !BookPanel || scriptedTurn) return;
  engine::Engine* e = engine::Engine::Current();
  FollowPointer(transformPointMousePosition(engine::Input::mousePosition()), e ? e->time().deltaTime : 0.0f);
}

// Lets the page go towards the bottom corner nearest to c, the constrained corner rather than the
// raw pointer. In a right-to-left turn, c at (100, -200) on an 800 x 600 panel is about 316 from
// the right corner and 510 from the left, so the page falls back; equal distances complete the
// turn. A second release does nothing, as pageDragging is already down.
void Quiremo::ReleasePage() {
  if (!pageDragging) return;
  pageDragging = false;
  const float dL = Distance2D(c, ebl);
  const float dR = Distance2D(c, ebr);
  if ((mode == FlipMode::RightToLeft && dR < dL) || (mode == FlipMode::LeftToRight && dR > dL)) TweenBack();
  else TweenForward();
}

void Quiremo::TweenUpdate(const Vector3& follow) {
  if (mode == FlipMode::RightToLeft) UpdateBookRTLToPoint(follow);
  else UpdateBookLTRToPoint(follow);
}

void Quiremo::TweenForward() {
  // Blocks new pointer drags until the tween's completion has settled the pages with Flip.
  tweening = true;
  const Vector3 target = (mode == FlipMode::RightToLeft ? ebl : ebr) * cReleaseTargetScale;
  Tween::ValueTo(
      gameObject(), f, target, cReleaseSeconds, [this](const Vector3& p) { TweenUpdate(p); },
      [this] {
        Flip();
        tweening = false;
      });
}

void Quiremo::TweenBack() {
  tweening = true;
  const Vector3 target = (mode == FlipMode::RightToLeft ? ebr : ebl) * cReleaseTargetScale;
  Tween::ValueTo(
      gameObject(), f, target, cReleaseSeconds, [this](const Vector3& p) { TweenUpdate(p); },
      [this] { EndFallBack(); });
  if (StoryBookManager* reader = StoryBookManager::Get()) reader->HideContinueText();
  // The reader's swipe is over as soon as the fall back begins, but tweening still refuses pointer
  // drags until EndFallBack.
  isDraggingPage = false;
  if (StoryBookManager* reader = StoryBookManager::Get()) reader->IsSwiping = false;
}

void Quiremo::EndFallBack() {
  Transform& panel = BookPanel->transform();
  // Undoes the early count of a right-to-left drag: 3 goes back to 2. A left-to-right drag has
  // changed nothing yet.
  if (mode == FlipMode::RightToLeft) currentPaper -= 1;
  Tf(Right).SetParent(&panel, true);
  Tf(Left).SetParent(&panel, true);
  tweening = false;
  Show(Shadow, false);
  Show(ShadowLTR, false);
  UpdatePages();
}

// Commits the turn, after the forward tween or directly from PageFlipper. pageDragging has to fall
// before UpdatePages, which would otherwise lay the pages out as if one were still in the air.
void Quiremo::Flip() {
  pageDragging = false;
  if (mode == FlipMode::LeftToRight) currentPaper -= 1;
  StoryBookManager* reader = StoryBookManager::Get();
  // Turning the last paper leaves currentPaper at EndFlippingPaper + 1, so the continue text stays
  // up in that case.
  if (reader && currentPaper <= EndFlippingPaper) reader->HideContinueText();
  Transform& panel = BookPanel->transform();
  Tf(Left).SetParent(&panel, true);
  Rt(Left).SetPivot(Vector2(0, 0));
  Tf(Right).SetParent(&panel, true);
  UpdatePages();
  Show(Shadow, false);
  Show(ShadowLTR, false);
  Show(ClippingPlane, false);
  // Listeners run with the pages already settled, but before the drag and swipe flags are cleared.
  OnFlip.Invoke();
  isDraggingPage = false;
  if (reader) reader->IsSwiping = false;
}

}  // namespace OmrikVault
