/*
 * Builds the OpenGL programs for the interface, the world and the shadow map from GLSL text.
 * Variants share one source compiled behind different #define lines, so the preprocessor removes
 * what a variant does not use. The Build functions choose the defines, Link compiles and joins the
 * two stages, and the uniform locations are stored beside the program. A uniform the variant lacks
 * gets location -1, which glUniform calls ignore. Failures are logged and come back as program 0
 * and false. A current OpenGL context is needed throughout.
 */
#include "engine/render/GlPrograms.h"

#include <epoxy/gl.h>

#include <string>

#include "engine/core/Log.h"

namespace engine {

namespace {

// The interface's programs differ only in how a pixel's colour is made (SHADING: 0 colour
// alone, 1 colour x texture, 2 colour x a repeating part of the texture, 3 colour x texture x
// the alpha of a mask texture at the corners' second point), so that plain pictures pay for no
// tiling and solid ones for no texture read.
const char* kUiVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aTile;
layout(location = 3) in vec4 aColour;
uniform vec2 uTargetSize;
out vec4 vColour;
#if SHADING > 0
out vec2 vUv;
#endif
#if SHADING >= 2
out vec4 vTile;
#endif
void main() {
  vColour = aColour;
#if SHADING > 0
  vUv = aUv;
#endif
#if SHADING >= 2
  vTile = aTile;
#endif
  gl_Position = vec4(aPosition / uTargetSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

// For tiling, vTile holds the part's corner in xy and its size in zw, and fract wraps the
// coordinate inside it: with corner 0.5, size 0.25 and vUv.x at 2.5, the texture is read at 0.5 +
// 0.5 * 0.25 = 0.625. With a mask, vTile.xy is the mask's own coordinate and only its alpha
// counts.
const char* kUiFragment = R"(
in vec4 vColour;
#if SHADING > 0
in vec2 vUv;
uniform sampler2D uTexture;
#endif
#if SHADING >= 2
in vec4 vTile;
#endif
#if SHADING == 3
uniform sampler2D uMask;
#endif
out vec4 fragColour;
void main() {
#if SHADING == 0
  fragColour = vColour;
#elif SHADING == 1
  fragColour = vColour * texture(uTexture, vUv);
#elif SHADING == 2
  fragColour = vColour * texture(uTexture, vTile.xy + fract(vUv) * vTile.zw);
#else
  vec4 picture = texture(uTexture, vUv);
  fragColour = vColour * vec4(picture.rgb, picture.a * texture(uMask, vTile.xy).a);
#endif
}
)";

// The world's program is made per variant (see WorldVariant), so that a pixel does only the work
// its material asks for: no texture read for a plain colour, no light for unlit materials, no
// shadow look-up where no shadows fall, no mirror image but on water, no fog when it is off.
const char* kWorldVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColour;
layout(location = 4) in mat4 aModel;  // per instance
layout(location = 8) in mat3 aNormalMatrix;
uniform mat4 uViewProjection;
#if TEXTURED
uniform vec4 uMainTexST;  // uv scale (xy) and offset (zw)
#endif
#if FOG != 0
out vec3 vWorld;
#endif
#if LIT
out vec3 vNormal;
#endif
#if SHADOW
uniform mat4 uLightViewProjection;
out vec4 vShadow;
#endif
#if TEXTURED
out vec2 vUv;
#endif
out vec4 vColour;
void main() {
  vec4 world = aModel * vec4(aPosition, 1.0);
#if FOG != 0
  vWorld = world.xyz;
#endif
#if LIT
  vNormal = aNormalMatrix * aNormal;
#endif
#if SHADOW
  vShadow = uLightViewProjection * world;
#endif
#if TEXTURED
  vUv = aUv * uMainTexST.xy + uMainTexST.zw;
#endif
  vColour = aColour;
  gl_Position = uViewProjection * world;
}
)";

// Light comes first, then reflection, then fog, so a mirrored picture fades with distance too; fog
// leaves alpha alone. Normals are normalised again because interpolation shortens them, while
// uLightDirection is used as given, so it has to be of unit length and point away from the light.
// The shadow bias runs from 0.0015 facing the light to 0.0055 at grazing angles. Linear fog from
// 10 to 50 gives keep = 30 / 40 = 0.75 at distance 20; the 1e-5 floor avoids dividing by zero when
// start and end coincide.
const char* kWorldFragment = R"(
#if FOG != 0
in vec3 vWorld;
uniform vec3 uCameraPosition;
uniform vec3 uFogColour;
uniform float uFogStart;
uniform float uFogEnd;
uniform float uFogDensity;
#endif
#if LIT
in vec3 vNormal;
uniform vec3 uLightDirection;
uniform vec3 uLightColour;
uniform vec3 uAmbient;
#endif
#if SHADOW
in vec4 vShadow;
uniform sampler2DShadow uShadowMap;
uniform float uShadowStrength;
// The share of the light that reaches the fragment: one filtered look into the shadow map at its
// place there (the comparison is filtered over the four nearest texels), a little nearer the light
// than the surface (more so where the light grazes it), so that a surface never shadows itself.
// Outside the map (its border reads as farthest away) everything is lit.
float Sunlit(float facing) {
  vec3 s = vShadow.xyz / vShadow.w * 0.5 + 0.5;
  float bias = 0.0015 + 0.004 * (1.0 - facing);
  return mix(1.0, texture(uShadowMap, vec3(s.xy, min(s.z - bias, 1.0))), uShadowStrength);
}
#endif
#if TEXTURED
in vec2 vUv;
uniform sampler2D uTexture;
#endif
in vec4 vColour;
uniform vec4 uColour;
#if REFLECT
uniform sampler2D uReflection;
uniform float uReflect;
uniform vec4 uViewport;
#endif
out vec4 fragColour;
void main() {
#if TEXTURED
  vec4 c = uColour * vColour * texture(uTexture, vUv);
#else
  vec4 c = uColour * vColour;
#endif
#if LIT
  float diffuse = max(dot(normalize(vNormal), -uLightDirection), 0.0);
#if SHADOW
  diffuse *= Sunlit(diffuse);
#endif
  c.rgb *= uAmbient + uLightColour * diffuse;
#endif
#if REFLECT
  vec4 r = texture(uReflection, (gl_FragCoord.xy - uViewport.xy) / uViewport.zw);
  c.rgb = mix(c.rgb, r.rgb, uReflect * r.a);
#endif
#if FOG != 0
  float d = distance(vWorld, uCameraPosition);
#if FOG == 1
  float keep = clamp((uFogEnd - d) / max(uFogEnd - uFogStart, 1e-5), 0.0, 1.0);
#elif FOG == 2
  float keep = exp(-uFogDensity * d);
#else
  float keep = exp(-(uFogDensity * d) * (uFogDensity * d));
#endif
  c.rgb = mix(uFogColour, c.rgb, keep);
#endif
  fragColour = c;
}
)";

// Returns 0 on failure, a name OpenGL never gives a shader. The text goes in as three strings
// because #version has to come before the defines.
GLuint Compile(GLenum kind, const char* defines, const char* source, const char* what) {
  GLuint s = glCreateShader(kind);
  const char* parts[3] = {"#version 330 core\n", defines, source};
  glShaderSource(s, 3, parts, nullptr);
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

GLuint Link(const char* defines, const char* vertex, const char* fragment, const char* what) {
  GLuint vs = Compile(GL_VERTEX_SHADER, defines, vertex, what);
  GLuint fs = Compile(GL_FRAGMENT_SHADER, defines, fragment, what);
  // Both stages have been compiled by now, so errors in each are logged in one run; whichever
  // succeeded is deleted here.
  if (!vs || !fs) {
    if (vs) glDeleteShader(vs);
    if (fs) glDeleteShader(fs);
    return 0;
  }
  GLuint p = glCreateProgram();
  glAttachShader(p, vs);
  glAttachShader(p, fs);
  glLinkProgram(p);
  // Deleting an attached shader only marks it; it is freed together with the program.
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

// The array index is also the SHADING value, so the order of kDefines has to match the shader's
// #if branches. A failure returns at once, leaving the programs built before it in the array.
bool BuildUiPrograms(UiProgram (&ui)[kUiShadings]) {
  static const char* const kDefines[kUiShadings] = {"#define SHADING 0\n", "#define SHADING 1\n", "#define SHADING 2\n",
                                                    "#define SHADING 3\n"};
  for (int i = 0; i < kUiShadings; ++i) {
    ui[i].program = Link(kDefines[i], kUiVertex, kUiFragment, "interface");
    if (!ui[i].program) return false;
    ui[i].targetSize = glGetUniformLocation(ui[i].program, "uTargetSize");
    ui[i].texture = glGetUniformLocation(ui[i].program, "uTexture");
    ui[i].mask = glGetUniformLocation(ui[i].program, "uMask");
  }
  return true;
}

// SHADOW is forced to 0 without LIT, since the fragment shader calls Sunlit only inside its
// lighting block: shadowed but unlit gives the plain unlit program. The fog bits are passed on
// unshifted as a number, where 0 is no fog, 1 linear, 2 exponential and any other value
// exponential squared.
bool BuildWorldProgram(WorldProgram& world, int variant) {
  const bool lit = (variant & kWorldLit) != 0;
  const std::string defines = std::string("#define LIT ") + (lit ? "1" : "0") + "\n#define SHADOW " +
                              (lit && (variant & kWorldShadowed) ? "1" : "0") + "\n#define TEXTURED " +
                              ((variant & kWorldTextured) ? "1" : "0") + "\n#define REFLECT " +
                              ((variant & kWorldReflecting) ? "1" : "0") + "\n#define FOG " +
                              std::to_string(variant & kWorldFogMask) + "\n";
  world.program = Link(defines.c_str(), kWorldVertex, kWorldFragment, "world");
  if (!world.program) return false;
  const GLuint p = world.program;
  world.viewProjection = glGetUniformLocation(p, "uViewProjection");
  world.cameraPosition = glGetUniformLocation(p, "uCameraPosition");
  world.colour = glGetUniformLocation(p, "uColour");
  world.texture = glGetUniformLocation(p, "uTexture");
  world.lightDirection = glGetUniformLocation(p, "uLightDirection");
  world.lightColour = glGetUniformLocation(p, "uLightColour");
  world.ambient = glGetUniformLocation(p, "uAmbient");
  world.fogColour = glGetUniformLocation(p, "uFogColour");
  world.fogStart = glGetUniformLocation(p, "uFogStart");
  world.fogEnd = glGetUniformLocation(p, "uFogEnd");
  world.fogDensity = glGetUniformLocation(p, "uFogDensity");
  world.mainTexST = glGetUniformLocation(p, "uMainTexST");
  world.reflection = glGetUniformLocation(p, "uReflection");
  world.reflect = glGetUniformLocation(p, "uReflect");
  world.viewport = glGetUniformLocation(p, "uViewport");
  world.lightViewProjection = glGetUniformLocation(p, "uLightViewProjection");
  world.shadowMap = glGetUniformLocation(p, "uShadowMap");
  world.shadowStrength = glGetUniformLocation(p, "uShadowStrength");
  return true;
}

namespace {
// Locations 0 and 4 match kWorldVertex, so one vertex and instance layout can feed both programs;
// the mat4 takes locations 4 to 7.
const char* kShadowVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 4) in mat4 aModel;  // per instance
uniform mat4 uLightViewProjection;
void main() { gl_Position = uLightViewProjection * (aModel * vec4(aPosition, 1.0)); }
)";
// Writes no colour: the pass leaves only the depth that rasterising produces.
const char* kShadowFragment = R"(
void main() {}
)";
}  // namespace

// Has no variants, so the defines are empty. The world program has to receive the same light
// matrix, or its shadow look-ups land elsewhere in the map.
bool BuildShadowProgram(ShadowProgram& shadow) {
  shadow.program = Link("", kShadowVertex, kShadowFragment, "shadow");
  if (!shadow.program) return false;
  shadow.lightViewProjection = glGetUniformLocation(shadow.program, "uLightViewProjection");
  return true;
}

}  // namespace engine
