/*
 * Answers a realm change with one line in the Gui log that names the realm.
 */
#include "frame/skins/RealmSpecificUiLoader.h"

#include "frame/DebugUtils.h"

namespace OmrikVault {

void RealmSpecificUiLoader::OnChangeRealm(RealmID realm) {
  DebugUtils::LogMessage(MessageFilter::Gui, "RealmSpecificUiLoader.OnChangeRealm( {0} )", realm);
}

}  // namespace OmrikVault
