/*
 * Builds a popup from a template, dresses it with a background and flair, and carries it through
 * showing and hiding. Instantiate makes the object, Initialize fills it, and Show and Hide flip
 * the open flag together with the object's active state. Hide also has PopupManager and
 * OmrikPopUpHandler let go of the popup before the close callbacks run, and the manager's queue
 * relies on that order.
 */
#include "frame/popups/GenericOmrikPopup.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/ui/RectTransform.h"
#include "base/DebugUtils.h"
#include "frame/popups/OmrikPopUpHandler.h"
#include "frame/popups/PopupManager.h"

namespace OmrikVault {

void GenericOmrikPopup::Initialize(const PopupTypes::PopupBase& options) {
  engine::Image* background = BackgroundImage.Get();
  // Without a background the flair is skipped too, since its pictures are made as children of the
  // background.
  if (!background) return;
  background->SetSprite(options.BackgroundImage);
  for (const auto& flair : options.CustomFlair) AddImageAndCustomization(flair, background->transform());
}

engine::Image* GenericOmrikPopup::AddImageAndCustomization(const PopupTypes::PopupBase::CustomPopupFlair& options,
                                                           engine::Transform& parent) {
  std::string name = options.FlairImage ? options.FlairImage->name() : std::string("Flair");
  engine::RectTransform* rect = engine::RectTransform::CreateObject(name, &parent);
  auto* image = rect->gameObject().AddComponent<engine::Image>();
  return ApplyImageCustomization(*image, options);
}

engine::Image* GenericOmrikPopup::ApplyImageCustomization(engine::Image& image,
                                                          const PopupTypes::PopupBase::CustomPopupFlair& options) {
  image.SetSprite(options.FlairImage);
  engine::RectTransform& rect = image.rectTransform();
  rect.SetLocalScale({1, 1, 1});
  rect.SetSizeDelta(options.Size);
  rect.SetAnchoredPosition(options.Position);
  return &image;
}

const std::string& GenericOmrikPopup::InitGuid() {
  // Every call makes a new GUID; on a registered popup that would leave the registry under the old
  // key, where Hide could no longer find it.
  Uuid = engine::NewGuid();
  return Uuid;
}

void GenericOmrikPopup::AddCallbackWhenPopupCloses(std::function<void()> action) {
  CallBackOnClose.Add(std::move(action));
}

void GenericOmrikPopup::Show() {
  gameObject().SetActive(true);
  mIsOpen = true;
  mHasBeenShown = true;
  mHideCompleted = false;
}

void GenericOmrikPopup::Hide() {
  // Cleared first because ClearLoadedPopUps destroys title popups that are not open; still marked
  // open, this one would survive its own hide.
  mIsOpen = false;
  mHideCompleted = true;
  gameObject().SetActive(false);
  // The manager sits among the global managers whenever a popup can close; a test or tool that
  // runs popups without it simply has no registry to clean.
  if (PopupManager* manager = PopupManager::Get()) manager->ClearPopup(Uuid);
  if (OmrikPopUpHandler* handler = OmrikPopUpHandler::Get()) handler->ClearLoadedPopUps();
  // Last, because PopupManager's callback shows the front of its queue: this popup must be out of
  // it by then, or it would be shown again.
  CallBackOnClose.Invoke();
}

GenericOmrikPopup* GenericOmrikPopup::Instantiate(std::string_view path, engine::Transform& parent,
                                                  std::string_view caller, bool startInactive) {
  engine::Engine* engine = engine::Engine::Current();
  engine::GameObject* go = engine ? engine->Instantiate(path, &parent) : nullptr;
  if (!go) {
    DebugUtils::LogError("{0}: no popup template {1}", caller, path);
    return nullptr;
  }
  if (startInactive) go->SetActive(false);
  auto* popup = go->GetComponent<GenericOmrikPopup>();
  if (!popup) {
    DebugUtils::LogError("{0}: the template {1} carries no popup", caller, path);
    // The object already hangs under the parent, so it is destroyed rather than left there.
    engine::GameObject::Destroy(go);
    return nullptr;
  }
  engine::RectTransform& rect = engine::RectTransform::Ensure(*go);
  rect.SetLocalScale({1, 1, 1});
  rect.SetAnchoredPosition3D({0, 0, 0});
  rect.SetOffsetMin({0, 0});
  rect.SetOffsetMax({0, 0});
  return popup;
}

}  // namespace OmrikVault
