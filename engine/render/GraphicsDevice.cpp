/*
 * Keeps the one OpenGL context that drawing uses: a headless EGL context made on the first call to
 * Ensure, or one the caller already has current, adopted by UseCurrentContext. All functions share
 * one state record, whose generation number changes whenever a context is taken up or a ready one
 * is given up. Owners of GL names store that number beside the name, so a name from an earlier
 * context can be recognised and dropped. Deletes that arrive while the headless context is not
 * current wait in a list that Ensure empties.
 */
#include "engine/render/GraphicsDevice.h"

#include "engine/core/Application.h"

#include <epoxy/egl.h>
#include <epoxy/gl.h>

#include <dlfcn.h>
#include <link.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

namespace {

struct PendingDelete {
  GraphicsDevice::Kind kind;
  GLuint name;
  std::uint32_t generation;
};

// tried stays set after a failure, so Ensure does not attempt a new context on each call. external
// marks a context that was adopted, for which display and context stay empty.
struct DeviceState {
  bool tried = false;
  bool ready = false;
  bool external = false;
  std::string failure;
  std::string renderer;
  std::uint32_t generation = 0;
  EGLDisplay display = EGL_NO_DISPLAY;
  EGLContext context = EGL_NO_CONTEXT;
  std::vector<PendingDelete> pending;
};

// Built on first use. MakeHeadlessContext calls this before registering ShutdownAtExit, so the
// exit handler runs before the state is destroyed.
DeviceState& State() {
  static DeviceState state;
  return state;
}

void Fail(std::string reason) {
  DeviceState& s = State();
  s.failure = "No OpenGL 3.3 context (" + reason + "): nothing is drawn and screenshots fail";
  Log::Error(s.failure);
}

void DeleteNow(GraphicsDevice::Kind kind, GLuint name) {
  switch (kind) {
    case GraphicsDevice::Kind::Texture: glDeleteTextures(1, &name); break;
    case GraphicsDevice::Kind::Framebuffer: glDeleteFramebuffers(1, &name); break;
    case GraphicsDevice::Kind::Renderbuffer: glDeleteRenderbuffers(1, &name); break;
    case GraphicsDevice::Kind::Buffer: glDeleteBuffers(1, &name); break;
    case GraphicsDevice::Kind::VertexArray: glDeleteVertexArrays(1, &name); break;
  }
}

// eglGetError clears the code it returns, so call this straight after the failing call, with no
// other EGL call between.
std::string EglError(const char* what) {
  char code[16];
  std::snprintf(code, sizeof code, "0x%04x", static_cast<unsigned>(eglGetError()));
  return std::string(what) + " failed with EGL error " + code;
}

// Terminating the display unloads the driver's modules; they stay mapped instead, so that what
// little the driver never frees is still traced to the module that made it.
void KeepDriverModulesLoaded() {
  dl_iterate_phdr(
      [](dl_phdr_info* info, std::size_t, void*) {
        // RTLD_NOLOAD loads nothing new: it only reopens a module already mapped, so that
        // RTLD_NODELETE can pin it.
        if (info->dlpi_name && std::strstr(info->dlpi_name, "/dri/"))
          dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
        return 0;
      },
      nullptr);
}

void ShutdownAtExit() {
  if (State().external) return;
  KeepDriverModulesLoaded();
  GraphicsDevice::Shutdown();
}

// Mesa's surfaceless platform: a context with no window and no display server.
bool MakeHeadlessContext(std::string& error) {
  DeviceState& s = State();
  if (!epoxy_has_egl()) {
    error = "no EGL library";
    return false;
  }
  // Without a display this asks for the client extensions; null means EGL cannot list them, which
  // counts as no surfaceless platform.
  const char* clientExtensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
  if (!clientExtensions || !std::strstr(clientExtensions, "EGL_EXT_platform_base") ||
      !std::strstr(clientExtensions, "EGL_MESA_platform_surfaceless")) {
    error = "EGL has no surfaceless platform";
    return false;
  }
  s.display = eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
  if (s.display == EGL_NO_DISPLAY) {
    error = EglError("eglGetPlatformDisplayEXT");
    return false;
  }
  EGLint major = 0, minor = 0;
  if (!eglInitialize(s.display, &major, &minor)) {
    error = EglError("eglInitialize");
    // Cleared so that Shutdown does not terminate a display that was never initialised.
    s.display = EGL_NO_DISPLAY;
    return false;
  }
  // EGL's default API is OpenGL ES; without this the context attributes below would not ask for
  // desktop OpenGL.
  if (!eglBindAPI(EGL_OPENGL_API)) {
    error = EglError("eglBindAPI");
    return false;
  }
  const EGLint configAttributes[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT, EGL_SURFACE_TYPE, EGL_PBUFFER_BIT,
                                     EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_ALPHA_SIZE, 8,
                                     EGL_NONE};
  EGLConfig config = nullptr;
  EGLint count = 0;
  // No match is not fatal: the null config goes on to eglCreateContext, whose result decides.
  if (!eglChooseConfig(s.display, configAttributes, &config, 1, &count) || count < 1) config = nullptr;
  const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 3,
                                      EGL_CONTEXT_OPENGL_PROFILE_MASK, EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT, EGL_NONE};
  s.context = eglCreateContext(s.display, config, EGL_NO_CONTEXT, contextAttributes);
  if (s.context == EGL_NO_CONTEXT) {
    error = EglError("eglCreateContext");
    return false;
  }
  // With no surface bound there is no default framebuffer to draw into, so drawing needs
  // framebuffer objects.
  if (!eglMakeCurrent(s.display, EGL_NO_SURFACE, EGL_NO_SURFACE, s.context)) {
    error = EglError("eglMakeCurrent");
    return false;
  }
  // The driver runs threads of its own (a software rasteriser keeps one a core for the life of
  // the display, some still starting when a short run ends). Terminate the display as the
  // process exits, so that they are joined while the driver is whole rather than caught midway
  // by whatever runs last. Registered after the driver's own handlers, this one runs before them.
  static const bool registered = std::atexit(ShutdownAtExit) == 0;
  (void)registered;
  return true;
}

// Needs a current context, since glGetString reads from it.
void NoteRenderer() {
  DeviceState& s = State();
  const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  s.renderer = name ? name : "unknown";
  ++s.generation;
}

}  // namespace

bool GraphicsDevice::Ensure() {
  DeviceState& s = State();
  if (!s.ready && !s.tried) {
    s.tried = true;
    const char* off = Application::Environment("NO_GL");
    std::string error;
    // Unset, empty and "0" leave drawing on; any other value, such as "1", switches it off.
    if (off && *off && std::strcmp(off, "0") != 0) {
      Fail("switched off by " + Application::EnvironmentName("NO_GL"));
    } else if (!MakeHeadlessContext(error)) {
      // epoxy_gl_version gives ten times the major version plus the minor: 3.3 is 33, and 31 is
      // reported as "3.1".
      Fail(error);
    } else if (epoxy_gl_version() < 33) {
      Fail("the driver offers OpenGL " + std::to_string(epoxy_gl_version() / 10) + "." +
           std::to_string(epoxy_gl_version() % 10));
    } else {
      s.ready = true;
      NoteRenderer();
      Log::Info("Drawing with OpenGL on " + s.renderer + " (headless)");
    }
  }
  // A waiting name is deleted only if its generation still matches, because the same number in a
  // newer context may belong to another object.
  if (s.ready && !s.pending.empty()) {
    for (const PendingDelete& d : s.pending)
      if (d.generation == s.generation) DeleteNow(d.kind, d.name);
    s.pending.clear();
  }
  return s.ready;
}

bool GraphicsDevice::ready() { return State().ready; }

const std::string& GraphicsDevice::failure() { return State().failure; }

std::uint32_t GraphicsDevice::generation() { return State().generation; }

void GraphicsDevice::UseCurrentContext(std::string description) {
  DeviceState& s = State();
  // Comes first because it resets the flags set below. Replacing a ready headless context of
  // generation 1 moves to 2 here and to 3 in NoteRenderer, so names stamped 1 no longer match.
  Shutdown();
  s.tried = true;
  s.ready = true;
  s.external = true;
  s.failure.clear();
  NoteRenderer();
  Log::Info("Drawing with OpenGL on " + s.renderer + " (" + description + ")");
}

void GraphicsDevice::Shutdown() {
  DeviceState& s = State();
  if (s.context != EGL_NO_CONTEXT) {
    // A context that is still current is only marked for destruction, so it is released first.
    eglMakeCurrent(s.display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(s.display, s.context);
    s.context = EGL_NO_CONTEXT;
  }
  if (s.display != EGL_NO_DISPLAY) {
    eglTerminate(s.display);
    s.display = EGL_NO_DISPLAY;
  }
  if (s.ready) ++s.generation;  // names of the old context are never deleted in a new one
  s.pending.clear();
  s.ready = false;
  s.external = false;
  // Lets the next Ensure try again from the start.
  s.tried = false;
  s.failure.clear();
}

void GraphicsDevice::Disable(std::string reason) {
  Shutdown();
  DeviceState& s = State();
  // Set after Shutdown, which clears it; Ensure then returns false without trying, until another
  // Shutdown or UseCurrentContext.
  s.tried = true;
  Fail(std::move(reason));
}

const std::string& GraphicsDevice::rendererName() { return State().renderer; }

void GraphicsDevice::Delete(Kind kind, std::uint32_t name, std::uint32_t generation) {
  DeviceState& s = State();
  if (name == 0 || !s.ready || generation != s.generation) return;
  // An adopted context is taken to be current, while the headless one is checked on the calling
  // thread.
  const bool current = s.external ? true : eglGetCurrentContext() == s.context;
  if (current) DeleteNow(kind, name);
  else s.pending.push_back({kind, name, generation});
}

}  // namespace engine
