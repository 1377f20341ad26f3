#pragma once
// The page toggles of a snapping scroll view: every toggle below this object (inactive ones
// included, in hierarchy order) stands for the page of its index; tapping one goes to that page.
// The toggles form this group, so one is on at a time.
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/HorizontalScrollSnap.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

class Toggle;

class PaginationManager : public ToggleGroup {
 public:
  void Start() override;

  HorizontalScrollSnap* scrollSnap() const { return snap_.Get(); }
  void SetScrollSnap(HorizontalScrollSnap* s) { snap_ = s; }
  // Finds the toggles again (after pages were added).
  void CollectToggles();
  int PageCount() const { return static_cast<int>(pages_.size()); }
  Toggle* GetToggle(int index) const;
  void GoToScreen(int index);

 private:
  Handle<HorizontalScrollSnap> snap_;
  std::vector<Handle<Toggle>> pages_;
};

}  // namespace engine
