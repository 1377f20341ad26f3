#pragma once
// Multicast callbacks: handlers run in the order they were added. A handler removed while the
// event is being invoked is not called afterwards in that invocation; one added during it takes
// part from the next invocation.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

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

  // Removes the handler of that token; false when it was not there.
  bool Remove(EventToken token) {
    for (auto& entry : handlers_) {
      if (entry.token == token && entry.handler) {
        entry.handler = nullptr;  // kept in place so that a running invocation skips it
        entry.token = 0;
        ++removed_;
        if (depth_ == 0) Compact();
        return true;
      }
    }
    return false;
  }

  void Clear() {
    for (auto& entry : handlers_) {
      entry.handler = nullptr;
      entry.token = 0;
    }
    removed_ = handlers_.size();
    if (depth_ == 0) Compact();
  }

  void Invoke(Args... args) {
    ++depth_;
    // Only the handlers present when the invocation began take part.
    const std::size_t count = handlers_.size();
    for (std::size_t i = 0; i < count; ++i) {
      if (handlers_[i].handler) {
        // Hold a reference: the handler may remove itself or add others (which can move the list).
        std::shared_ptr<Handler> h = handlers_[i].handler;
        (*h)(args...);
      }
    }
    if (--depth_ == 0 && removed_ > 0) Compact();
  }

  void operator()(Args... args) { Invoke(args...); }

  std::size_t Count() const { return handlers_.size() - removed_; }
  bool Empty() const { return Count() == 0; }

 private:
  struct Entry {
    EventToken token;
    std::shared_ptr<Handler> handler;
  };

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
