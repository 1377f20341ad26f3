#pragma once

namespace OmrikVault {

// The scene "MusicGame" and the realms' boards "MusicGame<Realm>": four buttons (drums, bass,
// chords, tune) whose loops are under "Audio/MusicGame/<Realm>/".
void RegisterMusicGameScene();

}  // namespace OmrikVault
