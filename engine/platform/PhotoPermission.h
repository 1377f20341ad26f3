#pragma once
// The device's permission to read and add to the photo gallery. This platform asks nobody, so it
// is a stand-in: the answer a request gets is the one set beforehand (granted unless set), and it
// arrives on a later frame, as a real prompt's does. Denied can be asked again; DeniedForever
// ("don't ask again") answers every later request at once with no prompt, until Reset.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/EnumNames.h"

namespace engine {

enum class PermissionStatus : std::uint8_t { NotDetermined, Granted, Denied, DeniedForever };

class PermissionOperation : public AsyncOperation {
 public:
  // NotDetermined until done.
  PermissionStatus status() const { return status_; }

 private:
  friend class PhotoPermission;
  PermissionStatus status_ = PermissionStatus::NotDetermined;
};

using PermissionOperationPtr = std::shared_ptr<PermissionOperation>;

class PhotoPermission {
 public:
  // What has been answered so far (NotDetermined before the first answer).
  static PermissionStatus Status();
  // Whether the app may add to the gallery now: the answer given, or before any prompt the
  // answer this device is set to give (so a run that was told nothing may save pictures).
  static bool IsGranted();
  // Asks; the operation completes in the next frame of the running engine (at once without one).
  static PermissionOperationPtr Request();
  // The answer the next prompts give: Granted, Denied or DeniedForever (any other than
  // DeniedForever lifts an earlier DeniedForever, as the device's settings would).
  static void SetAnswer(PermissionStatus answer);
  // How many prompts were shown (a request after DeniedForever shows none).
  static int PromptCount();
  // Nothing answered, the answer back to granted.
  static void Reset();
};

}  // namespace engine

template <>
struct engine::EnumTraits<engine::PermissionStatus> {
  using E = engine::PermissionStatus;
  static constexpr engine::EnumEntry<E> kEntries[] = {
      ENGINE_ENUM_ENTRY(E, NotDetermined), ENGINE_ENUM_ENTRY(E, Granted), ENGINE_ENUM_ENTRY(E, Denied),
      ENGINE_ENUM_ENTRY(E, DeniedForever)};
};
