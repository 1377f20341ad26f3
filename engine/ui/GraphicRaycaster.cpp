#include "engine/ui/GraphicRaycaster.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Screen.h"

namespace engine {

namespace {
std::vector<BaseRaycaster*>& Registry() {
  static std::vector<BaseRaycaster*> list;
  return list;
}
}  // namespace

BaseRaycaster::~BaseRaycaster() { Unregister(); }

void BaseRaycaster::OnEnable() {
  auto& list = Registry();
  if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
}

void BaseRaycaster::OnDisable() { Unregister(); }

void BaseRaycaster::Unregister() {
  auto& list = Registry();
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

const std::vector<BaseRaycaster*>& BaseRaycaster::All() { return Registry(); }

void GraphicRaycaster::Awake() { stack_.reserve(64); }

const ICanvasCamera* GraphicRaycaster::eventCamera() const {
  Canvas* canvas = GetComponent<Canvas>();
  return canvas ? canvas->EventCamera() : nullptr;
}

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

  int depth = 0;
  stack_.clear();
  stack_.push_back({&transform(), CanvasGroup::AllowsRaycasts(gameObject()), canvas->sortingOrder()});
  while (!stack_.empty()) {
    WalkEntry e = stack_.back();
    stack_.pop_back();
    GameObject& go = e.node->gameObject();
    if (!go.activeInHierarchy() || go.IsDestroyed()) continue;

    Graphic* graphic = nullptr;
    bool allowed = e.raycastsAllowed;
    int order = e.sortingOrder;
    bool skip = false;
    for (auto& c : go.components()) {
      Component* comp = c.get();
      if (!graphic) graphic = dynamic_cast<Graphic*>(comp);
      if (e.node == &transform()) continue;  // the canvas's own settings were taken above
      if (auto* group = dynamic_cast<CanvasGroup*>(comp); group && group->enabled()) {
        if (group->ignoreParentGroups()) allowed = group->blocksRaycasts();
        else allowed = allowed && group->blocksRaycasts();
      } else if (auto* nested = dynamic_cast<Canvas*>(comp); nested && nested->enabled()) {
        if (auto* own = go.GetComponent<GraphicRaycaster>(); own && own->isActiveAndEnabled()) skip = true;
        order = nested->sortingOrder();
      }
    }
    if (skip) continue;

    if (graphic) {
      int myDepth = depth++;
      if (allowed && graphic->raycastTarget() && graphic->isActiveAndEnabled() && !graphic->IsDestroyed()) {
        const RectTransform* rt = go.GetComponent<RectTransform>();
        bool facing = true;
        if (ignoreReversed_ && rt) {
          Vector3 forward = rt->transform().rotation() * Vector3(0, 0, 1);
          facing = forward.z > 0;  // the screen looks along +z
          if (camera) facing = Vector3::Dot(forward, camera->CameraRotation() * Vector3(0, 0, 1)) > 0;
        }
        if (facing && graphic->Raycast(point, camera)) {
          RaycastResult r;
          r.gameObject = &go;
          r.module = this;
          r.eventCamera = camera;
          r.sortingOrder = order;
          r.depth = myDepth;
          r.index = static_cast<int>(results.size());
          r.screenPosition = point;
          Vector3 world;
          if (rt && RectTransformUtility::ScreenPointToWorldPointInRectangle(*rt, point, camera, world)) {
            r.worldPosition = world;
            if (camera) r.distance = Vector3::Distance(camera->CameraPosition(), world);
          }
          results.push_back(r);
        }
      }
    }
    const auto& kids = e.node->children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack_.push_back({*it, allowed, order});
  }
}

}  // namespace engine
