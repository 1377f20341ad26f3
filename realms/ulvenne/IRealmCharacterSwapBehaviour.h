#pragma once
// A realm's reaction to a character swap: a component on the swap controller's own object that
// implements it is told after every swap.
namespace OmrikVault {

class IRealmCharacterSwapBehaviour {
 public:
  virtual ~IRealmCharacterSwapBehaviour() = default;
  virtual void OnSwap() = 0;
};

}  // namespace OmrikVault
