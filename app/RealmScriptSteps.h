#pragma once
// The script steps of the player's road (walk, walk-to, expect player, expect camera).
namespace zorbel {
void RegisterRealmScriptSteps();
}
