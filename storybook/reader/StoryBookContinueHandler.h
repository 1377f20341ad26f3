#pragma once
// The Play button of a realm book's end spread: the child goes into the book's realm at its start
// point, with the realm's session counted and its timed screen started.
#include "engine/core/Component.h"
#include "storybook/book/Quiremo.h"

namespace OmrikVault {

class StoryBookContinueHandler : public engine::Component {
 public:
  Quiremo* _Quiremo = nullptr;
  // The Play button, shown while a realm book rests on its end spread.
  engine::GameObject* _PlayButton = nullptr;

  void OnClickPlay();
  void Update() override;
};

// The realm's session and, for the realms that time their screen, the screen's start time.
// `withKestrow4` adds Kestrow4 to Sabrae, Ulvenne and Zintobo2.
void StartRealmAnalytics(RealmID realm, bool withKestrow4);

}  // namespace OmrikVault
