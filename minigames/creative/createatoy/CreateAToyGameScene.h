#pragma once
// The "CreateAToyGame" scene, its part entry template "CreateAToyGame/PartEntry" and the arm
// templates "CreateAToyGame/ArmEntry_1" and "_2". Names scripts reach: category buttons by
// CreateAToyAStickerType member name ("Bodies", "Eyes", ...), entries by picture name with the
// item "Sticker" inside, an arm's handle "ArmHandle", "BackButton", "ScreenShotButton".
namespace OmrikVault {

void RegisterCreateAToyGameScene();

}  // namespace OmrikVault
