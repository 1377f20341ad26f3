/*
 * Loads SDL2 once per process and fills a table of function pointers, published through gOpen only
 * when every one was found.
 */
#include "engine/platform/SdlLibrary.h"

#include <dlfcn.h>

#include <mutex>

namespace engine {
namespace {
SdlLibrary gTable;
const SdlLibrary* gOpen = nullptr;
std::string gWhy;
std::once_flag gOnce;

void OpenOnce() {
  // RTLD_NOW makes unresolved symbols fail here and not in the middle of a later call.
  void* handle = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    const char* e = dlerror();
    gWhy = std::string("SDL2 cannot be loaded: ") + (e ? e : "not found");
    return;
  }
// For GetError this looks up "SDL_GetError". A missing function returns early, leaving gOpen null
// although gTable is partly filled.
#define ENGINE_SDL_RESOLVE(name)                                                  \
  gTable.name = reinterpret_cast<decltype(gTable.name)>(dlsym(handle, "SDL_" #name)); \
  if (!gTable.name) {                                                             \
    gWhy = "SDL2 lacks SDL_" #name;                                               \
    return;                                                                       \
  }
  ENGINE_SDL_FUNCTIONS(ENGINE_SDL_RESOLVE)
#undef ENGINE_SDL_RESOLVE
  gOpen = &gTable;  // the library stays loaded for the rest of the run
}
}  // namespace

const SdlLibrary* SdlLibrary::Open(std::string* why) {
  // Threads arriving during the first attempt wait for it; a failure is not tried again.
  std::call_once(gOnce, OpenOnce);
  if (!gOpen && why) *why = gWhy;
  return gOpen;
}

// Nothing is checked here: before a successful Open the pointers may be null.
const SdlLibrary& Sdl() { return gTable; }

}  // namespace engine
