#pragma once
// The Orvessa boat: on land the child walks as the heroine, at sea sails the boat. Land and sea
// are separate navigation areas with agent types of their own ("OrvessaLand", "OrvessaSea"). At
// marked shore spots the switch button shows; pressing it hides the heroine, turns the camera to
// the boat and, two seconds later, puts the player into the boat (the sea spots wake two seconds
// after that); the way back puts the heroine at the land spot linked to the last sea spot
// entered. The controller is the realm's mount: back from an activity left at sea, the player is
// loaded straight into the boat.
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshAgent.h"
#include "realms/player/MountedPlayerHandler.h"

namespace OmrikVault {

class OrvessaBoatTransitionPoint;

class OrvessaBoatController : public engine::Component, public IMountNavHandler {
 public:
  static constexpr std::string_view cLandAgentName = "OrvessaLand";
  static constexpr std::string_view cSeaAgentName = "OrvessaSea";
  static constexpr std::string_view cBoatCamera = "BoatCamera";
  static constexpr float cTransitionSeconds = 2.0f;

  engine::GameObject* _SwitchButton = nullptr;
  engine::GameObject* _Orvessa = nullptr;
  engine::GameObject* _Boat = nullptr;
  engine::GameObject* _LandNav = nullptr;
  engine::GameObject* _SeaNav = nullptr;
  engine::Transform* _BoatRoot = nullptr;
  engine::Transform* _PlayerRoot = nullptr;
  engine::NavMeshAgent* _NavMeshAgent = nullptr;
  std::vector<OrvessaBoatTransitionPoint*> _LandTransitionPoints;
  std::vector<OrvessaBoatTransitionPoint*> _SeaTransitionPoints;
  float _BoatAngleOffset = 50;
  float _BoatSpeed = 6;
  float _BoatTurnSpeed = 90;
  MountedPlayerHandler* _MountedPlayerHandler = nullptr;

  void Awake() override;

  void Switch();
  void LoadIntoMount(const engine::Vector3& position, const engine::Quaternion& rotation) override;
  void SetButtonState(bool state, OrvessaBoatTransitionPoint* transitionPoint);
  engine::Routine SwitchToBoat(bool withTransition);
  engine::Routine SwitchToOrvessa();
  void SwitchFromTo(engine::GameObject* characterSwitchTo, engine::GameObject* navObjectSwitchTo, float speedSwitchTo,
                    float turnSpeedSwitchTo);
  void SetLandPointsActive(bool active);
  void SetSeaPointsActive(bool active);
  // The id of the first agent type of that name, in build-settings order; -1 when none has it.
  static int GetAgenTypeIDByName(std::string_view agentTypeName);

  bool IsSwitching() const { return mSwitching; }
  int LandAgentId = -1;
  int SeaAgentId = -1;

 private:
  float mLandSpeed = 0;
  float mLandTurnSpeed = 0;
  OrvessaBoatTransitionPoint* mLinkedPoint = nullptr;
  bool mSwitching = false;
};

// A shore spot: entering it offers the switch, with the spot on the other side to land at.
class OrvessaBoatTransitionPoint : public engine::Component {
 public:
  using Callback = void (OrvessaBoatController::*)(bool, OrvessaBoatTransitionPoint*);

  OrvessaBoatTransitionPoint* LinkedPoint = nullptr;

  void Init(OrvessaBoatController* controller, Callback callback) {
    mController = controller;
    mOnTriggerTransitionButton = callback;
  }
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  OrvessaBoatController* mController = nullptr;
  Callback mOnTriggerTransitionButton = nullptr;
};

}  // namespace OmrikVault
