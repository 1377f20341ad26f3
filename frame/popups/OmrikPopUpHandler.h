#pragma once
// The global holder of the title popup registry. It sits on an object of the interface canvas
// together with the registry component (the app's ZorbelSpecificPopups); the popups it loads are
// its children.
//
//   if (auto* handler = OmrikPopUpHandler::Get())
//     if (auto* popups = handler->GetTitleSpecificPopUps<ZorbelSpecificPopups>())
//       popups->GameCompletePopup()->Show();
#include <string>
#include <typeinfo>

#include "engine/core/Object.h"
#include "base/OmrikSingleton.h"
#include "frame/popups/GamePopUps.h"

namespace OmrikVault {

class OmrikPopUpHandler : public OmrikSingleton<OmrikPopUpHandler> {
 public:
  // Registers, hides every title popup, then takes the registry on its own object.
  void Awake() override;

  // The registry as the title's class T; null when there is none, and null after an error line
  // when it is of another class.
  template <class T>
  T* GetTitleSpecificPopUps() const {
    GameSpecificPopUps* registry = mGameSpecificPopUps.Get();
    if (!registry) return nullptr;
    T* typed = dynamic_cast<T*>(registry);
    if (!typed) ReportCastError(ClassNameOf(typeid(T)));
    return typed;
  }

  // Deactivates every title popup of the registered handler at once, leaving their open flags,
  // cache entries and close callbacks as they are. Nothing when no handler is registered.
  static void HideAllPopups();
  // Destroys the cached title popups that are not open.
  void ClearLoadedPopUps();

 private:
  static void ReportCastError(const std::string& wanted);

  engine::Handle<GameSpecificPopUps> mGameSpecificPopUps;
};

}  // namespace OmrikVault
