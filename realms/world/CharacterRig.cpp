/*
 * Builds characters from simple shapes and moves them by formula instead of recorded clips. Game
 * code sets animator parameters, the shared controller picks a state from them, and
 * CharacterRigPose reads that state's name and time to place body and limbs. Footstep events
 * travel the other way, from the walk state through the pose component to the listeners of
 * footfall. The link between the parts is by name: state names must match the branches in
 * LateUpdate, and object names in BuildCharacterRig must match the paths it looks up.
 */
#include "realms/world/CharacterRig.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "realms/player/ClimbTriggerPoint.h"
#include "realms/world/SceneKit.h"

namespace OmrikVault {
namespace {
constexpr float kPi = 3.14159265f;
const char* const kClimbTriggers[] = {"LeftCarnivalStairsClimbUp", "LeftCarnivalStairsClimbDown",
                                      "RightCarnivalStairsClimbUp", "RightCarnivalStairsClimbDown"};
}  // namespace

// Built on the first call and shared by all rigs, hence const: a change to it would reach each
// character. What differs per character, such as parameter values and the current state, belongs
// to its Animator.
std::shared_ptr<const engine::AnimatorController> CharacterAnimatorController() {
  static std::shared_ptr<const engine::AnimatorController> shared = [] {
    using engine::AnimatorConditionMode;
    auto c = std::make_shared<engine::AnimatorController>("CharacterRig");
    c->AddBool("Idle", true);
    c->AddBool("Walk");
    // Walking and standing in deep snow: the same steps, slower (the snow volume sets the speed).
    c->AddBool("SnowWalk");
    c->AddBool("SnowIdle");
    c->AddTrigger("Jump");
    for (const char* t : kClimbTriggers) c->AddTrigger(t);
    c->AddBool("Interaction");
    c->AddBool("RndInteraction1");
    c->AddBool("RndInteraction2");
    // The references returned here are used after further AddState calls, so they must remain
    // valid as states are added.
    auto& idle = c->AddState("Idle", 2.0f, true);
    auto& walk = c->AddState("Walk", 0.8f, true);
    // Read as seconds of the 0.8 second loop, the steps fall at a quarter and three quarters of
    // it, where the leg swing in LateUpdate peaks at +30 and -30 degrees.
    walk.AddEvent(0.2f, "FootstepEvent", 0).AddEvent(0.6f, "FootstepEvent", 1);
    auto& jump = c->AddState("Jump", 0.6f);
    auto& climb = c->AddState("Climb", 2.0f);
    climb.AddStateMachineBehaviour<OnChangeLeftClimbKestrowAnimState>();
    auto& interaction = c->AddState("Interaction", 1.5f);
    interaction.AddStateMachineBehaviour<OnFinishPlayerAnimState>();
    // Walk is left because Idle is true, not because Walk is false. Whoever sets one flag must
    // clear the other, or the two states would keep handing over to each other.
    idle.AddTransition("Walk").AddCondition(AnimatorConditionMode::If, "Walk").SetDuration(0.1f);
    walk.AddTransition("Idle").AddCondition(AnimatorConditionMode::If, "Idle").SetDuration(0.1f);
    // A second transition gives an "or" with the plain flag; a second condition on the same
    // transition would demand both.
    idle.AddTransition("Walk").AddCondition(AnimatorConditionMode::If, "SnowWalk").SetDuration(0.1f);
    walk.AddTransition("Idle").AddCondition(AnimatorConditionMode::If, "SnowIdle").SetDuration(0.1f);
    // These three have no condition: each plays through once and falls back to Idle, from where a
    // set walk flag leads on.
    jump.AddTransition("Idle").SetExitTime(1.0f);
    climb.AddTransition("Idle").SetExitTime(1.0f);
    interaction.AddTransition("Idle").SetExitTime(1.0f);
    c->AddAnyStateTransition("Jump").AddCondition(AnimatorConditionMode::If, "Jump").canTransitionToSelf = false;
    for (const char* t : kClimbTriggers)
      c->AddAnyStateTransition("Climb").AddCondition(AnimatorConditionMode::If, t).canTransitionToSelf = false;
    // Unlike triggers, these bools stay true until cleared. Barring a transition to self keeps a
    // set flag from restarting the state while it plays, but a flag still set after the return to
    // Idle starts it again.
    for (const char* flag : {"Interaction", "RndInteraction1", "RndInteraction2"}) {
      auto& t = c->AddAnyStateTransition("Interaction");
      t.AddCondition(AnimatorConditionMode::If, flag);
      t.canTransitionToSelf = false;
    }
    return c;
  }();
  return shared;
}

CharacterRigPose::CharacterRigPose() {
  // The name must match the events on the Walk state; foot is 0 or 1. The count goes up before
  // listeners run, so they already see the new step included.
  AddAnimationEventInt("FootstepEvent", [this](int foot) {
    ++footfalls_;
    footfall.Invoke(foot);
  });
}

// Computes the whole pose anew from the current state, so limbs return to rest as soon as a state
// ends. The transition durations are not blended here.
void CharacterRigPose::LateUpdate() {
  auto* animator = GetComponent<engine::Animator>();
  if (!animator) return;
  const engine::AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo();
  const std::string_view state = animator->currentStateName();
  // Keeps the fraction of the current loop: 2.25 becomes 0.25.
  const float t = info.normalizedTime - std::floor(info.normalizedTime);
  engine::Transform& rig = transform();
  auto part = [&](const char* name) { return rig.Find(name); };
  float legSwing = 0, armSwing = 0, lift = 0, leftArmUp = 0, rightArmUp = 0, bob = 0;
  if (state == "Walk") {
    legSwing = 30 * std::sin(2 * kPi * t);
    armSwing = -legSwing;
    // The absolute value lifts the body twice per loop, once for each step.
    bob = 0.05f * std::fabs(std::sin(2 * kPi * t));
  } else if (state == "Idle") {
    bob = 0.02f * std::sin(2 * kPi * t);
  } else if (state == "Jump") {
    // Uses the unwrapped time, held at 1: a wrapped 1.1 would become 0.1 and lift the character a
    // second time. The peak of 0.8 comes halfway through.
    lift = 0.8f * std::sin(kPi * std::min(info.normalizedTime, 1.0f));
    leftArmUp = rightArmUp = 150;
  } else if (state == "Climb") {
    // The arms reach in turn, one at 170 while the other is at 130, twice per pass through the
    // state.
    leftArmUp = 150 + 20 * std::sin(4 * kPi * t);
    rightArmUp = 150 - 20 * std::sin(4 * kPi * t);
    legSwing = 25 * std::sin(4 * kPi * t);
  } else if (state == "Interaction") {
    rightArmUp = 140 + 25 * std::sin(6 * kPi * t);
  }
  // Overwrites the body's position each frame, so the 1.0 must match the height given in
  // BuildCharacterRig. A part that is not found is skipped.
  if (auto* body = part("Body")) body->SetLocalPosition(engine::Vector3(0, 1.0f + lift + bob, 0));
  if (auto* l = part("Body/LeftLeg")) l->SetLocalEulerAngles(engine::Vector3(legSwing, 0, 0));
  if (auto* r = part("Body/RightLeg")) r->SetLocalEulerAngles(engine::Vector3(-legSwing, 0, 0));
  if (auto* l = part("Body/LeftArm")) l->SetLocalEulerAngles(engine::Vector3(armSwing - leftArmUp, 0, 0));
  if (auto* r = part("Body/RightArm")) r->SetLocalEulerAngles(engine::Vector3(-armSwing - rightArmUp, 0, 0));
}

// Sizes and positions below are for a scale of 1; look.scale on the root resizes the whole figure.
engine::GameObject* BuildCharacterRig(engine::Scene& scene, engine::GameObject& parent, const CharacterLook& look) {
  engine::GameObject* rig = scene.CreateObject("Rig", &parent);
  rig->transform().SetLocalScale(engine::Vector3(look.scale, look.scale, look.scale));
  engine::GameObject* body = scene.CreateObject("Body", rig);
  body->transform().SetLocalPosition(engine::Vector3(0, 1.0f, 0));
  AddShape(*body, Shape::RoundedBox, look.body, engine::Vector3(0, 0, 0), engine::Vector3(0.6f, 0.7f, 0.4f));
  engine::GameObject* head = scene.CreateObject("Head", body);
  head->transform().SetLocalPosition(engine::Vector3(0, 0.6f, 0));
  AddShape(*head, Shape::Sphere, look.head, engine::Vector3(0, 0, 0), engine::Vector3(0.5f, 0.5f, 0.5f));
  // The face looks the way the character walks (+z): eyes with a glint, rosy cheeks, a smile,
  // and hair on top.
  engine::GameObject* face = scene.CreateObject("Face", head);
  const engine::Color eye(0.08f, 0.07f, 0.1f, 1), glint(1, 1, 1, 1), cheek(1, 0.6f, 0.6f, 1), mouth(0.7f, 0.2f, 0.25f, 1);
  for (float side : {-1.0f, 1.0f}) {
    AddShape(*face, Shape::Sphere, eye, engine::Vector3(side * 0.095f, 0.04f, 0.215f), engine::Vector3(0.085f, 0.1f, 0.05f));
    // The 0.015 is not mirrored with side, so both eyes catch the light on the same side.
    AddShape(*face, Shape::Sphere, glint, engine::Vector3(side * 0.095f + 0.015f, 0.06f, 0.237f), engine::Vector3(0.025f, 0.025f, 0.01f));
    AddShape(*face, Shape::Sphere, cheek, engine::Vector3(side * 0.15f, -0.05f, 0.19f), engine::Vector3(0.08f, 0.05f, 0.04f));
  }
  AddShape(*face, Shape::Capsule, mouth, engine::Vector3(0, -0.09f, 0.225f), engine::Vector3(0.035f, 0.1f, 0.03f))
      ->transform()
      .SetLocalEulerAngles(engine::Vector3(0, 0, 90));
  AddShape(*head, Shape::Sphere, look.hair, engine::Vector3(0, 0.14f, -0.06f), engine::Vector3(0.54f, 0.32f, 0.52f));
  // Limbs hang from their joint: the mesh sits below the pivot, so a rotation swings it.
  struct Limb {
    const char* name;
    float x, y, length, thickness;
  };
  const Limb limbs[] = {{"LeftArm", -0.4f, 0.3f, 0.55f, 0.16f},
                        {"RightArm", 0.4f, 0.3f, 0.55f, 0.16f},
                        {"LeftLeg", -0.16f, -0.35f, 0.65f, 0.2f},
                        {"RightLeg", 0.16f, -0.35f, 0.65f, 0.2f}};
  for (const Limb& l : limbs) {
    engine::GameObject* joint = scene.CreateObject(l.name, body);
    joint->transform().SetLocalPosition(engine::Vector3(l.x, l.y, 0));
    engine::GameObject* mesh = scene.CreateObject(std::string(l.name) + "Mesh", joint);
    // Half the length down puts the limb's top at the joint. For a leg, body height 1.0 less 0.35
    // to the hip less 0.65 of length sets the foot at 0, on the ground.
    AddShape(*mesh, Shape::Capsule, look.limbs, engine::Vector3(0, -l.length * 0.5f, 0),
             engine::Vector3(l.thickness, l.length, l.thickness));
  }
  // Both components belong on the rig's root: the pose looks for the Animator on its own object,
  // and its part paths start at the child Body.
  rig->AddComponent<engine::Animator>(CharacterAnimatorController());
  rig->AddComponent<CharacterRigPose>();
  return rig;
}

}  // namespace OmrikVault
