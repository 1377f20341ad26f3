/*
 * Applies AlphaThreshold to the image only on enabling, so a later change waits for the next
 * enable; without an image nothing happens.
 */
#include "frame/ui/AlphaButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace OmrikVault {

void AlphaButton::OnEnable() {
  if (auto* image = GetComponent<engine::Image>()) image->SetAlphaHitTestMinimumThreshold(AlphaThreshold);
}

void AlphaButton::OnDisable() {
  if (auto* image = GetComponent<engine::Image>()) image->SetAlphaHitTestMinimumThreshold(0);
}

}  // namespace OmrikVault
