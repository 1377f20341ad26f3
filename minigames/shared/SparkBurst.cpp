/*
 * Spreads the child objects evenly around a circle, moving them outwards and fading them each
 * frame until the lifetime is over, then destroys the whole object.
 */
#include "minigames/shared/SparkBurst.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Image.h"

namespace OmrikVault {

void SparkBurst::Start() { StartRoutine(Fly(), "Fly"); }

engine::Routine SparkBurst::Fly() {
  float t = 0;
  // A lifetime of zero or less skips the loop, and with it the division.
  while (t < Lifetime) {
    const float k = std::clamp(t / Lifetime, 0.0f, 1.0f);
    // Fast at first, then slowing: halfway, 1 - 0.25 = 0.75, so a reach of 24 gives 18.
    const float out = Reach * (1 - (1 - k) * (1 - k));
    engine::Transform& me = transform();
    for (int i = 0; i < me.childCount(); ++i) {
      engine::Transform* spark = me.GetChild(i);
      const float angle = engine::Mathf::PI * 2 * static_cast<float>(i) / static_cast<float>(std::max(1, me.childCount()));
      spark->SetLocalPosition(engine::Vector3(std::cos(angle) * out, std::sin(angle) * out, 0));
      if (auto* image = spark->gameObject().GetComponent<engine::Image>()) image->SetAlpha(1 - k);
    }
    co_await engine::NextFrame();
    engine::Engine* e = engine::Engine::Current();
    t += e ? e->time().deltaTime : 1.0f / 60;
  }
  engine::GameObject::Destroy(&gameObject());
}

}  // namespace OmrikVault
