#pragma once
// Runs the app: sets up the platform facts, settings and logging, opens the first scene and
// steps the frame loop for the requested time.
#include "app/AppOptions.h"

namespace zorbel {

// Registers every scene and template of the app in the catalogs.
void RegisterAppContent();

int RunApp(const AppOptions& options);

}  // namespace zorbel
