/*
 * Turns button operations into calls on the rest of the program: a section request is logged, a
 * realm id goes to RealmLookup, and quitting goes to the application.
 */
#include "frame/popups/PopupCallbackHandler.h"

#include "engine/core/Application.h"
#include "base/DebugUtils.h"
#include "base/RealmID.h"
#include "frame/contexts/RealmLookup.h"

namespace OmrikVault {

void PopupCallbackHandler::ScrollToSection(const std::string& section) {
  DebugUtils::LogMessage(MessageFilter::Gui, "PopupCallbackHandler.ScrollToSection( {0} )", section);
}

void PopupCallbackHandler::GoToRealm(int id) {
  RealmLookup::GoToRealm(static_cast<RealmID>(id));
}

void PopupCallbackHandler::QuitGame() { engine::Application::Quit(); }

}  // namespace OmrikVault
