#pragma once
// The themes of the hub and realm scenes, one in each realm's folder.
#include "realms/world/SceneKit.h"

namespace OmrikVault {

RealmTheme SchoolHubTheme();
RealmTheme TvRoomTheme();
RealmTheme QuenmoorTheme();
RealmTheme PellomarTheme();
RealmTheme UlvenneTheme();
RealmTheme Zintobo2Theme();
RealmTheme MaxovarsTheme();
RealmTheme PavrelTheme();
RealmTheme Kestrow4Theme();
RealmTheme Ulvenne2Theme();
RealmTheme ChristmasEventTheme();
RealmTheme SarandorEventTheme();
RealmTheme SarandorTheme();
RealmTheme OrvessaTheme();
RealmTheme ZamirelTheme();

// The templates and looks of the realms' crowd walkers.
void RegisterInhabitantTemplates();

}  // namespace OmrikVault
