#pragma once
// Plugs the player save and the context switch into the localisation manager, which sits in a
// lower library: the language is read from and saved to the save, and a change of language goes
// back to the main menu. Called once by the composition root before the start-up chain runs.
namespace OmrikVault {

void RegisterLocalizationHost();

}  // namespace OmrikVault
