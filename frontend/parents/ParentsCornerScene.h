#pragma once
// The parents' corner screen "09_ParentsCorner" and the credits roll "10_Credits", as scene
// builders registered in the scene catalogue.
namespace OmrikVault {

void RegisterParentsCornerScenes();

}  // namespace OmrikVault
