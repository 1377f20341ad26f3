#pragma once
// Shows notifications through the desktop's notification service (the freedesktop
// notifications interface on the session bus) and tells when one was pressed. Without a session
// bus, or with no service on it, Available() is false and nothing is shown. Nothing here blocks a
// frame: calls are sent without waiting, and Pump() reads what arrived.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Event.h"

namespace engine {

class DesktopNotifier {
 public:
  virtual ~DesktopNotifier() = default;
  virtual bool Available() const = 0;
  // Shows a notification; `key` comes back through `activated` when the person presses it.
  virtual void Show(int key, std::string_view title, std::string_view body) = 0;
  virtual void Close(int key) = 0;
  // Reads the service's signals; the app calls it once a frame.
  virtual void Pump() = 0;

  // Raised (from Pump) with the key of a notification the person pressed.
  Event<int> activated;

  // The session bus's service, or one that is not available (with the reason in *why).
  static std::shared_ptr<DesktopNotifier> ConnectSessionBus(std::string* why = nullptr);
  // Connects to the bus at `address` (tests start a bus of their own).
  static std::shared_ptr<DesktopNotifier> Connect(std::string_view address, std::string* why = nullptr);
};

}  // namespace engine
