/*
 * Cycles the player through its rigs, switching the objects on and off first and only then handing
 * over the new rig's animator and footstep handler, because those lookups go by what is switched
 * on.
 */
#include "realms/player/CharacterRigHandler.h"

#include "engine/anim/Animator.h"
#include "realms/player/CharacterAnimationHandler.h"
#include "realms/player/PlayerGlobals.h"

namespace OmrikVault {

engine::GameObject* CharacterRigHandler::CurrentRig() const {
  if (CurrentRigIndex < 0 || CurrentRigIndex >= static_cast<int>(_Rigs.size())) return nullptr;
  return _Rigs[static_cast<std::size_t>(CurrentRigIndex)];
}

void CharacterRigHandler::ChangeRig() {
  if (_Rigs.empty()) return;
  if (engine::GameObject* rig = CurrentRig())
    if (auto* animator = rig->GetComponentInChildren<engine::Animator>(true)) animator->Rebind();
  const int count = static_cast<int>(_Rigs.size());
  // The double modulo brings even a negative index into range: with 3 rigs, 2 becomes 0 and -5
  // becomes 2.
  CurrentRigIndex = ((CurrentRigIndex + 1) % count + count) % count;
  for (int i = 0; i < count; ++i)
    if (_Rigs[static_cast<std::size_t>(i)]) _Rigs[static_cast<std::size_t>(i)]->SetActive(i == CurrentRigIndex);
  PlayerGlobals* player = PlayerGlobals::Get();
  engine::GameObject* rig = CurrentRig();
  if (player && player->AnimationHandler && rig)
    if (auto* animator = rig->GetComponentInChildren<engine::Animator>()) player->AnimationHandler->SetAnimator(animator);
  if (player) player->ChangeFootstepHandler();
}

}  // namespace OmrikVault
