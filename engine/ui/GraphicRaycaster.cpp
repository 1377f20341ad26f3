/*
 * Finds the graphics of one canvas under a pointer. Enabled raycasters sit in a shared list, which
 * the event system goes through, calling Raycast on each. Raycast walks the canvas's hierarchy
 * with its own stack instead of recursion, and each entry carries what its parent passes down:
 * world matrix, size, raycast permission, sorting order and mask clipping. Hits are appended in
 * walk order and left for the caller to sort.
 */
#include "engine/ui/GraphicRaycaster.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/core/Screen.h"

namespace engine {

namespace {
// Holds plain pointers, so a raycaster must leave the list before it dies; the destructor sees to
// that even without an OnDisable.
std::vector<BaseRaycaster*>& Registry() {
  static std::vector<BaseRaycaster*> list;
  return list;
}
}  // namespace

BaseRaycaster::~BaseRaycaster() { Unregister(); }

void BaseRaycaster::OnEnable() {
  auto& list = Registry();
  // Keeps one entry per raycaster; a duplicate would report its hits twice.
  if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
}

void BaseRaycaster::OnDisable() { Unregister(); }

void BaseRaycaster::Unregister() {
  auto& list = Registry();
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

const std::vector<BaseRaycaster*>& BaseRaycaster::All() { return Registry(); }

void GraphicRaycaster::Awake() {
  // Scratch storage kept between raycasts, so a walk allocates only when it outgrows it.
  stack_.reserve(64);
  oriented_.reserve(8);
}

const ICanvasCamera* GraphicRaycaster::eventCamera() const {
  Canvas* canvas = GetComponent<Canvas>();
  return canvas ? canvas->EventCamera() : nullptr;
}

namespace {

Matrix4x4 LocalMatrix(const Transform& t) { return Matrix4x4::TRS(t.localPosition(), t.localRotation(), t.localScale()); }

Matrix4x4 WorldMatrix(const Transform* t) {
  Matrix4x4 m = Matrix4x4::identity;
  // Each parent multiplies from the left, so a point goes through the innermost transform first.
  for (; t; t = t->parent()) m = LocalMatrix(*t) * m;
  return m;
}

// Whether p lies in the parallelogram origin + u e1 + v e2 (u, v in 0..1), edges included.
bool InParallelogram(Vector2 p, Vector2 origin, Vector2 e1, Vector2 e2) {
  // Solves p = origin + u e1 + v e2 with cross products. With origin (10, 10), e1 (100, 0), e2 (0,
  // 50) and p (60, 35), det is 5000 and u and v are both 0.5, so p is inside.
  float det = e1.x * e2.y - e1.y * e2.x;
  // A rectangle squashed to a line or point has no area to hit, and dividing by its det would be
  // meaningless.
  if (Mathf::Abs(det) < 1e-12f) return false;
  Vector2 d = p - origin;
  float u = (d.x * e2.y - d.y * e2.x) / det;
  float v = (e1.x * d.y - e1.y * d.x) / det;
  constexpr float kEdge = 1e-5f;
  return u >= -kEdge && u <= 1 + kEdge && v >= -kEdge && v <= 1 + kEdge;
}

}  // namespace

void GraphicRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
  Canvas* canvas = GetComponent<Canvas>();
  if (!canvas || !canvas->isActiveAndEnabled()) return;
  canvas->rootCanvas().UpdateRootRect();
  const ICanvasCamera* camera = canvas->EventCamera();
  const Vector2 point = eventData.position;
  // Overlays cover the screen; off-screen points hit nothing.
  if (!camera && (point.x < 0 || point.y < 0 || point.x > static_cast<float>(Screen::width()) ||
                  point.y > static_cast<float>(Screen::height())))
    return;

  // Counts graphics in walk order, parents before children and earlier siblings before later ones,
  // so a higher depth lies on top.
  int depth = 0;
  stack_.clear();
  oriented_.clear();
  {
    RectTransform* parentRt = RectTransform::Of(transform().parent());
    stack_.push_back({&transform(), WorldMatrix(transform().parent()), parentRt ? parentRt->rect().size() : Vector2::zero,
                      CanvasGroup::AllowsRaycasts(gameObject()), canvas->sortingOrder(), ScreenBox{}, -1});
  }
  const Vector3 cameraForward = camera ? camera->CameraRotation() * Vector3(0, 0, 1) : Vector3(0, 0, 1);
  while (!stack_.empty()) {
    // Copied out, because the entry is popped at once and pushing children may move the storage.
    WalkEntry e = stack_.back();
    stack_.pop_back();
    GameObject& go = e.node->gameObject();
    // Skipping here drops the whole subtree, as children are pushed only at the end of the loop.
    if (!go.activeInHierarchy() || go.IsDestroyed()) continue;

    RectTransform* rt = RectTransform::Of(go);
    Graphic* graphic = nullptr;
    bool allowed = e.raycastsAllowed;
    int order = e.sortingOrder;
    bool masks = false;
    if (rt) {
      // Objects of a canvas carry rectangles; their roles are cached, so no casts per walk.
      const RectTransform::Roles& roles = rt->roles();
      graphic = roles.graphic;
      masks = (roles.rectMask && roles.rectMask->enabled()) || (roles.mask && roles.mask->enabled());
      if (e.node != &transform()) {  // the canvas's own group and order were taken above
        if (CanvasGroup* group = roles.canvasGroup; group && group->enabled()) {
          // A group that ignores its parents can allow raycasts again below a blocked one;
          // otherwise a single blocking ancestor is enough to forbid them.
          if (group->ignoreParentGroups()) allowed = group->blocksRaycasts();
          else allowed = allowed && group->blocksRaycasts();
        }
        if (Canvas* nested = roles.canvas; nested && nested->enabled()) {
          // Leaves out the nested canvas with everything under it, which would otherwise be
          // reported by both raycasters.
          if (roles.raycaster && roles.raycaster->isActiveAndEnabled()) continue;  // its own raycaster hits it
          order = nested->sortingOrder();
        }
      }
    }

    const Matrix4x4 world = e.parentWorld * LocalMatrix(*e.node);
    const Rect rect = rt ? rt->RectInParentOfSize(e.parentSize) : Rect();
    // A mask clips its own picture and everything below it to its rectangle on the screen, as
    // the renderer clips them: the box around it, and its own edges when it is turned.
    ScreenBox clip = e.clip;
    int oriented = e.oriented;
    if (masks) {
      const Vector3 corners[4] = {Vector3(rect.xMin(), rect.yMin(), 0), Vector3(rect.xMax(), rect.yMin(), 0),
                                  Vector3(rect.xMax(), rect.yMax(), 0), Vector3(rect.xMin(), rect.yMax(), 0)};
      ScreenBox box{1e30f, 1e30f, -1e30f, -1e30f};
      Vector2 screen[4];
      for (int i = 0; i < 4; ++i) {
        const Vector3 w = world.MultiplyPoint3x4(corners[i]);
        const Vector2 s = camera ? camera->WorldToScreenPoint(w) : Vector2(w.x, w.y);
        screen[i] = s;
        box.x0 = std::min(box.x0, s.x);
        box.y0 = std::min(box.y0, s.y);
        box.x1 = std::max(box.x1, s.x);
        box.y1 = std::max(box.y1, s.y);
      }
      // Nested masks narrow each other: x from 0 to 100 inside a mask from 60 to 150 leaves 60 to
      // 100.
      clip = {std::max(clip.x0, box.x0), std::max(clip.y0, box.y0), std::min(clip.x1, box.x1), std::min(clip.y1, box.y1)};
      // The box around a turned mask includes corners outside the mask, so its real edges are kept
      // as well.
      if (OrientedClip::Turned(screen[1] - screen[0], screen[3] - screen[0])) {
        // Extends a copy of the parent's region, since siblings of this mask still refer to the
        // original by index.
        OrientedClip region = e.oriented >= 0 ? oriented_[static_cast<std::size_t>(e.oriented)] : OrientedClip{};
        region.AddQuad(screen);
        oriented_.push_back(region);
        oriented = static_cast<int>(oriented_.size()) - 1;
      }
    }
    const bool insideMasks =
        clip.Contains(point) && (oriented < 0 || oriented_[static_cast<std::size_t>(oriented)].Contains(point));

    if (graphic) {
      // Counted even when the graphic cannot be hit, so switching raycastTarget does not shift the
      // depths of the others.
      int myDepth = depth++;
      if (allowed && rt && graphic->raycastTarget() && graphic->isActiveAndEnabled() && !graphic->IsDestroyed()) {
        bool facing = true;
        // An unrotated graphic seen by an unrotated camera gives 1 and passes; turned half round
        // its vertical axis it gives -1 and is skipped.
        if (ignoreReversed_) facing = Vector3::Dot(world.MultiplyVector(Vector3(0, 0, 1)), cameraForward) > 0;
        bool inside = false;
        if (facing && insideMasks) {
          // Without a camera, world x and y serve as screen pixels, so the corners are compared
          // with the point directly.
          if (!camera) {
            Vector3 o = world.MultiplyPoint3x4(Vector3(rect.xMin(), rect.yMin(), 0));
            Vector3 right = world.MultiplyPoint3x4(Vector3(rect.xMax(), rect.yMin(), 0));
            Vector3 up = world.MultiplyPoint3x4(Vector3(rect.xMin(), rect.yMax(), 0));
            inside = InParallelogram(point, Vector2(o.x, o.y), Vector2(right.x - o.x, right.y - o.y),
                                     Vector2(up.x - o.x, up.y - o.y));
            inside = inside && graphic->IsRaycastLocationValid(point, camera);
          } else {
            inside = graphic->Raycast(point, camera);
          }
        }
        if (inside) {
          RaycastResult r;
          r.gameObject = &go;
          r.module = this;
          r.eventCamera = camera;
          r.sortingOrder = order;
          r.depth = myDepth;
          r.index = static_cast<int>(results.size());
          r.screenPosition = point;
          if (!camera) {
            r.worldPosition = Vector3(point.x, point.y, world.MultiplyPoint3x4(Vector3::zero).z);
          } else {
            Vector3 w;
            if (RectTransformUtility::ScreenPointToWorldPointInRectangle(*rt, point, camera, w)) {
              r.worldPosition = w;
              r.distance = Vector3::Distance(camera->CameraPosition(), w);
            }
          }
          results.push_back(r);
        }
      }
    }
    const auto& kids = e.node->children();
    // Pushed in reverse so that the first child is popped first, which the depth count relies on.
    for (auto it = kids.rbegin(); it != kids.rend(); ++it)
      stack_.push_back({*it, world, rect.size(), allowed, order, clip, oriented});
  }
}

}  // namespace engine
