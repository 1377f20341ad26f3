#pragma once
// The audio controller of the audio scene. It hands out the title-specific handler that sits on
// its own object.
#include "base/OmrikSingleton.h"

namespace OmrikVault {

class AudioController : public OmrikSingleton<AudioController> {
 public:
  // The title-specific audio handler of type T on this object, or null.
  template <class T>
  T* GetTitleSpecificAudioHandler() const {
    return GetComponent<T>();
  }
};

}  // namespace OmrikVault
