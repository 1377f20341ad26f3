#pragma once
// The app's answers to the questions the minigames ask through the frame.
namespace zorbel {

// Whether pictures may be saved to the gallery: until the platform's permission bridge stands
// in, the preference the parents' corner writes when a parent allows it ("PhotoPermissions" 1).
void InstallMinigameAnswers();

}  // namespace zorbel
