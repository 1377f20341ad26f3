#pragma once
// A horizontal scroll view of pages that snaps to one page at a time. It sits beside a ScrollRect
// (on the same object) whose content holds the pages as children; every page is made as wide as
// the view and laid side by side. A drag moves the content freely; when it ends the view glides
// to the page the drag was heading for (one page on when the drag went further than the swipe
// threshold, else the nearest). GoToScreen glides to a page; pages can be added and removed.
//
// The optional pagination object holds one toggle per page (its children, in order); the toggle
// of the current page is switched on without notifying, and a PaginationManager there turns
// toggle taps into page changes.
#include "engine/core/Object.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class HorizontalScrollSnap : public Component, public IBeginDragHandler, public IEndDragHandler {
 public:
  UIEvent<int> OnSelectionPageChangedEvent;  // the target page changed
  UIEvent<> OnSelectionChangeStartEvent;     // a glide began
  UIEvent<int> OnSelectionChangeEndEvent;    // a glide reached its page

  void Awake() override;
  void Start() override;
  void Update() override;

  int StartingScreen = 0;
  // Speed of the glide: the share of the remaining distance covered per second, times 1/60.
  float TransitionSpeed = 7.5f;
  // Share of a page a drag must cover to turn the page.
  float SwipeThreshold = 0.15f;

  GameObject* Pagination() const { return pagination_.Get(); }
  void SetPagination(GameObject* p);

  int CurrentPage() const;
  // The page being glided to (the current one when still).
  int TargetPage() const { return target_; }
  int ChildCount() const;
  GameObject* GetChild(int index) const;
  bool IsMoving() const { return lerping_; }

  // Glides to the page (clamped to the pages there are).
  void GoToScreen(int page);
  // Jumps there without gliding.
  void SetScreenImmediate(int page);
  // Glides to the page that is that child of the content; nothing for another object.
  void GoToChild(const GameObject* page);
  void NextScreen() { GoToScreen(target_ + 1); }
  void PreviousScreen() { GoToScreen(target_ - 1); }

  // Appends a page as the last child of the content.
  void AddChild(GameObject* page);
  // Takes the page at that index out of the content (it becomes a root of its scene); null and
  // no change when there is no such page.
  GameObject* RemoveChild(int index);
  // Lays the pages out again (after the view's size changed, say).
  void DistributePages();

  void OnBeginDrag(PointerEventData& eventData) override;
  void OnEndDrag(PointerEventData& eventData) override;

 private:
  ScrollRect* scroll() const { return GetComponent<ScrollRect>(); }
  float PageWidth() const;
  float PositionOf(int page) const { return -PageWidth() * static_cast<float>(page); }
  void SetTarget(int page);
  void UpdatePagination();

  Handle<GameObject> pagination_;
  int target_ = 0;
  bool lerping_ = false;
  bool started_ = false;
  float dragStartX_ = 0;
  int dragStartPage_ = 0;
  float laidOutWidth_ = -1;
  int laidOutCount_ = -1;
};

}  // namespace engine
