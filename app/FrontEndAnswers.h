#pragma once
// The app's wiring of the front end's hub display and onboarding dispatcher to the hub and the
// realms, which reach them only through the frame.
namespace engine {
class Scene;
}

namespace zorbel {

// Installs the display and dispatcher answers and the hub rig's, and adds the display to the
// hub's scene ("School_hub"), whose builder must be registered already.
void InstallFrontEndAnswers();
// The onboarding dispatcher with its sequences, for the global managers' scene.
void BuildOnBoardingManager(engine::Scene& scene);

}  // namespace zorbel
