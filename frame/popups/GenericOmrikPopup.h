#pragma once
// Base of every popup: an object of the interface canvas made from a "PopUps/<name>" template.
// Show activates it; Hide closes it in a fixed order (see Hide) and runs its close callbacks.
// Popups loaded by PopupManager carry a GUID, the key of its registry; title popups cached by
// OmrikPopUpHandler keep it empty.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "frame/popups/PopupTypes.h"

namespace OmrikVault {

class GenericOmrikPopup : public engine::Component {
 public:
  engine::Handle<engine::Image> BackgroundImage;
  // Empty for popups that PopupManager did not load.
  std::string Uuid;
  // Close callbacks, invoked in the order they were added; never cleared.
  engine::Event<> CallBackOnClose;

  bool IsOpen() const { return mIsOpen; }
  // Shown at least once (a queued popup hidden before its turn never was).
  bool HasBeenShown() const { return mHasBeenShown; }

  // Builds the popup template at that path under the parent, filling it, and returns its popup;
  // null (with an error line naming the caller) when there is no such template or it carries no
  // popup. With startInactive the object is switched off before anything else reaches it.
  static GenericOmrikPopup* Instantiate(std::string_view path, engine::Transform& parent, std::string_view caller,
                                        bool startInactive);

  // Sets the background sprite and lays the flair pictures over it.
  virtual void Initialize(const PopupTypes::PopupBase& options);
  // Activates the popup and marks it open.
  virtual void Show();
  // In this order: not open; deactivated; dropped from PopupManager's registry and queue (when
  // it has a GUID); the title popups that are not open are cleared (this one too, when it is
  // one); the close callbacks run. Destruction takes effect at the end of the frame, so the
  // callbacks still run on a live popup.
  virtual void Hide();

  // A new object named after the flair's sprite, under the parent, with an image placed as the
  // flair says.
  engine::Image* AddImageAndCustomization(const PopupTypes::PopupBase::CustomPopupFlair& options,
                                          engine::Transform& parent);
  static engine::Image* ApplyImageCustomization(engine::Image& image,
                                                const PopupTypes::PopupBase::CustomPopupFlair& options);

  const std::string& InitGuid();
  void AddCallbackWhenPopupCloses(std::function<void()> action);

 protected:
  // The base hide has run since the last Show (or the popup was never shown and was hidden).
  bool HideCompleted() const { return mHideCompleted; }
  // For popups that show and hide themselves by their own animator, without the base steps.
  void MarkOpen(bool open) {
    mIsOpen = open;
    if (open) mHasBeenShown = true;
  }

 private:
  bool mIsOpen = false;
  bool mHideCompleted = false;
  bool mHasBeenShown = false;
};

}  // namespace OmrikVault
