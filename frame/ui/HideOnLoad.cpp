/*
 * Hides the listed objects for one frame; handles are resolved again before showing, so an object
 * gone by then is skipped.
 */
#include "frame/ui/HideOnLoad.h"

namespace OmrikVault {

void HideOnLoad::Start() {
  for (auto& h : ObjectsToHide)
    if (engine::GameObject* go = h.Get()) go->SetActive(false);
  StartRoutine(ShowNextFrame(), "HideOnLoad");
}

engine::Routine HideOnLoad::ShowNextFrame() {
  co_await engine::NextFrame();
  for (auto& h : ObjectsToHide)
    if (engine::GameObject* go = h.Get()) go->SetActive(true);
}

}  // namespace OmrikVault
