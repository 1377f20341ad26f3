#pragma once
// The framework half of the title popup registry: named popups instantiated from "PopUps/<name>"
// on first use, cached by name, and destroyed by the next clearing once they are not open. A
// title derives its own registry with one property per popup.
#include <map>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "frame/popups/GenericOmrikPopup.h"

namespace OmrikVault {

// A class's name as written in code, for error lines.
std::string ClassNameOf(const std::type_info& type);

class GameSpecificPopUps : public engine::Component {
 public:
  static constexpr std::string_view cTemplateFolder = "PopUps/";

  // The cached popup of that name, or a new one from its template, placed under the registry
  // with a unit scale, a zero anchored position and zero offsets (so that a stretching popup
  // covers the registry's rectangle). The object keeps the active state of its template and is
  // not initialised. Null (with an error line) when the template is missing or carries no popup.
  virtual GenericOmrikPopup* LoadPopUp(std::string_view name);
  // Destroys (at the end of the frame) every cached popup that is not open, and forgets it.
  void ClearLoadedPopUps();

  bool IsLoaded(std::string_view name) const;
  std::size_t LoadedCount() const { return mLoadedPopUps.size(); }

 protected:
  // The cached popup of the name converted to T, or null with an error line when it is another
  // class.
  template <class T>
  T* LoadPopUpAs(std::string_view name) {
    GenericOmrikPopup* popup = LoadPopUp(name);
    if (!popup) return nullptr;
    T* typed = dynamic_cast<T*>(popup);
    if (!typed) ReportWrongClass(name);
    return typed;
  }

 private:
  static void ReportWrongClass(std::string_view name);

  // Handles, so that a popup destroyed by other means (its scene unloaded) is loaded afresh.
  std::map<std::string, engine::Handle<engine::GameObject>, std::less<>> mLoadedPopUps;
};

}  // namespace OmrikVault
