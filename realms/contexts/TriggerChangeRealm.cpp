/*
 * Writes the chosen realm or the hub into RealmManager; neither method itself changes context or
 * loads a scene.
 */
#include "realms/contexts/TriggerChangeRealm.h"

#include "realms/contexts/RealmManager.h"

namespace OmrikVault {

void TriggerChangeRealm::ChangeRealm() {
  if (RealmManager* realms = RealmManager::Get()) realms->SetCurrentRealm(_RealmdId);
}

void TriggerChangeRealm::BackToHub() {
  if (RealmManager* realms = RealmManager::Get()) realms->SetCurrentRealm(RealmID::Hub);
}

}  // namespace OmrikVault
