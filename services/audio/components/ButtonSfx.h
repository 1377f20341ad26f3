#pragma once
// Click sounds without code: ButtonSfx plays a shared effect when its object's button is
// clicked, ToggleSfx when its toggle changes either way.
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "services/audio/GameSFX.h"

namespace OmrikVault {

class ButtonSfx : public engine::Component {
 public:
  GameSFX::SFX _SfxType = GameSFX::SFX::GENERIC_BUTTON_PRESS;

  void Start() override;
  void OnDestroy() override;
  // Plays the effect when an audio controller exists (also called by code).
  void PlaySfx();
  // Takes its click listener off the button again, if it added one.
  void RemoveFromButton();

 private:
  std::optional<engine::EventToken> mListener;
};

class ToggleSfx : public engine::Component {
 public:
  GameSFX::SFX _SfxType = GameSFX::SFX::GENERIC_BUTTON_PRESS;

  void Start() override;
  void OnDestroy() override;
  void PlaySfx(bool state);

 private:
  std::optional<engine::EventToken> mListener;
};

}  // namespace OmrikVault
