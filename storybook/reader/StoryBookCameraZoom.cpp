/*
 * Links a text box's button to the reader's zoom, turning the top left corner of the label's first
 * character into the world position to aim at.
 */
#include "storybook/reader/StoryBookCameraZoom.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichTextLabel.h"
#include "storybook/reader/StoryBookManager.h"

namespace OmrikVault {

void StoryBookCameraZoom::Awake() {
  // The listener holds a handle instead of a bare pointer, so a click after this component is gone
  // finds null and does nothing.
  if (auto* button = gameObject().GetComponent<engine::Button>())
    button->onClick.AddListener([self = engine::Handle<StoryBookCameraZoom>(this)] {
      if (StoryBookCameraZoom* zoom = self.Get()) zoom->OnClick();
    });
}

void StoryBookCameraZoom::OnClick() {
  StoryBookManager* reader = StoryBookManager::Get();
  if (!reader) return;
  // Without a label or a first character the corner keeps its default value, and the zoom still
  // goes ahead.
  engine::Vector2 corner;
  if (auto* label = gameObject().GetComponent<engine::RichTextLabel>())
    if (std::optional<engine::Vector2> first = label->FirstCharacterTopLeft()) corner = *first;
  reader->ZoomInCamera(GetWorldPos({corner.x, corner.y, 0}, "test2"));
}

engine::Vector3 StoryBookCameraZoom::GetWorldPos(const engine::Vector3& testPoint, std::string_view name) {
  engine::GameObject* probe = engine::GameObject::Create(name, &transform());
  if (!probe) return transform().position();
  // Parenting the probe here lets the transform do the conversion, scale and rotation included. A
  // corner of (70, -14) lands at local (10, -2).
  probe->transform().SetLocalPosition(testPoint / 7.0f);
  const engine::Vector3 world = probe->transform().position();
  engine::GameObject::Destroy(probe);
  return world;
}

}  // namespace OmrikVault
