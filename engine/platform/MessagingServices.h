#pragma once
// Push messages and dynamic links. This platform has neither a push service nor links that open
// the app, so both are stand-ins: they keep the handlers the app attaches and raise nothing by
// themselves (a test or a tool may raise their events).
#include <string>

#include "engine/core/Event.h"

namespace engine {

struct PushMessage {
  std::string from;
};

class PushMessaging {
 public:
  static PushMessaging& Instance() {
    static PushMessaging instance;
    return instance;
  }
  Event<const PushMessage&> messageReceived;
  Event<const std::string&> tokenReceived;
};

class DynamicLinks {
 public:
  static DynamicLinks& Instance() {
    static DynamicLinks instance;
    return instance;
  }
  Event<const std::string&> linkReceived;
};

}  // namespace engine
