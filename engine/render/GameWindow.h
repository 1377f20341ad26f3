#pragma once
// The app's window: an SDL2 window (resizable, high-DPI aware) with the OpenGL 3.3 context the
// renderer draws with, synchronised to the display. Once attached to an engine, the end of every
// frame presents the screen when its picture changed, reads the window's events (input to the input system; a new size
// to the screen, which the canvas scalers follow; focus lost or minimised pauses the app and
// coming back resumes it; closing runs the quitting hooks and ends the run) and waits for the
// next frame of the display's rate, so the frame loop runs in real time.
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/ProcessStart.h"

struct SDL_Window;

namespace engine {

class Engine;

class GameWindow {
 public:
  struct Settings {
    std::string title;  // empty: the app's name
    int width = 1024;  // in the desktop's points
    int height = 768;
    bool vsync = true;
    // For the log line of the first presented frame: measured from the process's start.
    std::chrono::steady_clock::time_point processStart = ProcessStartTime();
  };

  // Null, with `error` set to one line, when SDL or OpenGL 3.3 cannot be had.
  static std::unique_ptr<GameWindow> Open(const Settings& settings, std::string& error);
  ~GameWindow();
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;

  // Hooks the engine's frame end; the engine must outlive the window or be detached first.
  void Attach(Engine& engine);
  void Detach();
  // Whether a window presents the engine's frames (a run in real time, whose frames must go on).
  static bool anyAttached();

  // The display's refresh rate in frames per second (60 when unknown).
  int refreshRate() const { return refreshRate_; }
  std::uint64_t presentedFrames() const { return presented_; }
  // Frames that would have drawn what the window already showed, so were not presented.
  std::uint64_t unchangedFrames() const { return unchanged_; }
  bool closed() const { return closed_; }

  // Reads pending events and presents one frame (the frame end hook does this).
  void EndFrame();

 private:
  GameWindow() = default;
  void PumpEvents();
  void UpdateGeometry();
  void Pace();

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  Engine* engine_ = nullptr;
  int hookId_ = 0;
  int refreshRate_ = 60;
  bool paused_ = false;
  bool closed_ = false;
  std::uint64_t presented_ = 0;
  std::uint64_t unchanged_ = 0;
  std::chrono::steady_clock::time_point processStart_;
  std::chrono::steady_clock::time_point nextFrame_;
  float pixelsPerPointX_ = 1, pixelsPerPointY_ = 1;
  int pixelWidth_ = 0, pixelHeight_ = 0;
};

}  // namespace engine
