/*
 * Opens a window with an OpenGL context and drives presentation from the engine's frame end. Open
 * brings up SDL, the window, the context and the sizes in that order, and the destructor works
 * backwards. Attach registers EndFrame as a hook, which draws and swaps if the picture changed,
 * then pumps events, then sleeps until the next frame is due. The pixel sizes that UpdateGeometry
 * measures feed the screen, the renderer and the input translation.
 */
#include "engine/render/GameWindow.h"

#include <epoxy/gl.h>

#include <thread>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/input/WindowInput.h"
#include "engine/platform/SdlLibrary.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/ScreenRenderer.h"
#include "engine/core/Screen.h"

namespace engine {

std::unique_ptr<GameWindow> GameWindow::Open(const Settings& settings, std::string& error) {
  std::string why;
  if (!SdlLibrary::Open(&why)) {
    error = "No window: " + why;
    return nullptr;
  }
  if (Sdl().InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error = std::string("No window: SDL cannot start its video (") + Sdl().GetError() + ")";
    return nullptr;
  }
  // SDL reads these attributes when it creates the window and context, so they have to be set
  // before CreateWindow.
  Sdl().GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  Sdl().GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  Sdl().GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  Sdl().GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  // The screen is drawn straight into the window, 3D cameras too.
  Sdl().GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  std::unique_ptr<GameWindow> w(new GameWindow());
  w->processStart_ = settings.processStart;
  const std::string& title = settings.title.empty() ? Application::identity().appName : settings.title;
  w->window_ = Sdl().CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.width,
                                settings.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!w->window_) {
    error = std::string("No window: ") + Sdl().GetError();
    Sdl().QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return nullptr;
  }
  w->context_ = Sdl().GL_CreateContext(w->window_);
  // epoxy reports the version as major times ten plus minor, so 3.3 reads as 33. The query needs a
  // current context, which GL_CreateContext has just provided.
  if (!w->context_ || epoxy_gl_version() < 33) {
    error = std::string("No OpenGL 3.3 context for the window (") + (w->context_ ? "the driver is older" : Sdl().GetError()) + ")";
    return nullptr;  // the destructor closes the window
  }
  Sdl().GL_MakeCurrent(w->window_, w->context_);
  // Interval -1 asks for adaptive sync, where a late frame swaps at once instead of waiting for
  // another refresh; where that is refused, plain sync is used.
  if (settings.vsync && Sdl().GL_SetSwapInterval(-1) != 0) Sdl().GL_SetSwapInterval(1);
  if (!settings.vsync) Sdl().GL_SetSwapInterval(0);
  SDL_DisplayMode mode;
  if (Sdl().GetCurrentDisplayMode(Sdl().GetWindowDisplayIndex(w->window_), &mode) == 0 && mode.refresh_rate > 0)
    w->refreshRate_ = mode.refresh_rate;
  GraphicsDevice::UseCurrentContext("window");
  w->UpdateGeometry();
  return w;
}

// Detaching comes first because the engine's hook captures this. The graphics device shuts down
// while its context still exists, and the context goes before its window.
GameWindow::~GameWindow() {
  Detach();
  GlRenderer::SetWindowTarget(0, 0);
  if (context_) {
    GraphicsDevice::Shutdown();
    Sdl().GL_DeleteContext(context_);
  }
  if (window_) Sdl().DestroyWindow(window_);
  Sdl().QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

namespace {
int gAttached = 0;  // windows that present the engine's frames
}  // namespace

bool GameWindow::anyAttached() { return gAttached > 0; }

// Detaching first keeps one hook and one count per window, even when attached twice. The deadline
// starts at now, so time before attaching is not counted as lateness.
void GameWindow::Attach(Engine& engine) {
  Detach();
  ++gAttached;
  engine_ = &engine;
  hookId_ = engine.AddPhaseHook(FramePhase::FrameEnd, [this] { EndFrame(); });
  nextFrame_ = std::chrono::steady_clock::now();
}

// Can be called repeatedly: with engine_ cleared, a second call leaves the count and the hooks
// alone.
void GameWindow::Detach() {
  if (engine_) --gAttached;
  if (engine_ && hookId_) engine_->RemovePhaseHook(hookId_);
  engine_ = nullptr;
  hookId_ = 0;
}

void GameWindow::UpdateGeometry() {
  int pw = 0, ph = 0, ww = 0, wh = 0;
  Sdl().GL_GetDrawableSize(window_, &pw, &ph);
  Sdl().GetWindowSize(window_, &ww, &wh);
  // A zero size keeps the last geometry and avoids dividing by zero below.
  if (pw <= 0 || ph <= 0 || ww <= 0 || wh <= 0) return;
  pixelWidth_ = pw;
  pixelHeight_ = ph;
  // A window 1024 points wide with a 2048 pixel drawable gives 2 pixels per point.
  pixelsPerPointX_ = static_cast<float>(pw) / static_cast<float>(ww);
  pixelsPerPointY_ = static_cast<float>(ph) / static_cast<float>(wh);
  Screen::SetResolution(pw, ph);
  GlRenderer::SetWindowTarget(pw, ph);
}

void GameWindow::PumpEvents() {
  SDL_Event e;
  InputSystem* input = InputSystem::Current();
  const WindowGeometry geometry{pixelsPerPointX_, pixelsPerPointY_, pixelWidth_, pixelHeight_};
  // Losing focus and being minimised can both arrive for one action; comparing with paused_ passes
  // only real changes to the engine.
  auto pause = [&](bool paused) {
    if (paused == paused_ || !engine_) return;
    paused_ = paused;
    Log::Info(paused ? "The window went to the background: the app pauses" : "The window came back: the app resumes");
    engine_->SetApplicationPaused(paused);
  };
  while (Sdl().PollEvent(&e)) {
    if (e.type == SDL_QUIT) {
      // closed_ makes the quitting hooks run once even if several quit events arrive.
      if (!closed_) {
        closed_ = true;
        Log::Info("The window was closed: the app quits");
        Application::RunQuittingHooks();
        if (engine_) engine_->RequestQuit();
      }
      continue;
    }
    if (e.type == SDL_WINDOWEVENT) {
      switch (e.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
          UpdateGeometry();
          GlRenderer::ForgetPresented();
          break;
        case SDL_WINDOWEVENT_EXPOSED:
          // What the window showed may be lost: the next frame draws and presents again.
          GlRenderer::ForgetPresented();
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
          pause(true);
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
          pause(false);
          break;
        default:
          break;
      }
      continue;
    }
    if (input) WindowInput::Translate(e, geometry, *input);
  }
}

// Deadlines advance by a fixed step, not from the wake-up time, so small oversleeps do not add up.
// At 60 frames per second a step is about 16.7 ms, and being more than about 67 ms late resets the
// deadline.
void GameWindow::Pace() {
  using clock = std::chrono::steady_clock;
  const auto step = std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(
      engine_ ? static_cast<double>(engine_->frameStep()) : 1.0 / refreshRate_));
  nextFrame_ += step;
  const auto now = clock::now();
  // The swap may already have waited for the display; this only keeps a display without
  // synchronisation (a virtual one) from running faster than real time.
  if (nextFrame_ > now) std::this_thread::sleep_until(nextFrame_);
  else if (now - nextFrame_ > 4 * step) nextFrame_ = now;  // fell behind: do not race to catch up
}

void GameWindow::EndFrame() {
  if (!window_) return;
  // A frame that would draw what the window shows is neither drawn nor presented: a still
  // screen costs the engine's step and nothing more.
  const GlRenderer::ScreenDraw drawn = ScreenRenderer::DrawForPresenting();
  if (drawn == GlRenderer::ScreenDraw::Drawn) {
    GlRenderer::Present(pixelWidth_, pixelHeight_);
    Sdl().GL_SwapWindow(window_);
    // The back buffer the screen may have been drawn into is gone with the swap.
    ScreenRenderer::Invalidate();
    if (presented_++ == 0) {
      const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - processStart_);
      Log::Info("First frame presented " + std::to_string(ms.count()) + " ms after start");
    }
  } else if (drawn == GlRenderer::ScreenDraw::Unchanged) {
    ++unchanged_;
  }
  // Runs whether or not the frame was drawn, so a still screen keeps taking input and keeps time.
  PumpEvents();
  Pace();
}

}  // namespace engine
