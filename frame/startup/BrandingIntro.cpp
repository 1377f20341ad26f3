/*
 * Builds the branding scene, a full-screen ground with a centred logo, and animates the logo. The
 * animator supplies the time: on each update BrandingLogoAnimation reads its current state, has
 * BrandingLogoPoseAt turn the clip point into a scale and an opacity, and writes both to the
 * object. Once the clip has run out the controller enters "End", whose behaviour reports that the
 * intro is over.
 */
#include "frame/startup/BrandingIntro.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layers.h"
#include "engine/ui/RectTransform.h"
#include "frame/startup/OmrikSceneManager.h"
#include "frame/startup/StartupArt.h"

namespace OmrikVault {

std::shared_ptr<engine::AnimatorController> MakeBrandingLogoController(float clipLength) {
  auto controller = std::make_shared<engine::AnimatorController>("BrandingLogo");
  // The exit time is a fraction of the clip, so 1.0 means the whole clip plays first: two seconds
  // at the default length.
  controller->AddState("Logo", clipLength).AddTransition("End").SetExitTime(1.0f);
  controller->AddState("End").AddStateMachineBehaviour<OnFinishLogoIntroAnimationState>();
  return controller;
}

BrandingLogoPose BrandingLogoPoseAt(float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  constexpr float kPopEnd = 0.3f, kFadeInEnd = 0.15f, kFadeOutStart = 0.85f;
  // Ease-out with overshoot ("back"), from 0.55 of the size to the whole.
  const float p = std::min(t / kPopEnd, 1.0f) - 1.0f;
  constexpr float kOvershoot = 1.7f;
  // At t = 0, p is -1 and popped is 0, giving scale 0.55. At t = 0.15, p is -0.5 and popped is
  // 1.0875, giving about 1.04, the overshoot. From t = 0.3 on, p is 0 and the scale rests at 1.
  const float popped = 1.0f + (kOvershoot + 1.0f) * p * p * p + kOvershoot * p * p;
  BrandingLogoPose pose;
  pose.scale = 0.55f + 0.45f * popped;
  pose.alpha = std::min(t / kFadeInEnd, 1.0f);
  // Replaces the fade-in value near the end: t = 0.925 gives 0.075 / 0.15, an alpha of 0.5, and t
  // = 1 gives 0.
  if (t > kFadeOutStart) pose.alpha = std::max(0.0f, (1.0f - t) / (1.0f - kFadeOutStart));
  return pose;
}

void BrandingLogoAnimation::Update() {
  const engine::Animator* animator = GetComponent<engine::Animator>();
  engine::Image* image = GetComponent<engine::Image>();
  if (!animator || !image) return;
  // Any named state other than "Logo" counts as clip point 1, where alpha is 0, so the logo stays
  // hidden after the clip and does not flash back.
  const engine::AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo();
  // Before the first animator step nothing plays yet: the clip's start.
  const BrandingLogoPose pose = BrandingLogoPoseAt(state.IsName("Logo") ? state.normalizedTime : state.name.empty() ? 0.0f : 1.0f);
  const engine::Vector3 scale(pose.scale, pose.scale, 1);
  // Scale and colour are written only when they differ, so a logo that stands still causes no
  // changes.
  if (transform().localScale() != scale) transform().SetLocalScale(scale);
  engine::Color colour = image->color();
  if (colour.a != pose.alpha) {
    colour.a = pose.alpha;
    image->SetColor(colour);
  }
}

void BuildBrandingScene(engine::Scene& scene) {
  engine::GameObject& canvas = MakeStartupCanvas(scene, "BrandingCanvas", kBrandingSortingOrder);
  AddFullScreenColour(canvas, "Ground", kStartupGround);
  engine::GameObject* logo = scene.CreateObject("BrandingLogo", &canvas);
  logo->SetLayer(engine::Layers::UI);
  engine::RectTransform& rt = engine::RectTransform::Ensure(*logo);
  rt.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rt.SetSizeDelta({320, 320});
  rt.SetAnchoredPosition({0, 0});
  auto* image = logo->AddComponent<engine::Image>();
  image->SetSprite(StartupSprite("Logo"));
  image->SetPreserveAspect(true);
  image->SetRaycastTarget(false);
  // The starting pose (scale 0.55, alpha 0) is applied while building, so the logo cannot appear
  // at full size and opacity before its first update.
  const BrandingLogoPose first = BrandingLogoPoseAt(0);
  image->SetColor(engine::Color(1, 1, 1, first.alpha));
  logo->transform().SetLocalScale(engine::Vector3(first.scale, first.scale, 1));
  logo->AddComponent<engine::Animator>(MakeBrandingLogoController());
  logo->AddComponent<BrandingLogoAnimation>();
}

}  // namespace OmrikVault
