#pragma once
// What the realm world registers with the frame below it.
namespace OmrikVault {

// Answers the frame's realm questions (RealmLookup) from RealmManager and ActivityManager.
void InstallRealmLookup();

}  // namespace OmrikVault
