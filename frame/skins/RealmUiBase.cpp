/*
 * Lets a component take its skin at start if a loader exists.
 */
#include "frame/skins/RealmUiBase.h"

#include "frame/skins/RealmUiLoader.h"

namespace OmrikVault {

void RealmSpecificUiBase::Start() {
  if (RealmSpecificUiLoader::Get()) LoadRealmSpecificUi();
}

}  // namespace OmrikVault
