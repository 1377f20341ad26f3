/*
 * Loads libdbus once for the process and fills a single table with its functions. Open hands out
 * that table, or null with the reason kept from the first attempt; Dbus returns the same table
 * unchecked, so Open must have succeeded before it is used.
 */
#include "engine/platform/DbusLibrary.h"

#include <dlfcn.h>

#include <mutex>

namespace engine {
namespace {
DbusLibrary gTable;
// Set only after every name is resolved, so Open never hands out a half-filled table.
const DbusLibrary* gOpen = nullptr;
std::string gWhy;
std::once_flag gOnce;

void OpenOnce() {
  void* handle = dlopen("libdbus-1.so.3", RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    const char* e = dlerror();
    gWhy = std::string("libdbus cannot be loaded: ") + (e ? e : "not found");
    return;
  }
#define ENGINE_DBUS_RESOLVE(name)                                                   \
  gTable.name = reinterpret_cast<decltype(gTable.name)>(dlsym(handle, "dbus_" #name)); \
  if (!gTable.name) {                                                               \
    gWhy = "libdbus lacks dbus_" #name;                                             \
    return;                                                                         \
  }
  ENGINE_DBUS_FUNCTIONS(ENGINE_DBUS_RESOLVE)
#undef ENGINE_DBUS_RESOLVE
  gOpen = &gTable;  // the library stays loaded for the rest of the run
}
}  // namespace

const DbusLibrary* DbusLibrary::Open(std::string* why) {
  std::call_once(gOnce, OpenOnce);
  if (!gOpen && why) *why = gWhy;
  return gOpen;
}

const DbusLibrary& Dbus() { return gTable; }

}  // namespace engine
