#pragma once
// Runs the app: sets up the platform facts, settings and logging, opens the first scene and
// steps the frame loop for the requested time.
#include "app/AppOptions.h"

namespace zorbel {

// Tells the engine the product's names: the data folder, the ZORBEL_ environment prefix and the
// languages the app offers. RunApp and RegisterAppContent call it first.
void ConfigureEngineNames();

// Registers every scene and template of the app in the catalogs.
void RegisterAppContent();

// Exit codes: 0 success; 1 a failure of the run (start-up, a failed script expectation, a
// missing settings or resources folder); 2 bad input (flags or script);
// kExitDataFolderInUse another instance holds the data folder; kExitSavesFailed every save of the
// run failed.
inline constexpr int kExitDataFolderInUse = 3;
inline constexpr int kExitSavesFailed = 4;

int RunApp(const AppOptions& options);

}  // namespace zorbel
