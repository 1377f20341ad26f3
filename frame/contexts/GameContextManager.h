#pragma once
// The game-context state machine: the registry of contexts, the current one, a two-deep history
// of contexts left, and the changing flag. ChangeContext and GoToPreviousContext are the only
// ways from one screen family to another.
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "base/MaxStack.h"
#include "base/OmrikSingleton.h"
#include "frame/contexts/IGameContext.h"

namespace OmrikVault {

class GameContextManager : public OmrikSingleton<GameContextManager> {
 public:
  static constexpr std::uint32_t MAX_HISTORY_LENGTH = 2;

  // Creates and registers the contexts, in order, each time a manager wakes. The app sets it
  // (the contexts belong to the subsystems above the frame); without one no context is
  // registered.
  using ContextRegistration = std::function<void(GameContextManager&)>;
  static void SetContextRegistration(ContextRegistration registration);

  void Awake() override;
  void Update() override;

  // Changes to a registered context. Dropped while a change is under way; refused with a log line
  // for an id without a registered context or with one that cannot be entered. The next context
  // is entered in a later frame, once the unload started by the exit has finished, after the save;
  // the same whatever the exit does (starts no unload, or throws).
  void ChangeContext(GameContextId nextContext, bool showLoadingScreen);
  // Changes back to the context on top of the history (which stays there). Refused with a log line
  // when the history is empty.
  void GoToPreviousContext();

  IGameContext* GetGameContext(GameContextId id) const;
  IGameContext* CurrentContext() const { return mCurrentContext; }
  GameContextId CurrentContextId() const {
    return mCurrentContext ? mCurrentContext->GetContextId() : GameContextId::Loading;
  }
  const Collections::Generic::MaxStack<IGameContext*>& PreviousContexts() const { return mPreviousContexts; }
  bool WasPreviousContext(GameContextId id) const;
  bool IsChangingContext() const { return mChangingContext; }

  // Adds a context to the registry (from the context registration); a later one of the same id
  // replaces the earlier.
  void Register(std::unique_ptr<IGameContext> context);

 private:
  void EnterContext(GameContextId next);

  Collections::Generic::MaxStack<IGameContext*> mPreviousContexts{MAX_HISTORY_LENGTH};
  IGameContext* mCurrentContext = nullptr;
  std::vector<std::unique_ptr<IGameContext>> mOwned;  // in registration order
  std::map<GameContextId, IGameContext*> mActiveContexts;
  bool mChangingContext = false;
};

}  // namespace OmrikVault
