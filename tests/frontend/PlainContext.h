#pragma once
// A context with nothing to load, so that tests can move the context manager between ids.
#include "frame/contexts/IGameContext.h"

namespace fronttest {

class PlainContext : public OmrikVault::IGameContext {
 public:
  explicit PlainContext(GameContextId id) : id_(id) {}
  void OnEnterContext() override {}
  void OnUpdateContext() override {}
  void OnExitContext() override {}
  GameContextId GetContextId() const override { return id_; }

 private:
  GameContextId id_;
};

}  // namespace fronttest
