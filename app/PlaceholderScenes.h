#pragma once
// Stand-ins for the feature scenes whose screens are not built yet: each is one root object named
// after its scene, so that the contexts can load, activate and unload it.
#include <string>
#include <vector>

namespace zorbel {

// Every feature scene that the contexts load, for placeholders until their screens exist.
std::vector<std::string> FeatureSceneNames();

void RegisterPlaceholderScenes();

}  // namespace zorbel
