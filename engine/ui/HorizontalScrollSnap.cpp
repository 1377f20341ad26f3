/*
 * Snapping holds the content's x at minus the page width times target_, the page index that
 * layout, glide and toggles share. GoToScreen sets target_ and lerping_, and Update then moves the
 * content until it arrives. A drag clears lerping_, and its end starts a new glide. The
 * PaginationManager methods at the end pass a switched-on toggle to GoToScreen, while the view
 * marks toggles without notifying, so the two do not call each other in a circle.
 */
#include "engine/ui/HorizontalScrollSnap.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/ui/PaginationManager.h"
#include "engine/ui/Toggle.h"

namespace engine {

void HorizontalScrollSnap::Awake() {
  if (ScrollRect* s = scroll()) {
    s->SetHorizontal(true);
    s->SetVertical(false);
    // With inertia on, the ScrollRect would keep the content rolling after a drag and work against
    // the glide in Update.
    s->SetInertia(false);
  }
}

void HorizontalScrollSnap::Start() {
  started_ = true;
  DistributePages();
  SetScreenImmediate(StartingScreen);
}

void HorizontalScrollSnap::SetPagination(GameObject* p) {
  pagination_ = p;
  UpdatePagination();
}

float HorizontalScrollSnap::PageWidth() const {
  ScrollRect* s = scroll();
  RectTransform* view = s ? s->viewRect() : nullptr;
  return view ? view->rect().width : 0.0f;
}

int HorizontalScrollSnap::ChildCount() const {
  ScrollRect* s = scroll();
  RectTransform* c = s ? s->content() : nullptr;
  return c ? c->transform().childCount() : 0;
}

GameObject* HorizontalScrollSnap::GetChild(int index) const {
  ScrollRect* s = scroll();
  RectTransform* c = s ? s->content() : nullptr;
  if (!c || index < 0 || index >= c->transform().childCount()) return nullptr;
  return &c->transform().GetChild(index)->gameObject();
}

int HorizontalScrollSnap::CurrentPage() const {
  ScrollRect* s = scroll();
  RectTransform* c = s ? s->content() : nullptr;
  float w = PageWidth();
  int n = ChildCount();
  if (!c || w <= 0 || n == 0) return 0;
  // Content moves left as pages advance, hence the minus sign: with 400-wide pages, x = -620 gives
  // 1.55 and so page 2. The clamp covers content pulled past either end.
  int page = static_cast<int>(Mathf::Round(-c->anchoredPosition().x / w));
  return std::clamp(page, 0, n - 1);
}

void HorizontalScrollSnap::DistributePages() {
  ScrollRect* s = scroll();
  RectTransform* content = s ? s->content() : nullptr;
  if (!content) return;
  const float w = PageWidth();
  const int n = ChildCount();
  content->SetAnchors(Vector2(0, 0), Vector2(0, 1));
  content->SetPivot(Vector2(0, 0.5f));
  content->SetSizeDelta(Vector2(w * static_cast<float>(n), 0));
  for (int i = 0; i < n; ++i) {
    RectTransform& page = RectTransform::Ensure(content->transform().GetChild(i)->gameObject());
    page.SetAnchors(Vector2(0, 0), Vector2(0, 1));
    page.SetPivot(Vector2(0.5f, 0.5f));
    page.SetSizeDelta(Vector2(w, 0));
    // The pivot is the page's centre: at width 400, page 2 is centred on 1000 and spans 800 to
    // 1200.
    page.SetAnchoredPosition(Vector2(w * (static_cast<float>(i) + 0.5f), 0));
  }
  laidOutWidth_ = w;
  laidOutCount_ = n;
  if (target_ >= n) target_ = std::max(0, n - 1);
  // A glide under way is left alone, since Update recomputes its goal from the new width;
  // otherwise the content moves at once to keep the target page in place.
  if (!lerping_) {
    Vector2 p = content->anchoredPosition();
    content->SetAnchoredPosition(Vector2(PositionOf(target_), p.y));
  }
}

void HorizontalScrollSnap::SetTarget(int page) {
  int n = ChildCount();
  // std::clamp with an upper bound of -1 would be undefined, so an empty row gets page 0.
  page = n == 0 ? 0 : std::clamp(page, 0, n - 1);
  bool changed = page != target_;
  target_ = page;
  UpdatePagination();
  if (changed) OnSelectionPageChangedEvent.Invoke(target_);
}

void HorizontalScrollSnap::GoToScreen(int page) {
  SetTarget(page);
  ScrollRect* s = scroll();
  if (s) s->StopMovement();
  // A new target during a glide redirects it without a second start event.
  if (!lerping_) OnSelectionChangeStartEvent.Invoke();
  lerping_ = true;
}

void HorizontalScrollSnap::GoToChild(const GameObject* page) {
  for (int i = 0; i < ChildCount(); ++i)
    if (GetChild(i) == page) {
      GoToScreen(i);
      return;
    }
}

void HorizontalScrollSnap::SetScreenImmediate(int page) {
  SetTarget(page);
  lerping_ = false;
  ScrollRect* s = scroll();
  if (RectTransform* c = s ? s->content() : nullptr) {
    s->StopMovement();
    Vector2 p = c->anchoredPosition();
    s->SetContentAnchoredPosition(Vector2(PositionOf(target_), p.y));
  }
}

void HorizontalScrollSnap::AddChild(GameObject* page) {
  ScrollRect* s = scroll();
  RectTransform* content = s ? s->content() : nullptr;
  if (!page || !content) return;
  page->transform().SetParent(&content->transform(), false);
  RectTransform::Ensure(*page);
  DistributePages();
}

// target_ is an index, not a page: with four pages and target 2, removing page 0 leaves target 2,
// now the former page 3. A running glide is cut short without its end event.
GameObject* HorizontalScrollSnap::RemoveChild(int index) {
  GameObject* page = GetChild(index);
  if (!page) return nullptr;
  page->transform().SetParent(nullptr, false);
  DistributePages();
  SetScreenImmediate(std::min(target_, std::max(0, ChildCount() - 1)));
  return page;
}

void HorizontalScrollSnap::Update() {
  ScrollRect* s = scroll();
  RectTransform* content = s ? s->content() : nullptr;
  if (!content) return;
  if (PageWidth() != laidOutWidth_ || ChildCount() != laidOutCount_) DistributePages();
  if (!lerping_ || s->isDragging()) return;
  Engine* e = Engine::Current();
  // Unscaled time keeps pages turning while the game's time scale is 0.
  float dt = e ? e->time().unscaledDeltaTime : 0.0f;
  Vector2 p = content->anchoredPosition();
  float goal = PositionOf(target_);
  // A frame covers a share of what is left: at speed 7.5 and dt 1/60 the share is 0.125, so a goal
  // of -400 is approached as -50, then -93.75. Such steps never quite arrive, hence the jump to
  // the goal within 0.25.
  float x = Mathf::Lerp(p.x, goal, TransitionSpeed * dt);
  if (Mathf::Abs(goal - x) < 0.25f) {
    x = goal;
    lerping_ = false;
  }
  s->SetContentAnchoredPosition(Vector2(x, p.y));
  if (!lerping_) OnSelectionChangeEndEvent.Invoke(target_);
}

void HorizontalScrollSnap::OnBeginDrag(PointerEventData&) {
  ScrollRect* s = scroll();
  RectTransform* content = s ? s->content() : nullptr;
  if (!content) return;
  lerping_ = false;
  dragStartX_ = content->anchoredPosition().x;
  // Taken from the content's position, not target_, so a drag that interrupts a glide counts from
  // the page nearest at that moment.
  dragStartPage_ = CurrentPage();
}

void HorizontalScrollSnap::OnEndDrag(PointerEventData&) {
  ScrollRect* s = scroll();
  RectTransform* content = s ? s->content() : nullptr;
  if (!content) return;
  float moved = content->anchoredPosition().x - dragStartX_;
  float w = PageWidth();
  if (w > 0 && Mathf::Abs(moved) >= SwipeThreshold * w) {
    // Width 400 and threshold 0.15 make 60 the turning distance: -70 from page 1 goes to page 2,
    // and so does -900. GoToScreen clamps at the ends.
    GoToScreen(moved < 0 ? dragStartPage_ + 1 : dragStartPage_ - 1);
  } else {
    GoToScreen(CurrentPage());
  }
}

void HorizontalScrollSnap::UpdatePagination() {
  GameObject* p = pagination_.Get();
  if (!p) return;
  if (auto* manager = p->GetComponent<PaginationManager>()) {
    if (Toggle* t = manager->GetToggle(target_)) {
      t->SetIsOnWithoutNotify(true);
      manager->NotifyToggleOn(*t, false);
    }
    return;
  }
  const auto& kids = p->transform().children();
  for (int i = 0; i < static_cast<int>(kids.size()); ++i)
    if (auto* t = kids[i]->gameObject().GetComponent<Toggle>()) t->SetIsOnWithoutNotify(i == target_);
}

void PaginationManager::Start() {
  CollectToggles();
  HorizontalScrollSnap* s = snap_.Get();
  if (!s) {
    ToggleGroup::Start();
    return;
  }
  // The view's page decides which toggle is on; choosing one here must not move the view.
  if (!s->Pagination()) s->SetPagination(&gameObject());
  // The view may have refreshed its pagination before pages_ was filled and found no toggle, so
  // the current one is marked again here.
  if (Toggle* t = GetToggle(s->TargetPage())) {
    t->SetIsOnWithoutNotify(true);
    NotifyToggleOn(*t, false);
  }
}

void PaginationManager::CollectToggles() {
  std::vector<Toggle*> found;
  gameObject().GetComponentsInChildren(found, true);
  pages_.clear();
  for (std::size_t i = 0; i < found.size(); ++i) {
    Toggle* t = found[i];
    pages_.emplace_back(t);
    // The group doubles as a mark of toggles already wired, so a repeated call adds no second
    // listener.
    if (t->group() != this) {
      t->SetGroup(this);
      int index = static_cast<int>(i);
      Handle<PaginationManager> self(this);
      t->onValueChanged.AddListener([self, index](bool on) {
        if (PaginationManager* m = self.Get(); m && on) m->GoToScreen(index);
      });
    }
  }
}

Toggle* PaginationManager::GetToggle(int index) const {
  if (index < 0 || index >= static_cast<int>(pages_.size())) return nullptr;
  return pages_[index].Get();
}

void PaginationManager::GoToScreen(int index) {
  if (HorizontalScrollSnap* s = snap_.Get()) s->GoToScreen(index);
}

}  // namespace engine
