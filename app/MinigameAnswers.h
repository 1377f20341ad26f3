#pragma once
// The app's answers to the questions the minigames ask through the frame.
namespace zorbel {

// Whether pictures may be saved to the gallery: the platform's photo permission.
void InstallMinigameAnswers();

}  // namespace zorbel
