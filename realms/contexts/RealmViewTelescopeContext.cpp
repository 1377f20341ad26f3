/*
 * Logs a warning if it is entered at all, and loads no scene.
 */
#include "realms/contexts/RealmViewTelescopeContext.h"

#include "base/DebugUtils.h"

namespace OmrikVault {

void RealmViewTelescopeContext::OnEnterContext() {
  DebugUtils::LogWarning("The telescope view has no screen of its own");
}

}  // namespace OmrikVault
