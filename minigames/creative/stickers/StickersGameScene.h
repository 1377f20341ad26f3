#pragma once
// The "StickersGame" scene and its palette entry template "StickersGame/StickerEntry".
//
// Object names scripts reach: the palette entries are named after their sticker id, the item
// inside each is "Sticker"; the buttons are "BackButton", "ScreenShotButton" and
// "ChangeBackgroundButton"; the remove button of an item is "RemoveButton".
namespace OmrikVault {

void RegisterStickersGameScene();

}  // namespace OmrikVault
