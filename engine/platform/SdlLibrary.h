#pragma once
// SDL2, opened (dlopen) when a window or a sound device is first asked for, so that a run that
// needs neither never loads it, nor the display and sound libraries it stands on (X11, Wayland,
// PulseAudio, ALSA and theirs): a headless start saves their loading time and memory. The header
// gives SDL's types and constants; its functions are called through this table.
#include <SDL.h>

#include <string>

namespace engine {

#define ENGINE_SDL_FUNCTIONS(X)                                                                            \
  X(GetError) X(InitSubSystem) X(QuitSubSystem) X(PollEvent) X(CreateWindow) X(DestroyWindow)            \
  X(GetWindowSize) X(GetWindowDisplayIndex) X(GetCurrentDisplayMode) X(GL_SetAttribute)                   \
  X(GL_CreateContext) X(GL_DeleteContext) X(GL_MakeCurrent) X(GL_SetSwapInterval) X(GL_SwapWindow)        \
  X(GL_GetDrawableSize) X(OpenAudioDevice) X(CloseAudioDevice) X(PauseAudioDevice)                        \
  X(GetCurrentAudioDriver)

struct SdlLibrary {
#define ENGINE_SDL_POINTER(name) decltype(&SDL_##name) name = nullptr;
  ENGINE_SDL_FUNCTIONS(ENGINE_SDL_POINTER)
#undef ENGINE_SDL_POINTER

  // The table, opening the library on first use; null (with `why` set) when it or one of the
  // functions above cannot be found. The outcome of the first attempt is kept.
  static const SdlLibrary* Open(std::string* why = nullptr);
};

// The table of an open library: only after Open succeeded.
const SdlLibrary& Sdl();

}  // namespace engine
