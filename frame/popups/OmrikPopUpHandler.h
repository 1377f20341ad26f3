#pragma once
// The title popup registry: named popups, loaded on first use and cached.
#include "frame/OmrikSingleton.h"

namespace OmrikVault {

class OmrikPopUpHandler : public OmrikSingleton<OmrikPopUpHandler> {
 public:
  // Hides every popup loaded so far.
  static void HideAllPopups();
};

}  // namespace OmrikVault
