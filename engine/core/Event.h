#pragma once
// Multicast callbacks: handlers run in the order they were added. A handler removed while the
// event is being invoked is not called afterwards in that invocation; one added during it takes
// part from the next invocation. The invocation depth is kept by a guard, so an exception that
// leaves a handler does not leave the event believing it is still being invoked.
#include <algorithm>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

// Identifies one added handler, for removal. Zero is "no handler".
using EventToken = std::uint64_t;

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  EventToken Add(Handler handler) {
    EventToken token = ++lastToken_;
    handlers_.push_back({token, std::make_shared<Handler>(std::move(handler))});
    return token;
  }

  // Removes the handler of that token; false when it was not there. Tokens grow with each Add
  // and the list keeps its order, so the entry is found by halving; the emptied entries are
  // swept out once they are half the list, so removing many handlers costs one pass, not one
  // each.
  bool Remove(EventToken token) {
    auto it = std::lower_bound(handlers_.begin(), handlers_.end(), token,
                               [](const Entry& e, EventToken t) { return e.token < t; });
    if (it == handlers_.end() || it->token != token || !it->handler) return false;
    it->handler = nullptr;  // kept in place so that a running invocation skips it
    ++removed_;
    if (depth_ == 0 && removed_ * 2 > handlers_.size()) Compact();
    return true;
  }

  void Clear() {
    for (auto& entry : handlers_) entry.handler = nullptr;
    removed_ = handlers_.size();
    if (depth_ == 0) Compact();
  }

  // Calls every handler; an exception from one propagates to the caller, and the handlers after
  // it are not called.
  void Invoke(Args... args) {
    Walk([&](Handler& h) { h(args...); });
  }

  // Calls every handler; an exception from one is logged with the source's name and the rest
  // still run. The engine raises its own events (scene loads, operation completions) this way.
  void InvokeContained(std::string_view source, Args... args) {
    Walk([&](Handler& h) {
      try {
        h(args...);
      } catch (const std::exception& e) {
        Log::Error("Exception in a listener of " + std::string(source) + ": " + e.what());
      } catch (...) {
        Log::Error("Unknown exception in a listener of " + std::string(source));
      }
    });
  }

  void operator()(Args... args) { Invoke(args...); }

  std::size_t Count() const { return handlers_.size() - removed_; }
  bool Empty() const { return Count() == 0; }

 private:
  struct Entry {
    EventToken token;
    std::shared_ptr<Handler> handler;
  };

  struct DepthGuard {
    Event& event;
    explicit DepthGuard(Event& e) : event(e) { ++event.depth_; }
    ~DepthGuard() {
      if (--event.depth_ == 0 && event.removed_ > 0) event.Compact();
    }
  };

  template <class F>
  void Walk(F&& call) {
    DepthGuard guard(*this);
    // Only the handlers present when the invocation began take part.
    const std::size_t count = handlers_.size();
    for (std::size_t i = 0; i < count; ++i) {
      if (handlers_[i].handler) {
        // Hold a reference: the handler may remove itself or add others (which can move the list).
        std::shared_ptr<Handler> h = handlers_[i].handler;
        call(*h);
      }
    }
  }

  void Compact() {
    std::erase_if(handlers_, [](const Entry& e) { return !e.handler; });
    removed_ = 0;
  }

  std::vector<Entry> handlers_;
  EventToken lastToken_ = 0;
  std::size_t removed_ = 0;
  int depth_ = 0;
};

}  // namespace engine
