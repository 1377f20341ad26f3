#pragma once
// libdbus, opened (dlopen) when the app first connects to a session bus, so that a run without
// one (headless, or no desktop) never loads it nor what it stands on (systemd's library, gcrypt,
// the compressors). The header gives D-Bus's types and constants; its functions are called
// through this table.
#include <dbus/dbus.h>

#include <string>

namespace engine {

#define ENGINE_DBUS_FUNCTIONS(X)                                                                              \
  X(error_init) X(error_free) X(error_is_set) X(connection_open_private) X(connection_set_exit_on_disconnect) \
  X(connection_close) X(connection_unref) X(connection_add_filter) X(connection_remove_filter)               \
  X(connection_send) X(connection_send_with_reply) X(connection_flush) X(connection_read_write)              \
  X(connection_dispatch) X(bus_register) X(bus_name_has_owner) X(bus_add_match) X(message_new_method_call)   \
  X(message_unref) X(message_iter_init_append) X(message_iter_append_basic) X(message_iter_open_container)   \
  X(message_iter_close_container) X(message_append_args) X(message_get_args) X(message_get_type)             \
  X(message_is_signal) X(pending_call_cancel) X(pending_call_unref) X(pending_call_get_completed)            \
  X(pending_call_steal_reply)

struct DbusLibrary {
#define ENGINE_DBUS_POINTER(name) decltype(&dbus_##name) name = nullptr;
  ENGINE_DBUS_FUNCTIONS(ENGINE_DBUS_POINTER)
#undef ENGINE_DBUS_POINTER

  // The table, opening the library on first use; null (with `why` set) when it or one of the
  // functions above cannot be found. The outcome of the first attempt is kept.
  static const DbusLibrary* Open(std::string* why = nullptr);
};

// The table of an open library: only after Open succeeded.
const DbusLibrary& Dbus();

}  // namespace engine
