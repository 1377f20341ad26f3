/*
 * Puts an instance of the descriptor's content template into the popup's panel, after the base
 * class has set the background and flair.
 */
#include "frame/popups/PopupEmptyPrefab.h"

#include "engine/core/Engine.h"
#include "engine/ui/RectTransform.h"
#include "base/DebugUtils.h"

namespace OmrikVault {

void PopupEmptyPrefab::Initialize(const PopupTypes::PopupBase& options) {
  GenericOmrikPopup::Initialize(options);
  const auto* empty = dynamic_cast<const PopupTypes::PopupEmpty*>(&options);
  engine::GameObject* panel = Panel.Get();
  engine::Engine* engine = engine::Engine::Current();
  // Options of another kind, a missing panel or no engine leave just what the base class set,
  // without an error line.
  if (!empty || !panel || !engine) return;
  engine::GameObject* content = engine->Instantiate(empty->PopupContentPrefab, &panel->transform());
  if (!content) {
    DebugUtils::LogError("{0}: no content template {1}", gameObject().name(), empty->PopupContentPrefab);
    return;
  }
  PopupContentPrefab = content;
  engine::RectTransform& rect = engine::RectTransform::Ensure(*content);
  rect.SetLocalScale({1, 1, 1});
  rect.SetAnchoredPosition({0, 0});
}

}  // namespace OmrikVault
