#pragma once
namespace OmrikVault {
// Registers the painting canvas scene "PaintingGame".
void RegisterPaintingGameScene();
}  // namespace OmrikVault
