/*
 * Creates named popups on demand, caches them by name and destroys the closed ones on request.
 * Loading returns the cached popup while its object still exists and otherwise instantiates the
 * template again. The cache holds handles, so each use first checks that the object is still
 * there.
 */
#include "frame/popups/GamePopUps.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "base/DebugUtils.h"

namespace OmrikVault {

std::string ClassNameOf(const std::type_info& type) {
  int status = 0;
  // __cxa_demangle returns a malloc'ed buffer, hence std::free as the deleter. If it fails, the
  // raw type name is used.
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

GenericOmrikPopup* GameSpecificPopUps::LoadPopUp(std::string_view name) {
  if (auto it = mLoadedPopUps.find(name); it != mLoadedPopUps.end()) {
    if (engine::GameObject* cached = it->second.Get(); cached && !cached->IsDestroyed())
      return cached->GetComponent<GenericOmrikPopup>();
    // The stale entry has to go first, because emplace below does not replace an existing key.
    mLoadedPopUps.erase(it);
  }
  std::string path = std::string(cTemplateFolder) + std::string(name);
  GenericOmrikPopup* popup = GenericOmrikPopup::Instantiate(path, transform(), "GameSpecificPopUps.LoadPopUp", false);
  if (!popup) return nullptr;
  engine::Log::Info(popup->gameObject().name());
  mLoadedPopUps.emplace(std::string(name), engine::Handle<engine::GameObject>(&popup->gameObject()));
  return popup;
}

void GameSpecificPopUps::ClearLoadedPopUps() {
  // Names are collected first because erasing an entry inside the loop would invalidate its
  // iterator.
  std::vector<std::string> closed;
  for (const auto& [name, handle] : mLoadedPopUps) {
    engine::GameObject* go = handle.Get();
    auto* popup = go ? go->GetComponent<GenericOmrikPopup>() : nullptr;
    // An entry whose object is gone, or has no popup component, counts as closed and is forgotten
    // too.
    if (!popup || !popup->IsOpen()) closed.push_back(name);
  }
  for (const std::string& name : closed) {
    auto it = mLoadedPopUps.find(name);
    if (engine::GameObject* go = it->second.Get()) engine::GameObject::Destroy(go);
    mLoadedPopUps.erase(it);
  }
}

// Only the entry is checked, so this stays true for a popup destroyed elsewhere until the next
// load or clearing removes it.
bool GameSpecificPopUps::IsLoaded(std::string_view name) const { return mLoadedPopUps.count(name) > 0; }

void GameSpecificPopUps::ReportWrongClass(std::string_view name) {
  DebugUtils::LogError("GameSpecificPopUps: the popup {0} is not of the class asked for", name);
}

}  // namespace OmrikVault
