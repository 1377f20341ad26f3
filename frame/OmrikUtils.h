#pragma once
// A scene component that runs routines for code that is not itself a component (the web
// clients): it records itself as the static instance when it wakes.
#include "engine/core/Component.h"

namespace OmrikVault {

class OmrikUtils : public engine::Component {
 public:
  static OmrikUtils* Get() { return sInstance; }
  void Awake() override { sInstance = this; }
  void OnDestroy() override {
    if (sInstance == this) sInstance = nullptr;
  }
  engine::RoutineHandle StartCoroutine(engine::Routine routine) { return StartRoutine(std::move(routine)); }

 private:
  static inline OmrikUtils* sInstance = nullptr;
};

}  // namespace OmrikVault
