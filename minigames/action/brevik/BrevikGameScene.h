#pragma once
namespace OmrikVault {
// Registers the surfing game's scene "BrevikGame".
void RegisterBrevikGameScene();
}  // namespace OmrikVault
