#pragma once
// A full-screen popup of pages in a snapping horizontal scroll view, with one page toggle per
// page below the pagination object. SetActiveTabs keeps the first pages and takes the rest out;
// Reset puts every page back.
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/PaginationManager.h"
#include "engine/ui/Toggle.h"
#include "frame/popups/FullscreenPopupElement.h"
#include "frame/popups/GenericOmrikPopup.h"

namespace OmrikVault {

class FullscreenLayoutBlockPopup : public GenericOmrikPopup {
 public:
  static constexpr const char* cAmountTooBig = "[FullscreenLayoutBlockPopup] Amount given bigger than array length";

  // Parent of the page toggles; its scroll snap holds the pages.
  engine::Handle<engine::PaginationManager> _PaginationManager;
  std::vector<engine::Handle<FullscreenPopupElement>> Elements;
  std::vector<engine::Handle<engine::Toggle>> toggles;

  // Finds every page below the popup and every toggle below the pagination object, inactive ones
  // included, in hierarchy order; all pages are in use.
  void Initialise();
  // Puts back the pages an earlier call took out, Initialise, then takes out the pages after the
  // first `amount` (last first): each is deactivated, removed from the scroll view (which makes
  // it a root of the scene) and its toggle deactivated. More than there are pages: an error line
  // and no change.
  void SetActiveTabs(int amount);
  // Every page back into the scroll view in order and active, every toggle active.
  void Reset();
  // The close button: Reset, then Hide.
  void OnTapCloseButton();
  // The pages taken out sit outside the popup: they go with it.
  void OnDestroy() override;

  const std::vector<engine::Handle<FullscreenPopupElement>>& InactiveElements() const { return mInactiveElements; }

 private:
  engine::HorizontalScrollSnap* ScrollSnap() const;

  std::vector<engine::Handle<FullscreenPopupElement>> mInactiveElements;
  std::vector<engine::Handle<FullscreenPopupElement>> mInitialElements;
};

}  // namespace OmrikVault
