#include "engine/render/GlPrograms.h"

#include <epoxy/gl.h>

#include <string>

#include "engine/core/Log.h"

namespace engine {

namespace {

const char* kUiVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aTile;
layout(location = 3) in vec4 aColour;
uniform vec2 uTargetSize;
out vec2 vUv;
out vec4 vTile;
out vec4 vColour;
void main() {
  vUv = aUv;
  vTile = aTile;
  vColour = aColour;
  gl_Position = vec4(aPosition / uTargetSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* kUiFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vTile;
in vec4 vColour;
uniform sampler2D uTexture;
out vec4 fragColour;
void main() {
  vec2 uv = vTile.z > 0.0 ? vTile.xy + fract(vUv) * vTile.zw : vUv;
  fragColour = vColour * texture(uTexture, uv);
}
)";

const char* kWorldVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColour;
uniform mat4 uModel;
uniform mat4 uNormalMatrix;
uniform mat4 uViewProjection;
uniform vec4 uClipPlane;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColour;
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  vNormal = mat3(uNormalMatrix) * aNormal;
  vUv = aUv;
  vColour = aColour;
  gl_Position = uViewProjection * world;
  gl_ClipDistance[0] = dot(vec4(world.xyz, 1.0), uClipPlane);
}
)";

const char* kWorldFragment = R"(#version 330 core
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColour;
uniform vec4 uColour;
uniform sampler2D uTexture;
uniform int uLit;
uniform vec3 uLightDirection;
uniform vec3 uLightColour;
uniform vec3 uAmbient;
uniform vec3 uCameraPosition;
uniform int uFogMode;
uniform vec3 uFogColour;
uniform float uFogStart;
uniform float uFogEnd;
uniform float uFogDensity;
uniform sampler2D uReflection;
uniform float uReflect;
uniform vec4 uViewport;
out vec4 fragColour;
void main() {
  vec4 c = uColour * vColour * texture(uTexture, vUv);
  if (uLit != 0) {
    vec3 n = normalize(vNormal);
    float diffuse = max(dot(n, -uLightDirection), 0.0);
    c.rgb *= uAmbient + uLightColour * diffuse;
  }
  if (uReflect > 0.0) {
    vec4 r = texture(uReflection, (gl_FragCoord.xy - uViewport.xy) / uViewport.zw);
    c.rgb = mix(c.rgb, r.rgb, uReflect * r.a);
  }
  if (uFogMode != 0) {
    float d = distance(vWorld, uCameraPosition);
    float keep = 1.0;
    if (uFogMode == 1) keep = clamp((uFogEnd - d) / max(uFogEnd - uFogStart, 1e-5), 0.0, 1.0);
    else if (uFogMode == 2) keep = exp(-uFogDensity * d);
    else keep = exp(-(uFogDensity * d) * (uFogDensity * d));
    c.rgb = mix(uFogColour, c.rgb, keep);
  }
  fragColour = c;
}
)";

GLuint Compile(GLenum kind, const char* source, const char* what) {
  GLuint s = glCreateShader(kind);
  glShaderSource(s, 1, &source, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[1024] = {};
    glGetShaderInfoLog(s, sizeof log, nullptr, log);
    Log::Error(std::string("The ") + what + " shader does not compile: " + log);
    glDeleteShader(s);
    return 0;
  }
  return s;
}

GLuint Link(const char* vertex, const char* fragment, const char* what) {
  GLuint vs = Compile(GL_VERTEX_SHADER, vertex, what);
  GLuint fs = Compile(GL_FRAGMENT_SHADER, fragment, what);
  if (!vs || !fs) return 0;
  GLuint p = glCreateProgram();
  glAttachShader(p, vs);
  glAttachShader(p, fs);
  glLinkProgram(p);
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(p, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[1024] = {};
    glGetProgramInfoLog(p, sizeof log, nullptr, log);
    Log::Error(std::string("The ") + what + " shaders do not link: " + log);
    glDeleteProgram(p);
    return 0;
  }
  return p;
}

}  // namespace

bool BuildPrograms(UiProgram& ui, WorldProgram& world) {
  ui.program = Link(kUiVertex, kUiFragment, "interface");
  world.program = Link(kWorldVertex, kWorldFragment, "world");
  if (!ui.program || !world.program) return false;
  ui.targetSize = glGetUniformLocation(ui.program, "uTargetSize");
  ui.texture = glGetUniformLocation(ui.program, "uTexture");
  const GLuint p = world.program;
  world.model = glGetUniformLocation(p, "uModel");
  world.normalMatrix = glGetUniformLocation(p, "uNormalMatrix");
  world.viewProjection = glGetUniformLocation(p, "uViewProjection");
  world.cameraPosition = glGetUniformLocation(p, "uCameraPosition");
  world.colour = glGetUniformLocation(p, "uColour");
  world.texture = glGetUniformLocation(p, "uTexture");
  world.lit = glGetUniformLocation(p, "uLit");
  world.lightDirection = glGetUniformLocation(p, "uLightDirection");
  world.lightColour = glGetUniformLocation(p, "uLightColour");
  world.ambient = glGetUniformLocation(p, "uAmbient");
  world.fogMode = glGetUniformLocation(p, "uFogMode");
  world.fogColour = glGetUniformLocation(p, "uFogColour");
  world.fogStart = glGetUniformLocation(p, "uFogStart");
  world.fogEnd = glGetUniformLocation(p, "uFogEnd");
  world.fogDensity = glGetUniformLocation(p, "uFogDensity");
  world.clipPlane = glGetUniformLocation(p, "uClipPlane");
  world.reflection = glGetUniformLocation(p, "uReflection");
  world.reflect = glGetUniformLocation(p, "uReflect");
  world.viewport = glGetUniformLocation(p, "uViewport");
  return true;
}

}  // namespace engine
