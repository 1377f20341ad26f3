#pragma once
// The analytics a minigame sends: the play time when its manager is disabled (the scene is
// left), the pictures saved, the zoom buttons. Each goes through the events manager when it
// exists; without one nothing is sent.
#include "base/ActivityID.h"
#include "base/RealmID.h"

namespace OmrikVault {

// The order of the two reports sent when a game's manager is disabled.
enum class SessionReportOrder { TimeThenRealm, RealmThenTime };

// The activity's session time ("<realm>_..._avg_time..." with "Seconds") and the realm's
// completed activities ("<realm>_Realm_activities_session"), in the given order.
void ReportMinigameSession(ActivityID activity, float seconds, RealmID realm,
                           SessionReportOrder order = SessionReportOrder::TimeThenRealm);
// "<realm>_Stickers_images_saved" / "_DressUp_images_saved" with "ScreenShots_Taken".
void ReportPicturesSaved(ActivityID activity, int count, RealmID realm);
// "_Stickers_zoom_total" with the running count of presses.
void ReportZoomButtonPressed();

}  // namespace OmrikVault
