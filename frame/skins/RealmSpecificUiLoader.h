#pragma once
// Switches the interface skin to a realm's bundle.
#include "frame/OmrikSingleton.h"
#include "frame/RealmID.h"

namespace OmrikVault {

class RealmSpecificUiLoader : public OmrikSingleton<RealmSpecificUiLoader> {
 public:
  static void OnChangeRealm(RealmID realm);
};

}  // namespace OmrikVault
