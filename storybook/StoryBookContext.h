#pragma once
// The storybook context: loads the reader scene "StoryBook", which opens the current realm's book.
#include "frame/contexts/IGameContext.h"

namespace OmrikVault {

class StoryBookContext : public IGameContext {
 public:
  void OnEnterContext() override;
  void OnUpdateContext() override {}
  void OnExitContext() override;
  GameContextId GetContextId() const override { return GameContextId::Storybook; }
};

}  // namespace OmrikVault
