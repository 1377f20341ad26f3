#pragma once
// Stand-ins for the feature scenes whose screens are not built yet: each is one root object named
// after its scene, so that the contexts can load, activate and unload it.
namespace zorbel {

void RegisterPlaceholderScenes();

}  // namespace zorbel
