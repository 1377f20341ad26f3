#pragma once
// Base of a product's own audio handler, on the audio controller's object: it fills the effect
// table with its sources and plays them by id.
#include <map>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "services/audio/GameSFX.h"

namespace OmrikVault {

class AudioController;

class OmrikAudioBase : public engine::Component {
 public:
  void Awake() override;

  // Plays the effect of that id; an id without a source plays nothing.
  virtual void PlayFX(GameSFX::SFX key);
  // Silences the music while the effect of that id plays once, then brings it back.
  virtual void InterruptWithSFX(GameSFX::SFX key);

  // The source of an effect id, or null.
  engine::AudioSource* EffectSource(GameSFX::SFX key) const;

 protected:
  AudioController* mAudioController = nullptr;
  std::map<GameSFX::SFX, engine::AudioSource*> mAudioSources;
};

}  // namespace OmrikVault
