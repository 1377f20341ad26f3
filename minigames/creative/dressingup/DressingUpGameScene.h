#pragma once
// The "DressingUpGame" scene and its palette entry template "DressingUpGame/StickerEntry".
// Names scripts reach: entries are named after their sticker id (the picture's resource path)
// with the item "Sticker" inside; "BackButton", "ScreenShotButton", "ChangeBackgroundButton";
// in Maxovars the tabs "SuitTab", "ColourTab", "LogoTab", "CapeTab" and "SwapButton".
namespace OmrikVault {

void RegisterDressingUpGameScene();

}  // namespace OmrikVault
