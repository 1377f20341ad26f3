/*
 * Calls the skin hook at start, but only when a loader is registered.
 */
#include "frame/skins/RealmSpecificUiBase.h"

#include "frame/skins/RealmSpecificUiLoader.h"

namespace OmrikVault {

void RealmSpecificUiBase::Start() {
  if (RealmSpecificUiLoader::Get()) LoadRealmSpecificUi();
}

}  // namespace OmrikVault
