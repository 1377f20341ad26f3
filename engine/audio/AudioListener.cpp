/*
 * Keeps the listener registered with the current audio system while it is enabled; registered_
 * makes repeated enabling, or disabling and then destroying, harmless.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"

namespace engine {

void AudioListener::OnEnable() {
  if (AudioSystem* audio = AudioSystem::Current(); audio && !registered_) {
    audio->Register(this);
    registered_ = true;
  }
}

void AudioListener::OnDisable() {
  if (AudioSystem* audio = AudioSystem::Current(); audio && registered_) audio->Unregister(this);
  registered_ = false;
}

void AudioListener::OnDestroy() { OnDisable(); }

}  // namespace engine
