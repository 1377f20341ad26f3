/*
 * Limits a paged popup to its first few pages and restores the full set later. Initialise records
 * the pages and toggles found in the hierarchy; SetActiveTabs moves surplus pages from the used
 * list to the inactive one, and Reset rebuilds everything from the recorded list. The close button
 * resets before hiding, so the popup closes with its full set of pages.
 */
#include "frame/popups/FullscreenLayoutBlockPopup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "base/DebugUtils.h"

namespace OmrikVault {

engine::HorizontalScrollSnap* FullscreenLayoutBlockPopup::ScrollSnap() const {
  engine::PaginationManager* pagination = _PaginationManager.Get();
  return pagination ? pagination->scrollSnap() : nullptr;
}

void FullscreenLayoutBlockPopup::Initialise() {
  std::vector<FullscreenPopupElement*> pages;
  gameObject().GetComponentsInChildren(pages, true);
  mInitialElements.assign(pages.begin(), pages.end());
  mInactiveElements.clear();
  Elements = mInitialElements;
  toggles.clear();
  if (engine::PaginationManager* pagination = _PaginationManager.Get()) {
    std::vector<engine::Toggle*> found;
    pagination->gameObject().GetComponentsInChildren(found, true);
    toggles.assign(found.begin(), found.end());
  }
}

void FullscreenLayoutBlockPopup::SetActiveTabs(int amount) {
  // Pages taken out by an earlier call are no longer below the popup, where Initialise looks.
  if (!mInactiveElements.empty()) Reset();
  Initialise();
  const int count = static_cast<int>(Elements.size());
  // An earlier reduction has been undone by now, so an amount that is too large leaves all pages
  // in use.
  if (count < amount) {
    DebugUtils::LogError(cAmountTooBig);
    return;
  }
  engine::HorizontalScrollSnap* snap = ScrollSnap();
  // Going backwards keeps the remaining indices valid while pages are removed: with 5 pages and an
  // amount of 3 it takes out index 4, then 3. A negative amount counts as 0 and takes out every
  // page.
  for (int index = count - 1; index >= std::max(amount, 0); --index) {
    engine::Handle<FullscreenPopupElement> page = Elements[static_cast<std::size_t>(index)];
    if (FullscreenPopupElement* p = page.Get()) p->gameObject().SetActive(false);
    mInactiveElements.push_back(page);
    if (snap) snap->RemoveChild(index);
    Elements.erase(Elements.begin() + index);
    // There may be fewer toggles than pages; a page without one is still taken out.
    if (index < static_cast<int>(toggles.size()))
      if (engine::Toggle* toggle = toggles[static_cast<std::size_t>(index)].Get()) toggle->gameObject().SetActive(false);
  }
}

void FullscreenLayoutBlockPopup::Reset() {
  mInactiveElements.clear();
  engine::HorizontalScrollSnap* snap = ScrollSnap();
  // The recorded list gives the original order, whereas mInactiveElements holds the pages last
  // first. Before the first Initialise it is empty and nothing is added.
  for (const auto& page : mInitialElements) {
    FullscreenPopupElement* p = page.Get();
    if (!p) continue;
    if (snap) snap->AddChild(&p->gameObject());
    p->gameObject().SetActive(true);
  }
  Elements = mInitialElements;
  for (const auto& toggle : toggles)
    if (engine::Toggle* t = toggle.Get()) t->gameObject().SetActive(true);
}

void FullscreenLayoutBlockPopup::OnDestroy() {
  for (const auto& page : mInactiveElements)
    if (FullscreenPopupElement* p = page.Get()) engine::GameObject::Destroy(&p->gameObject());
  mInactiveElements.clear();
}

void FullscreenLayoutBlockPopup::OnTapCloseButton() {
  Reset();
  Hide();
}

}  // namespace OmrikVault
