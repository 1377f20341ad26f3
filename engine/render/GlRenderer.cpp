#include "engine/render/GlRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/math/Mathf.h"
#include "engine/math/Matrix4x4.h"
#include "engine/render/Camera.h"
#include "engine/render/GlPrograms.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextGlyphs.h"
#include "engine/render/UiBatch.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/core/Screen.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

// ---------------------------------------------------------------------------------------------
// Colours and places

std::uint8_t ToChannel(float v) {
  if (!(v > 0.0f)) return 0;  // NaN too
  if (v >= 1.0f) return 255;
  return static_cast<std::uint8_t>(v * 255.0f + 0.5f);
}

Color32 ToColour32(const Color& c) { return Color32(ToChannel(c.r), ToChannel(c.g), ToChannel(c.b), ToChannel(c.a)); }

Matrix4x4 LocalMatrix(const Transform& t) { return Matrix4x4::TRS(t.localPosition(), t.localRotation(), t.localScale()); }

// World points to target pixels: a scale for overlay canvases (whose world units are screen
// pixels), or a camera's projection.
struct Projector {
  bool useCamera = false;
  CameraView view;
  float sx = 1, sy = 1;

  bool Project(const Vector3& world, Vector2& out) const {
    if (!useCamera) {
      out = Vector2(world.x * sx, world.y * sy);
      return true;
    }
    Vector3 p = view.WorldToScreenPoint(world);
    out = Vector2(p.x, p.y);
    return p.z > 0;  // behind the camera: not drawn
  }
};

// The mapping of a rectangle laid in a plane by `world`; false when it cannot be drawn.
bool MakeAffine(const Projector& p, const Matrix4x4& world, const Rect& r, UiAffine& out) {
  const float w = r.width, h = r.height;
  if (!(std::fabs(w) > 1e-6f) || !(std::fabs(h) > 1e-6f)) return false;
  Vector2 o, px, py;
  if (!p.Project(world.MultiplyPoint3x4(Vector3(r.x, r.y, 0)), o)) return false;
  if (!p.Project(world.MultiplyPoint3x4(Vector3(r.x + w, r.y, 0)), px)) return false;
  if (!p.Project(world.MultiplyPoint3x4(Vector3(r.x, r.y + h, 0)), py)) return false;
  out.ax = (px - o) / w;
  out.ay = (py - o) / h;
  out.base = o - out.ax * r.x - out.ay * r.y;
  return true;
}

// The pixels whose centres lie inside the rectangle's box on the target.
UiClip ClipOf(const UiAffine& m, const Rect& r) {
  const Vector2 c[4] = {m.At(r.xMin(), r.yMin()), m.At(r.xMax(), r.yMin()), m.At(r.xMin(), r.yMax()), m.At(r.xMax(), r.yMax())};
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  for (const Vector2& p : c) {
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  auto edge = [](float v) { return static_cast<int>(std::ceil(std::clamp(v, -1e6f, 1e6f) - 0.5f)); };
  return {edge(x0), edge(y0), edge(x1), edge(y1)};
}

// ---------------------------------------------------------------------------------------------
// What a frame draws, gathered once

struct Batch {
  Canvas* canvas = nullptr;
  Matrix4x4 parentWorld;
  Vector2 parentSize;
  int sequence = 0;
};

struct SpriteItem {
  SpriteRenderer* renderer = nullptr;
  Matrix4x4 world;
  int sequence = 0;
};

enum class WorldKind : std::uint8_t { Mesh, Line, Particles };

struct WorldItem {
  WorldKind kind = WorldKind::Mesh;
  Renderer* renderer = nullptr;
  const Mesh* mesh = nullptr;
  Matrix4x4 world;
  bool turned = false;  // a negative scale turns its triangles' windings round
};

struct DrawItem {
  bool sprite = false;
  int index = 0;
  int order = 0;
  float distance = 0;
  int sequence = 0;
};

struct WorldDraw {
  int index = 0;
  float distance = 0;
  int rank = 0;  // opaque meshes: 0 ordinary, 1 reaching over the eye (ground), 2 around it (sky)
  const Mesh* mesh = nullptr;  // meshes: the level of detail drawn
};

// A run of opaque draws of one material and mesh (one instanced call), placed by its nearest.
struct DrawGroup {
  std::size_t first = 0, end = 0;
  int rank = 0;
  float nearest = 0;
};

struct GatherEntry {
  Transform* node;
  Matrix4x4 parentWorld;
  bool insideCanvas;
};

struct WalkEntry {
  Transform* node;
  Matrix4x4 parentWorld;
  Vector2 parentSize;
  UiClip clip;
  int oriented;  // index into Scratch::oriented of the turned masks above; -1: none
};

struct CameraEntry {
  const Camera* camera;
  float depth;
  int index;
};

// One stretch of the frame's interface commands, drawn after a camera's 3D picture or over
// everything (the overlays).
struct UiPass {
  const Camera* camera = nullptr;  // null: the overlays
  std::size_t firstCommand = 0, endCommand = 0;
};

struct WorldVertex {
  float x, y, z, nx, ny, nz, u, v, r, g, b, a;
};

struct Target {
  GpuName framebuffer{GraphicsDevice::Kind::Framebuffer};
  // The same colour without the depth buffer, for frames of the interface alone: with no depth
  // buffer bound, the driver may drop what an opaque picture covers (llvmpipe does, per tile).
  GpuName colourOnly{GraphicsDevice::Kind::Framebuffer};
  GpuName colour{GraphicsDevice::Kind::Texture};
  GpuName depth{GraphicsDevice::Kind::Renderbuffer};
  int width = 0, height = 0;
};

// Per drawn mesh: its model matrix and the matrix of its normals, read by the vertex shader as
// attributes that advance once per instance.
struct InstanceData {
  float model[16];
  float normal[9];
};
constexpr GLuint kInstanceAttribute = 4;  // model: 4..7, normals: 8..10


// Vertices rewritten every frame, in a few buffers taken in turn: each upload goes to the one
// written longest ago, which no queued draw still reads, so the driver need neither wait nor
// find fresh storage (orphaning one buffer makes it allocate and fault in new pages each frame).
struct StreamBuffer {
  static constexpr int kSlots = 3;
  GLuint vbo[kSlots] = {};
  GLuint vao[kSlots] = {};  // the layout over each buffer, where one is wanted
  std::size_t capacity[kSlots] = {};
  int current = 0;
};

struct GlState {
  std::uint32_t generation = ~0u;
  bool ok = false;
  UiProgram ui[kUiShadings];
  WorldProgram world[kWorldPrograms];
  bool worldTried[kWorldPrograms] = {};
  StreamBuffer ui2d, dynamic, instances;
  // Two triangles a quad, (0, 1, 2) and (0, 2, 3) from each quad's first corner, for as many
  // quads as the largest frame had.
  GLuint quadIndices = 0;
  std::size_t quadCapacity = 0;
  bool drewIntoWindow = false;  // the last screen went to the window's back buffer
  GpuName white{GraphicsDevice::Kind::Texture};
  std::vector<GpuName> glyphPages;
  Target screen;
  // The directional light's shadow map: depth seen from the light, compared when sampled.
  ShadowProgram shadow;
  bool shadowTried = false;
  GpuName shadowDepth{GraphicsDevice::Kind::Texture};
  GpuName shadowFramebuffer{GraphicsDevice::Kind::Framebuffer};
};

// The key that orders sibling world renderers inside a canvas: sorting layer, then order.
struct SiblingKey {
  int layer = 0;
  int order = 0;
  std::size_t slot = 0;
};

// What a screen picture is drawn from when no camera draws a world: the interface's vertices and
// commands, the versions of the pictures they read and the cameras' clears. Two frames with equal
// inputs draw the same pixels, so a window need not draw or present the second.
struct PictureInputs {
  struct Clear {
    const Camera* camera = nullptr;
    CameraClearFlags flags = CameraClearFlags::Nothing;
    Color colour;
    Rect rect;
    bool operator==(const Clear& o) const {
      return camera == o.camera && flags == o.flags && colour == o.colour && rect.x == o.rect.x && rect.y == o.rect.y &&
             rect.width == o.rect.width && rect.height == o.rect.height;
    }
  };
  bool comparable = false;
  int width = 0, height = 0;
  bool direct = false;
  std::vector<UiVertex> vertices;
  std::vector<UiCommand> commands;
  std::vector<std::uint64_t> versions;  // per command: its texture's or glyph page's, its mask's
  std::vector<Clear> clears;
};

struct Scratch {
  std::vector<Batch> batches;
  std::vector<SpriteItem> sprites;
  std::vector<WorldItem> worldItems;
  std::vector<DrawItem> items;
  std::vector<WorldDraw> opaque, transparent;
  std::vector<DrawGroup> groups;
  bool inFrame = false;  // a screen or camera draw is under way (its items are gathered)
  std::vector<GatherEntry> gather;
  std::vector<WalkEntry> walk;
  std::vector<std::size_t> siblingSlots;
  std::vector<WalkEntry> siblingEntries;
  std::vector<SiblingKey> siblingKeys;
  std::vector<OrientedClip> oriented;
  std::vector<CameraEntry> cameras;
  std::vector<UiPass> passes;
  std::vector<WorldVertex> dynamic;
  std::vector<float> meshUpload;
  std::vector<InstanceData> instances;
  std::vector<std::uint32_t> indices;
  // Laid-out glyphs of each text, kept while the text, its rectangle, its resolution and the
  // fonts stay the same: shaping is most of what a label costs a frame.
  struct CachedRun {
    GlyphRun run;
    ObjectId owner;
    unsigned version = 0;
    Vector2 size;
    float pixelsPerUnit = 0;
    std::uint32_t fonts = 0;
    std::uint64_t used = 0;
  };
  std::unordered_map<const Graphic*, CachedRun> runs;
  std::uint64_t frame = 0;
  UiBatch ui;
  RenderStats stats;
  PictureInputs inputs;     // of the frame being drawn
  PictureInputs presented;  // of the last frame a window presented
};

Scratch& Work() {
  static Scratch scratch;
  return scratch;
}

GlState& Gl() {
  static GlState state;
  return state;
}

struct WindowTarget {
  int width = 0, height = 0;
};

WindowTarget& Window() {
  static WindowTarget window;
  return window;
}

// ---------------------------------------------------------------------------------------------
// GL objects

void SetupUiLayout() {
  const GLsizei stride = sizeof(UiVertex);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, x)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, u)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, tx)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(offsetof(UiVertex, colour)));
}

void SetupWorldLayout() {
  const GLsizei stride = sizeof(WorldVertex);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(WorldVertex, x)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(WorldVertex, nx)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(WorldVertex, u)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(WorldVertex, r)));
}

// The renderer's objects for the current context, made once per context.
bool Ready() {
  if (!GraphicsDevice::Ensure()) return false;
  GlState& g = Gl();
  if (g.generation == GraphicsDevice::generation()) return g.ok;
  g = GlState();
  g.generation = GraphicsDevice::generation();
  g.ok = BuildUiPrograms(g.ui);
  if (!g.ok) return false;
  for (StreamBuffer* b : {&g.ui2d, &g.dynamic, &g.instances}) glGenBuffers(StreamBuffer::kSlots, b->vbo);
  glGenVertexArrays(StreamBuffer::kSlots, g.ui2d.vao);
  glGenVertexArrays(StreamBuffer::kSlots, g.dynamic.vao);
  for (int i = 0; i < StreamBuffer::kSlots; ++i) {
    glBindVertexArray(g.ui2d.vao[i]);
    glBindBuffer(GL_ARRAY_BUFFER, g.ui2d.vbo[i]);
    SetupUiLayout();
    glBindVertexArray(g.dynamic.vao[i]);
    glBindBuffer(GL_ARRAY_BUFFER, g.dynamic.vbo[i]);
    SetupWorldLayout();
  }
  glBindVertexArray(0);
  GLuint white = 0;
  glGenTextures(1, &white);
  glBindTexture(GL_TEXTURE_2D, white);
  const std::uint8_t px[4] = {255, 255, 255, 255};
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, px);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  g.white.Set(white);
  return true;
}

// The card's copy of a texture, uploaded when its pixels changed; white for none.
GLuint TextureName(const Texture2D* t) {
  GlState& g = Gl();
  if (!t || !t->isReadable()) return g.white.get();
  const GpuName& slot = t->gpuTexture();
  GLuint name = slot.get();
  if (name != 0 && slot.version() == t->version()) return name;
  if (name == 0) {
    glGenTextures(1, &name);
    slot.Set(name);
  }
  glBindTexture(GL_TEXTURE_2D, name);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t->width(), t->height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, t->pixels().data());
  // Trilinear always has mipmaps; Bilinear and Point use them when the texture asks.
  const FilterMode filter = t->filterMode();
  const bool mips = filter == FilterMode::Trilinear || t->mipmapped();
  if (mips) glGenerateMipmap(GL_TEXTURE_2D);
  const GLint minFilter = filter == FilterMode::Trilinear ? GL_LINEAR_MIPMAP_LINEAR
                          : filter == FilterMode::Bilinear ? (mips ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR)
                                                           : (mips ? GL_NEAREST_MIPMAP_NEAREST : GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter == FilterMode::Point ? GL_NEAREST : GL_LINEAR);
  const GLint wrap = t->wrapMode() == TextureWrapMode::Repeat   ? GL_REPEAT
                     : t->wrapMode() == TextureWrapMode::Mirror ? GL_MIRRORED_REPEAT
                                                                : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  slot.SetVersion(t->version());
  return name;
}

// A page of the shared glyph atlas: 8-bit coverage read as white with that alpha.
GLuint GlyphPageName(int page) {
  GlState& g = Gl();
  const GlyphAtlas& atlas = GlyphAtlas::Shared();
  if (page < 0 || page >= atlas.pageCount()) return g.white.get();
  while (g.glyphPages.size() <= static_cast<std::size_t>(page)) g.glyphPages.emplace_back(GraphicsDevice::Kind::Texture);
  const GpuName& slot = g.glyphPages[static_cast<std::size_t>(page)];
  GLuint name = slot.get();
  if (name != 0 && slot.version() == atlas.pageVersion(page)) return name;
  if (name == 0) {
    glGenTextures(1, &name);
    slot.Set(name);
  }
  glBindTexture(GL_TEXTURE_2D, name);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // Row 0 of the page (its top) goes to texture row 0, so a page's v counts down from its top
  // exactly as the glyph quads count it.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, GlyphAtlas::kPageSize, GlyphAtlas::kPageSize, 0, GL_RED, GL_UNSIGNED_BYTE,
               atlas.pagePixels(page));
  const GLint swizzle[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
  glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  slot.SetVersion(atlas.pageVersion(page));
  return name;
}

GLuint RenderTextureName(const RenderTexture* rt, const RenderTexture* drawingInto) {
  // A target cannot be read while it is drawn into; it shows as white then.
  if (!rt || rt == drawingInto || rt->colourTexture() == 0) return Gl().white.get();
  return rt->colourTexture();
}

bool EnsureScreenTarget(int w, int h) {
  Target& t = Gl().screen;
  if (t.framebuffer.get() != 0 && t.width == w && t.height == h) return true;
  t.framebuffer.Reset();
  t.colourOnly.Reset();
  t.colour.Reset();
  t.depth.Reset();
  GLuint fbo = 0, tex = 0, depth = 0;
  glGenTextures(1, &tex);
  glBindTexture(GL_TEXTURE_2D, tex);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  t.colour.Set(tex);
  glGenRenderbuffers(1, &depth);
  glBindRenderbuffer(GL_RENDERBUFFER, depth);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, w, h);
  t.depth.Set(depth);
  glGenFramebuffers(1, &fbo);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, tex, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
  t.framebuffer.Set(fbo);
  const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  GLuint plain = 0;
  glGenFramebuffers(1, &plain);
  glBindFramebuffer(GL_FRAMEBUFFER, plain);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, tex, 0);
  t.colourOnly.Set(plain);
  t.width = w;
  t.height = h;
  return complete && glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

void Upload(StreamBuffer& b, const void* data, std::size_t bytes) {
  b.current = (b.current + 1) % StreamBuffer::kSlots;
  std::size_t& capacity = b.capacity[b.current];
  glBindBuffer(GL_ARRAY_BUFFER, b.vbo[b.current]);
  if (bytes > capacity) {
    capacity = std::max(bytes, capacity * 2);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity), nullptr, GL_STREAM_DRAW);
  }
  if (bytes) glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), data);
}

// A mesh's buffers on the card, uploaded again when it changed.
GLuint MeshVertexArray(const Mesh& mesh) {
  const GpuName& vao = mesh.gpuVertexArray();
  GLuint name = vao.get();
  if (name != 0 && vao.version() == mesh.version()) return name;
  Scratch& w = Work();
  const auto& v = mesh.vertices();
  const bool hasN = mesh.normals().size() == v.size(), hasUv = mesh.uv().size() == v.size(),
             hasC = mesh.colors().size() == v.size();
  w.meshUpload.resize(v.size() * 12);
  for (std::size_t i = 0; i < v.size(); ++i) {
    float* o = &w.meshUpload[i * 12];
    const Vector3 n = hasN ? mesh.normals()[i] : Vector3(0, 0, -1);
    const Vector2 uv = hasUv ? mesh.uv()[i] : Vector2::zero;
    const Color c = hasC ? mesh.colors()[i] : Color::white;
    const float vals[12] = {v[i].x, v[i].y, v[i].z, n.x, n.y, n.z, uv.x, uv.y, c.r, c.g, c.b, c.a};
    std::copy(vals, vals + 12, o);
  }
  GLuint vbo = mesh.gpuVertexBuffer().get(), ibo = mesh.gpuIndexBuffer().get();
  if (name == 0) {
    glGenVertexArrays(1, &name);
    vao.Set(name);
  }
  if (vbo == 0) {
    glGenBuffers(1, &vbo);
    mesh.gpuVertexBuffer().Set(vbo);
  }
  if (ibo == 0) {
    glGenBuffers(1, &ibo);
    mesh.gpuIndexBuffer().Set(ibo);
  }
  glBindVertexArray(name);
  glBindBuffer(GL_ARRAY_BUFFER, vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(w.meshUpload.size() * sizeof(float)), w.meshUpload.data(), GL_STATIC_DRAW);
  SetupWorldLayout();
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.triangles().size() * sizeof(std::uint32_t)),
               mesh.triangles().data(), GL_STATIC_DRAW);
  vao.SetVersion(mesh.version());
  return name;
}

// ---------------------------------------------------------------------------------------------
// Text

// Target pixels per local unit of a mapping: the resolution to rasterise glyphs at.
float PixelsPerUnit(const UiAffine& m) {
  const float ppu = std::max(m.ax.magnitude(), m.ay.magnitude());
  return ppu > 0 && std::isfinite(ppu) ? ppu : 1.0f;
}

template <class T>
const GlyphRun& GlyphsOf(const T& text, const Rect& rect, float pixelsPerUnit) {
  Scratch& w = Work();
  Scratch::CachedRun& c = w.runs[&text];
  const std::uint32_t fonts = FontLibrary::Shared().generation();
  const Vector2 size = rect.size();
  if (!(c.owner == text.Id()) || c.version != text.version() || c.size != size || c.pixelsPerUnit != pixelsPerUnit ||
      c.fonts != fonts) {
    TextGlyphs::Build(text, pixelsPerUnit, c.run);
    c.owner = text.Id();
    c.version = text.version();
    c.size = size;
    c.pixelsPerUnit = pixelsPerUnit;
    c.fonts = fonts;
  }
  c.used = w.frame;
  return c.run;
}

// Forgets the glyphs of texts that were not drawn for a while (gone, or hidden).
void SweepRuns(Scratch& w) {
  constexpr std::uint64_t kKeepFrames = 600;
  if (++w.frame % kKeepFrames != 0) return;
  std::erase_if(w.runs, [&](const auto& entry) { return entry.second.used + kKeepFrames < w.frame; });
}

void AddGraphic(UiBatch& batch, const Projector& p, const Graphic& g, const Matrix4x4& world, const Rect& rect) {
  const Color32 colour = ToColour32(g.ColorForRendering());
  if (colour.a == 0) return;
  UiAffine m;
  if (!MakeAffine(p, world, rect, m)) return;
  if (auto* img = dynamic_cast<const Image*>(&g)) batch.AddImage(m, rect, colour, *img);
  else if (auto* raw = dynamic_cast<const RawImage*>(&g)) batch.AddRawImage(m, rect, colour, *raw);
  else if (auto* text = dynamic_cast<const Text*>(&g)) batch.AddGlyphs(m, colour, GlyphsOf(*text, rect, PixelsPerUnit(m)));
  else if (auto* label = dynamic_cast<const RichTextLabel*>(&g))
    batch.AddGlyphs(m, colour, GlyphsOf(*label, rect, PixelsPerUnit(m)));
}

// Pixels on the target per world unit at a point, along the world's x axis: the width of a line
// or a particle laid in the interface's plane.
float PixelsPerWorldUnit(const Projector& p, const Vector3& at) {
  Vector2 a, b;
  if (!p.Project(at, a) || !p.Project(at + Vector3(1, 0, 0), b)) return 0;
  return (b - a).magnitude();
}

// A line inside the interface: one strip through its projected points, each point's two corners
// set off along the mean of its segments' normals, so the quads of neighbouring segments share
// their edges and a see-through stroke does not darken itself at its joints.
void AddLineToUi(UiBatch& batch, const Projector& p, const LineRenderer& line, const Matrix4x4& world) {
  const auto& pts = line.positions();
  const std::size_t n = pts.size();
  if (n < 1) return;
  const Color tint = line.sharedMaterial() ? line.sharedMaterial()->color() : Color::white;
  auto at = [&](std::size_t i) { return line.useWorldSpace() ? pts[i % n] : world.MultiplyPoint3x4(pts[i % n]); };
  const float scale = PixelsPerWorldUnit(p, at(0));
  if (!(scale > 0)) return;
  auto projected = [&](std::size_t i) {
    Vector2 out;
    p.Project(at(i), out);
    return out;
  };
  auto normalOf = [](Vector2 d) {
    const float len = d.magnitude();
    return len > 1e-6f ? Vector2(-d.y / len, d.x / len) : Vector2(0, 0);
  };
  batch.SetTexture(nullptr);
  const bool loop = line.loop() && n > 2;
  const std::size_t segments = n == 1 ? 1 : (loop ? n : n - 1);
  auto corner = [&](Vector2 c, const Color& colour) {
    return UiVertex{c.x, c.y, 0, 0, 0, 0, 0, 0, ToColour32(colour * tint)};
  };
  // One point alone: a square dab as wide as the line, so that a tap shows.
  if (n == 1) {
    const Vector2 c = projected(0);
    const float h = line.WidthAt(0) * scale * 0.5f;
    const Color colour = line.startColor();
    batch.Quad(corner(c + Vector2(-h, -h), colour), corner(c + Vector2(h, -h), colour), corner(c + Vector2(h, h), colour),
               corner(c + Vector2(-h, h), colour));
    return;
  }
  auto side = [&](std::size_t i, Vector2 here) {
    const bool first = i == 0 && !loop, last = i == n - 1 && !loop;
    const Vector2 prev = first ? here : projected(i == 0 ? n - 1 : i - 1);
    const Vector2 next = last ? here : projected(i + 1);
    Vector2 s = normalOf(here - prev) + normalOf(next - here);
    const float len = s.magnitude();
    if (len < 1e-6f) return normalOf(next - prev);
    s = s / len;
    // Set the corner off far enough that the strip keeps its width across a bend, up to twice it.
    const Vector2 along = normalOf(next - here).sqrMagnitude() > 0 ? normalOf(next - here) : normalOf(here - prev);
    const float cosine = std::max(0.5f, Vector2::Dot(s, along));
    return s / cosine;
  };
  Vector2 a = projected(0);
  Vector2 sa = side(0, a) * (line.WidthAt(0) * scale * 0.5f);
  Color ca = line.startColor();
  for (std::size_t i = 0; i < segments; ++i) {
    const float f1 = static_cast<float>(i + 1) / static_cast<float>(segments);
    const std::size_t j = (i + 1) % n;
    const Vector2 b = projected(j);
    const Vector2 sb = side(j, b) * (line.WidthAt(f1) * scale * 0.5f);
    const Color cb = Color::Lerp(line.startColor(), line.endColor(), f1);
    batch.Quad(corner(a - sa, ca), corner(b - sb, cb), corner(b + sb, cb), corner(a + sa, ca));
    a = b;
    sa = sb;
    ca = cb;
  }
}

// Particles inside the interface: squares in the interface's plane.
void AddParticlesToUi(UiBatch& batch, const Projector& p, const ParticleSystem& ps) {
  if (ps.particles().empty()) return;
  const Color tint = ps.sharedMaterial() ? ps.sharedMaterial()->color() : Color::white;
  batch.SetTexture(nullptr);
  for (const Particle& particle : ps.particles()) {
    Vector2 c;
    if (!p.Project(particle.position, c)) continue;
    const float h = particle.size * PixelsPerWorldUnit(p, particle.position) * 0.5f;
    const Color32 colour = ToColour32(particle.color * tint);
    if (colour.a == 0 || !(h > 0)) continue;
    batch.Quad({c.x - h, c.y - h, 0, 0, 0, 0, 0, 0, colour}, {c.x + h, c.y - h, 0, 0, 0, 0, 0, 0, colour},
               {c.x + h, c.y + h, 0, 0, 0, 0, 0, 0, colour}, {c.x - h, c.y + h, 0, 0, 0, 0, 0, 0, colour});
  }
}

// ---------------------------------------------------------------------------------------------
// Walks

template <class T>
T* FirstEnabled(const GameObject& go, bool& present) {
  present = false;
  for (auto& c : go.components()) {
    if (auto* t = dynamic_cast<T*>(c.get())) {
      present = true;
      if (t->enabled()) return t;
    }
  }
  return nullptr;
}

// Collects the canvases to draw (each root canvas, and nested ones that sort on their own), the
// sprite renderers and the world's meshes, lines and particles, over every loaded scene.
void Gather(Scratch& w) {
  w.batches.clear();
  w.sprites.clear();
  w.worldItems.clear();
  Engine* engine = Engine::Current();
  if (!engine) return;
  int sequence = 0;
  auto walkScene = [&](const Scene& scene) {
    if (!scene.isLoaded()) return;
    w.gather.clear();
    for (auto it = scene.roots().rbegin(); it != scene.roots().rend(); ++it)
      w.gather.push_back({*it, Matrix4x4::identity, false});
    while (!w.gather.empty()) {
      GatherEntry e = w.gather.back();
      w.gather.pop_back();
      GameObject& go = e.node->gameObject();
      if (!go.activeInHierarchy() || go.IsDestroyed()) continue;
      bool hasCanvas = false;
      Canvas* canvas = FirstEnabled<Canvas>(go, hasCanvas);
      if (hasCanvas && !canvas) continue;  // a switched-off canvas hides what it holds
      bool inside = e.insideCanvas;
      if (canvas) {
        if (!inside || canvas->overrideSorting()) {
          if (!inside) canvas->UpdateRootRect();
          RectTransform* parentRect = RectTransform::Of(e.node->parent());
          w.batches.push_back({canvas, e.parentWorld, parentRect ? parentRect->rect().size() : Vector2::zero, sequence++});
        }
        inside = true;
      }
      const Matrix4x4 world = e.parentWorld * LocalMatrix(*e.node);
      if (!inside) {
        const MeshFilter* filter = nullptr;
        for (auto& c : go.components())
          if (auto* f = dynamic_cast<MeshFilter*>(c.get())) {
            filter = f;
            break;
          }
        for (auto& c : go.components()) {
          Component* comp = c.get();
          if (!comp->enabled() || comp->IsDestroyed()) continue;
          if (auto* sr = dynamic_cast<SpriteRenderer*>(comp)) {
            if (sr->sprite()) w.sprites.push_back({sr, world, sequence++});
          } else if (auto* mr = dynamic_cast<MeshRenderer*>(comp)) {
            if (filter && filter->sharedMesh() && filter->sharedMesh()->triangleCount() > 0)
              w.worldItems.push_back({WorldKind::Mesh, mr, filter->sharedMesh().get(), world, world.determinant() < 0});
          } else if (auto* lr = dynamic_cast<LineRenderer*>(comp)) {
            if (lr->positionCount() >= 2) w.worldItems.push_back({WorldKind::Line, lr, nullptr, world});
          } else if (auto* ps = dynamic_cast<ParticleSystem*>(comp)) {
            if (ps->particleCount() > 0) w.worldItems.push_back({WorldKind::Particles, ps, nullptr, world});
          }
        }
      }
      const auto& kids = e.node->children();
      for (auto it = kids.rbegin(); it != kids.rend(); ++it) w.gather.push_back({*it, world, inside});
    }
  };
  for (int i = 0; i < engine->sceneCount(); ++i)
    if (Scene* s = engine->sceneAt(i)) walkScene(*s);
  walkScene(engine->persistentScene());
}

// Siblings that carry a line or particles draw among themselves by sorting layer, then order
// (ties keep the hierarchy's order); the interface's own siblings keep their places, so a
// picture before the strokes stays below them and one after stays above. The children were
// pushed in reverse from `first` on.
const Renderer* SiblingRenderer(const Transform& node) {
  for (auto& c : node.gameObject().components())
    if (auto* r = dynamic_cast<const Renderer*>(c.get()))
      if (dynamic_cast<const LineRenderer*>(r) || dynamic_cast<const ParticleSystem*>(r)) return r;
  return nullptr;
}

void SortSiblingRenderers(Scratch& w, std::size_t first) {
  w.siblingSlots.clear();
  for (std::size_t i = first; i < w.walk.size(); ++i)
    if (SiblingRenderer(*w.walk[i].node)) w.siblingSlots.push_back(i);
  if (w.siblingSlots.size() < 2) return;
  w.siblingEntries.clear();
  w.siblingKeys.clear();
  for (std::size_t k = 0; k < w.siblingSlots.size(); ++k) {
    const WalkEntry& e = w.walk[w.siblingSlots[k]];
    const Renderer* r = SiblingRenderer(*e.node);
    w.siblingEntries.push_back(e);
    w.siblingKeys.push_back({SortingLayers::IndexOf(r->sortingLayerName()), r->sortingOrder(), k});
  }
  // The stack holds the children in reverse, so the one drawn last comes first: larger keys
  // first, and among equal keys the later slot (earlier in the hierarchy) stays later. A plain
  // sort with the slot as the last key: a stable sort would take fresh memory every frame.
  std::sort(w.siblingKeys.begin(), w.siblingKeys.end(), [](const SiblingKey& a, const SiblingKey& b) {
    if (a.layer != b.layer) return a.layer > b.layer;
    if (a.order != b.order) return a.order > b.order;
    return a.slot < b.slot;
  });
  for (std::size_t k = 0; k < w.siblingSlots.size(); ++k) w.walk[w.siblingSlots[k]] = w.siblingEntries[w.siblingKeys[k].slot];
}

void BuildBatch(UiBatch& batch, const UiClip& clip, const Projector& p, const Batch& b) {
  Scratch& w = Work();
  w.walk.clear();
  w.oriented.clear();
  Transform* root = &b.canvas->transform();
  w.walk.push_back({root, b.parentWorld, b.parentSize, clip, -1});
  while (!w.walk.empty()) {
    WalkEntry e = w.walk.back();
    w.walk.pop_back();
    GameObject& go = e.node->gameObject();
    if (!go.activeInHierarchy() || go.IsDestroyed()) continue;
    RectTransform* rt = nullptr;
    Graphic* graphic = nullptr;
    Renderer* worldRenderer = nullptr;
    bool skip = false, masks = false, showGraphic = true;
    for (auto& c : go.components()) {
      Component* comp = c.get();
      if (!worldRenderer)
        if (auto* r = dynamic_cast<Renderer*>(comp); r && r->enabled() && !r->IsDestroyed() &&
                                                        (dynamic_cast<LineRenderer*>(r) || dynamic_cast<ParticleSystem*>(r))) {
          worldRenderer = r;
          continue;
        }
      if (!rt)
        if (auto* r = dynamic_cast<RectTransform*>(comp)) {
          rt = r;
          continue;
        }
      if (!graphic)
        if (auto* g = dynamic_cast<Graphic*>(comp)) {
          graphic = g;
          continue;
        }
      if (auto* mask = dynamic_cast<Mask*>(comp)) {
        if (mask->enabled()) {
          masks = true;
          showGraphic = mask->showMaskGraphic();
        }
        continue;
      }
      if (dynamic_cast<RectMask2D*>(comp)) {
        masks |= comp->enabled();
        continue;
      }
      if (e.node != root)
        if (auto* nested = dynamic_cast<Canvas*>(comp))
          if (!nested->enabled() || nested->overrideSorting()) skip = true;  // hidden, or its own batch
    }
    if (skip) continue;
    const Matrix4x4 world = e.parentWorld * LocalMatrix(*e.node);
    const Rect rect = rt ? rt->RectInParentOfSize(e.parentSize) : Rect();
    UiClip childClip = e.clip;
    int childOriented = e.oriented;
    if (masks && rt) {
      UiAffine m;
      childClip = MakeAffine(p, world, rect, m) ? e.clip.Intersect(ClipOf(m, rect)) : UiClip();
      // A turned mask clips to its rectangle itself: its edges join those of the masks above.
      if (!childClip.empty() && OrientedClip::Turned(m.ax, m.ay)) {
        OrientedClip region = e.oriented >= 0 ? w.oriented[static_cast<std::size_t>(e.oriented)] : OrientedClip{};
        const Vector2 corners[4] = {m.At(rect.xMin(), rect.yMin()), m.At(rect.xMax(), rect.yMin()),
                                    m.At(rect.xMax(), rect.yMax()), m.At(rect.xMin(), rect.yMax())};
        region.AddQuad(corners);
        w.oriented.push_back(region);
        childOriented = static_cast<int>(w.oriented.size()) - 1;
      }
    }
    batch.SetClip(childClip);
    // The mask's own picture is clipped by the masks above it, not by itself.
    batch.SetOrientedClip(e.oriented >= 0 ? &w.oriented[static_cast<std::size_t>(e.oriented)] : nullptr);
    if (graphic && rt && showGraphic && graphic->isActiveAndEnabled() && !graphic->IsDestroyed())
      AddGraphic(batch, p, *graphic, world, rect);
    if (worldRenderer) {
      if (auto* line = dynamic_cast<LineRenderer*>(worldRenderer)) AddLineToUi(batch, p, *line, world);
      else AddParticlesToUi(batch, p, static_cast<const ParticleSystem&>(*worldRenderer));
    }
    batch.SetOrientedClip(nullptr);
    if (childClip.empty()) continue;  // nothing below can show
    const auto& kids = e.node->children();
    const std::size_t firstChild = w.walk.size();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it)
      w.walk.push_back({*it, world, rect.size(), childClip, childOriented});
    SortSiblingRenderers(w, firstChild);
  }
}

void BuildSprite(UiBatch& batch, const UiClip& clip, const Projector& p, const SpriteItem& item) {
  const SpriteRenderer& sr = *item.renderer;
  const Sprite& sprite = *sr.sprite();
  const Color32 colour = ToColour32(sr.color());
  if (colour.a == 0) return;
  const Rect r = sprite.textureRect();
  const float ppu = sprite.pixelsPerUnit();
  const Vector2 pivot = sprite.pivot();
  const Rect local(-pivot.x / ppu, -pivot.y / ppu, r.width / ppu, r.height / ppu);
  UiAffine m;
  if (!MakeAffine(p, item.world, local, m)) return;
  batch.SetClip(clip);
  batch.AddSprite(m, local, colour, sprite, sr.flipX(), sr.flipY());
}

bool ItemBefore(const DrawItem& a, const DrawItem& b) {
  if (a.order != b.order) return a.order < b.order;
  if (a.distance != b.distance) return a.distance > b.distance;  // far first
  return a.sequence < b.sequence;
}

UiClip ClipOfPixelRect(const Rect& pr, int width, int height) {
  UiClip c;
  c.x0 = std::clamp(static_cast<int>(std::lround(pr.xMin())), 0, width);
  c.x1 = std::clamp(static_cast<int>(std::lround(pr.xMax())), 0, width);
  c.y0 = std::clamp(static_cast<int>(std::lround(pr.yMin())), 0, height);
  c.y1 = std::clamp(static_cast<int>(std::lround(pr.yMax())), 0, height);
  return c;
}

void BuildOverlays(Scratch& w, int width, int height) {
  Projector p;
  p.sx = static_cast<float>(width) / static_cast<float>(Screen::width());
  p.sy = static_cast<float>(height) / static_cast<float>(Screen::height());
  w.items.clear();
  for (std::size_t i = 0; i < w.batches.size(); ++i) {
    Canvas& root = w.batches[i].canvas->rootCanvas();
    const bool overlay = root.renderMode() == RenderMode::ScreenSpaceOverlay ||
                         (root.renderMode() == RenderMode::ScreenSpaceCamera && !root.worldCamera());
    if (overlay)
      w.items.push_back({false, static_cast<int>(i), w.batches[i].canvas->sortingOrder(), 0, w.batches[i].sequence});
  }
  std::sort(w.items.begin(), w.items.end(), ItemBefore);
  const UiClip clip{0, 0, width, height};
  UiPass pass;
  pass.firstCommand = w.ui.commands().size();
  for (const DrawItem& item : w.items) BuildBatch(w.ui, clip, p, w.batches[static_cast<std::size_t>(item.index)]);
  pass.endCommand = w.ui.commands().size();
  w.passes.push_back(pass);
}

bool Visible(std::uint32_t mask, const GameObject& go) {
  const int layer = go.layer();
  return layer >= 0 && layer < 32 && (mask & (1u << layer)) != 0;
}

void BuildCameraUi(Scratch& w, const Camera& camera, int width, int height) {
  Projector p;
  p.useCamera = true;
  p.view = camera.view();
  const UiClip clip = ClipOfPixelRect(p.view.pixelRect, width, height);
  const ICanvasCamera* own = camera.canvasCamera();
  const std::uint32_t mask = camera.cullingMask();
  w.items.clear();
  for (std::size_t i = 0; i < w.batches.size(); ++i) {
    const Batch& b = w.batches[i];
    Canvas& root = b.canvas->rootCanvas();
    float distance = 0;
    if (root.renderMode() == RenderMode::ScreenSpaceCamera && root.worldCamera() == own) {
      distance = root.planeDistance();
    } else if (root.renderMode() == RenderMode::WorldSpace) {
      distance = -p.view.worldToCamera.MultiplyPoint3x4(b.canvas->transform().position()).z;
    } else {
      continue;
    }
    if (!Visible(mask, b.canvas->gameObject())) continue;
    w.items.push_back({false, static_cast<int>(i), b.canvas->sortingOrder(), distance, b.sequence});
  }
  for (std::size_t i = 0; i < w.sprites.size(); ++i) {
    const SpriteItem& s = w.sprites[i];
    if (!Visible(mask, s.renderer->gameObject())) continue;
    const float distance = -p.view.worldToCamera.MultiplyPoint3x4(s.world.GetPosition()).z;
    w.items.push_back({true, static_cast<int>(i), s.renderer->sortingOrder(), distance, s.sequence});
  }
  std::sort(w.items.begin(), w.items.end(), ItemBefore);
  UiPass pass;
  pass.camera = &camera;
  pass.firstCommand = w.ui.commands().size();
  for (const DrawItem& item : w.items) {
    if (item.sprite) BuildSprite(w.ui, clip, p, w.sprites[static_cast<std::size_t>(item.index)]);
    else BuildBatch(w.ui, clip, p, w.batches[static_cast<std::size_t>(item.index)]);
  }
  pass.endCommand = w.ui.commands().size();
  w.passes.push_back(pass);
}

// ---------------------------------------------------------------------------------------------
// Drawing

void DrawUiCommands(const Scratch& w, const UiPass& pass, int width, int height, const RenderTexture* drawingInto) {
  if (pass.firstCommand == pass.endCommand) return;
  GlState& g = Gl();
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_SCISSOR_TEST);
  glViewport(0, 0, width, height);
  for (const UiProgram& p : g.ui) {
    glUseProgram(p.program);
    glUniform2f(p.targetSize, static_cast<float>(width), static_cast<float>(height));
    if (p.texture >= 0) glUniform1i(p.texture, 0);
    if (p.mask >= 0) glUniform1i(p.mask, 1);
  }
  int program = -1;
  int blending = -1;
  UiClip scissor{0, 0, -1, -1};
  GLuint bound = ~0u;
  GLuint boundMask = ~0u;
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(g.ui2d.vao[g.ui2d.current]);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.quadIndices);
  RenderStats& stats = Work().stats;
  for (std::size_t i = pass.firstCommand; i < pass.endCommand; ++i) {
    const UiCommand& c = w.ui.commands()[i];
    if (c.count == 0 || c.clip.empty()) continue;
    const int wanted = static_cast<int>(c.shading);
    if (wanted != program) {
      glUseProgram(g.ui[wanted].program);
      program = wanted;
    }
    // Opaque pictures overwrite: the target is not read, which is most of a blend's cost.
    if (blending != (c.opaque ? 0 : 1)) {
      blending = c.opaque ? 0 : 1;
      if (blending) glEnable(GL_BLEND);
      else glDisable(GL_BLEND);
    }
    // The mask first: making its texture binds it on unit 0, which the picture then takes.
    if (c.shading == UiShading::Masked) {
      const GLuint mask = TextureName(c.mask);
      if (mask != boundMask) {
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, mask);
        glActiveTexture(GL_TEXTURE0);
        boundMask = mask;
      }
      bound = ~0u;
    }
    if (c.shading != UiShading::Solid) {
      const GLuint tex = c.renderTexture ? RenderTextureName(c.renderTexture, drawingInto)
                         : c.glyphPage >= 0  ? GlyphPageName(c.glyphPage)
                                             : TextureName(c.texture);
      if (tex != bound) {
        glBindTexture(GL_TEXTURE_2D, tex);
        bound = tex;
      }
    }
    if (!(c.clip == scissor)) {
      glScissor(c.clip.x0, c.clip.y0, c.clip.x1 - c.clip.x0, c.clip.y1 - c.clip.y0);
      scissor = c.clip;
    }
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(c.count / 4 * 6), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(static_cast<std::uintptr_t>(c.first / 4 * 6) * sizeof(std::uint32_t)));
    ++stats.drawCalls;
  }
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
}

// The texture a material shows: its own of the name, else the global one, else white.
GLuint MaterialTexture(const Material* m, const RenderTexture* drawingInto) {
  static constexpr std::string_view kMain = "_MainTex";
  if (m) {
    if (Texture2DPtr t = m->GetTexture(kMain)) return TextureName(t.get());
    if (RenderTexturePtr rt = m->GetRenderTexture(kMain)) return RenderTextureName(rt.get(), drawingInto);
  }
  if (Texture2DPtr t = Material::GetGlobalTexture(kMain)) return TextureName(t.get());
  if (RenderTexturePtr rt = Material::GetGlobalRenderTexture(kMain)) return RenderTextureName(rt.get(), drawingInto);
  return Gl().white.get();
}

// What a material asks of the world program for one draw: colour, texture (white: none is read),
// and for water (the "Water" shader) the mirror image of "_PlanarReflectionTexture" (its own,
// else the global one) mixed over its colour by "_ReflectionStrength" (0.6 when unset), where the
// image has anything; never while that image is being drawn.
struct MaterialLook {
  Color colour = Color::white;
  GLuint texture = 0;
  Vector2 scale{1, 1}, offset{0, 0};  // of the main texture
  GLuint reflection = 0;
  float reflect = 0;
  bool lit = true;
};

MaterialLook LookOf(const Material* m, const RenderTexture* drawingInto, bool mesh) {
  static constexpr std::string_view kWater = "Water";
  static constexpr std::string_view kReflection = "_PlanarReflectionTexture";
  static constexpr std::string_view kStrength = "_ReflectionStrength";
  MaterialLook look;
  look.colour = m ? m->color() : Color::white;
  look.texture = MaterialTexture(m, drawingInto);
  if (m) {
    look.scale = m->GetTextureScale("_MainTex");
    look.offset = m->GetTextureOffset("_MainTex");
  }
  look.lit = !m || m->lit();
  if (mesh && m && m->shaderName() == kWater) {
    RenderTexturePtr rt = m->GetRenderTexture(kReflection);
    if (!rt) rt = Material::GetGlobalRenderTexture(kReflection);
    if (rt && rt.get() != drawingInto && rt->colourTexture() != 0) {
      look.reflection = rt->colourTexture();
      look.reflect = m->HasProperty(kStrength) ? std::clamp(m->GetFloat(kStrength), 0.0f, 1.0f) : 0.6f;
    }
  }
  return look;
}

// What one world pass draws from: a camera's view.
struct WorldView {
  Matrix4x4 view;
  Matrix4x4 projection;
  Vector3 eye;
  std::uint32_t mask = 0xFFFFFFFFu;
  Rect pixelRect;
  bool mirrored = false;  // the view turns the screen's windings round (RenderPipeline::invertCulling)
  // The part of the screen that the pass is for, in normalised device coordinates (x0, y0, x1,
  // y1): what lies outside it is left out.
  Vector4 screenPart{-1, -1, 1, 1};
  // Whether the camera draws the directional light's shadows (its CameraRenderData says), and,
  // once the map is drawn, their strength in this pass and the matrix into the map.
  bool shadows = true;
  float shadowStrength = 0;
  Matrix4x4 lightViewProjection;
};

WorldView ViewOf(const Camera& camera) {
  WorldView v;
  v.view = camera.worldToCameraMatrix();
  v.projection = camera.projectionMatrix();
  v.eye = camera.transform().position();
  v.mask = camera.cullingMask();
  v.pixelRect = camera.pixelRect();
  v.mirrored = RenderPipeline::invertCulling;
  const Rect& part = camera.drawnPart();
  const float x0 = std::clamp(part.xMin(), 0.0f, 1.0f), x1 = std::clamp(part.xMax(), 0.0f, 1.0f);
  const float y0 = std::clamp(part.yMin(), 0.0f, 1.0f), y1 = std::clamp(part.yMax(), 0.0f, 1.0f);
  v.screenPart = Vector4(x0 * 2 - 1, y0 * 2 - 1, x1 * 2 - 1, y1 * 2 - 1);
  if (const auto* data = camera.gameObject().GetComponent<CameraRenderData>()) v.shadows = data->renderShadows;
  return v;
}

// The world program for a material, made when first needed, with this camera pass's uniforms
// set the first time the pass uses it; null when the driver refuses it.
struct WorldPass {
  const WorldView* view = nullptr;
  Matrix4x4 viewProjection;
  int current = -1;
  bool set[kWorldPrograms] = {};
};

// The program variant for a material's look in this pass.
int VariantOf(const WorldPass& pass, const MaterialLook& look) {
  const GlState& g = Gl();
  int variant = RenderSettings::fog ? std::clamp(static_cast<int>(RenderSettings::fogMode), 1, 3) : 0;
  if (look.lit) {
    variant |= kWorldLit;
    if (g.shadowDepth.get() && pass.view->shadowStrength > 0) variant |= kWorldShadowed;
  }
  if (look.texture != g.white.get()) variant |= kWorldTextured;
  if (look.reflect > 0) variant |= kWorldReflecting;
  return variant;
}

const WorldProgram* UseWorldProgram(WorldPass& pass, int index) {
  GlState& g = Gl();
  WorldProgram& p = g.world[index];
  if (!g.worldTried[index]) {
    g.worldTried[index] = true;
    if (!BuildWorldProgram(p, index)) p.program = 0;
  }
  if (p.program == 0) return nullptr;
  if (pass.current != index) {
    glUseProgram(p.program);
    pass.current = index;
  }
  if (!pass.set[index]) {
    pass.set[index] = true;
    glUniformMatrix4fv(p.viewProjection, 1, GL_FALSE, &pass.viewProjection.m00);
    glUniform1i(p.texture, 0);
    glUniform1i(p.reflection, 1);
    const Rect& pr = pass.view->pixelRect;
    glUniform4f(p.viewport, std::round(pr.x), std::round(pr.y), std::max(1.0f, std::round(pr.width)),
                std::max(1.0f, std::round(pr.height)));
    if (index & kWorldLit) {
      Vector3 dir(0, -1, 0);
      Color light = Color::black;
      if (const Light* l = Light::mainDirectional()) {
        dir = (l->transform().rotation() * Vector3::forward).normalized();
        light = l->color() * l->intensity();
      }
      glUniform3f(p.lightDirection, dir.x, dir.y, dir.z);
      glUniform3f(p.lightColour, light.r, light.g, light.b);
      const Color& a = RenderSettings::ambientLight;
      glUniform3f(p.ambient, a.r, a.g, a.b);
    }
    if (index & kWorldShadowed) {
      // Unit 2 holds the shadow map's depth.
      glUniform1i(p.shadowMap, 2);
      glUniform1f(p.shadowStrength, pass.view->shadowStrength);
      glUniformMatrix4fv(p.lightViewProjection, 1, GL_FALSE, &pass.view->lightViewProjection.m00);
      glActiveTexture(GL_TEXTURE2);
      glBindTexture(GL_TEXTURE_2D, g.shadowDepth.get());
      glActiveTexture(GL_TEXTURE0);
    }
    if (index & kWorldFogMask) {
      const Vector3 eye = pass.view->eye;
      glUniform3f(p.cameraPosition, eye.x, eye.y, eye.z);
      const Color& f = RenderSettings::fogColor;
      glUniform3f(p.fogColour, f.r, f.g, f.b);
      glUniform1f(p.fogStart, RenderSettings::fogStartDistance);
      glUniform1f(p.fogEnd, RenderSettings::fogEndDistance);
      glUniform1f(p.fogDensity, RenderSettings::fogDensity);
    }
  }
  return &p;
}

// A material's look on the program chosen for it.
void SetMaterial(const WorldProgram& p, const MaterialLook& look, int variant) {
  glUniform4f(p.colour, look.colour.r, look.colour.g, look.colour.b, look.colour.a);
  if (variant & kWorldReflecting) {
    glUniform1f(p.reflect, look.reflect);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, look.reflection);
    glActiveTexture(GL_TEXTURE0);
  }
  if (variant & kWorldTextured) {
    glUniform4f(p.mainTexST, look.scale.x, look.scale.y, look.offset.x, look.offset.y);
    glBindTexture(GL_TEXTURE_2D, look.texture);
  }
}

// Chooses, makes current and fills the program for a material; null when the driver refuses it.
const WorldProgram* UseMaterial(WorldPass& pass, const Material* m, const RenderTexture* drawingInto, bool mesh) {
  MaterialLook look = LookOf(m, drawingInto, mesh);
  if (!mesh) look.lit = false;  // ribbons and sprites are drawn as they are coloured
  const int variant = VariantOf(pass, look);
  const WorldProgram* p = UseWorldProgram(pass, variant);
  if (p) SetMaterial(*p, look, variant);
  return p;
}

bool LitMaterial(const Material* m) { return !m || m->lit(); }

// Which faces a draw leaves out, as GL's face culling wants it: what the material's "_Cull" says
// (0 none, 1 the front, 2 the back), else the back of a closed mesh, else none. The front is the
// side whose corners turn anticlockwise on the screen, as the built-in shapes are made; a
// mirrored view or a negative scale turns that round, both together turn it back.
struct CullState {
  int mode = 0;
  GLenum front = 0;
};

void SetCulling(const Material* m, const Mesh* mesh, bool turned, CullState& current) {
  int mode = 0;
  if (m && m->HasProperty("_Cull")) {
    const float v = m->GetFloat("_Cull");
    mode = v > 1.5f ? 2 : v > 0.5f ? 1 : 0;
  } else if (mesh && mesh->closed()) {
    mode = 2;
  }
  if (mode != current.mode) {
    current.mode = mode;
    if (mode == 0) {
      glDisable(GL_CULL_FACE);
      return;
    }
    glEnable(GL_CULL_FACE);
    glCullFace(mode == 1 ? GL_FRONT : GL_BACK);
  }
  if (mode == 0) return;
  const GLenum front = turned ? GL_CW : GL_CCW;
  if (front != current.front) {
    current.front = front;
    glFrontFace(front);
  }
}

InstanceData InstanceOf(const Matrix4x4& model) {
  InstanceData d;
  std::copy(&model.m00, &model.m00 + 16, d.model);
  const Matrix4x4 n = model.inverse().transpose();
  const float normal[9] = {n.m00, n.m10, n.m20, n.m01, n.m11, n.m21, n.m02, n.m12, n.m22};
  std::copy(normal, normal + 9, d.normal);
  return d;
}

// The instance attributes of the bound vertex array read the instance buffer from `first` on.
void PointInstances(std::size_t first) {
  const StreamBuffer& b = Gl().instances;
  glBindBuffer(GL_ARRAY_BUFFER, b.vbo[b.current]);
  const GLsizei stride = sizeof(InstanceData);
  const std::size_t base = first * sizeof(InstanceData);
  for (GLuint i = 0; i < 4; ++i) {
    glEnableVertexAttribArray(kInstanceAttribute + i);
    glVertexAttribPointer(kInstanceAttribute + i, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(base + offsetof(InstanceData, model) + i * 4 * sizeof(float)));
    glVertexAttribDivisor(kInstanceAttribute + i, 1);
  }
  for (GLuint i = 0; i < 3; ++i) {
    glEnableVertexAttribArray(kInstanceAttribute + 4 + i);
    glVertexAttribPointer(kInstanceAttribute + 4 + i, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(base + offsetof(InstanceData, normal) + i * 3 * sizeof(float)));
    glVertexAttribDivisor(kInstanceAttribute + 4 + i, 1);
  }
}

// Lines and particles are in world space: their vertex array has no instance arrays, so the
// constant values of those attributes (identity) apply.
void IdentityInstance() {
  for (GLuint i = 0; i < 4; ++i)
    glVertexAttrib4f(kInstanceAttribute + i, i == 0 ? 1.f : 0.f, i == 1 ? 1.f : 0.f, i == 2 ? 1.f : 0.f, i == 3 ? 1.f : 0.f);
  for (GLuint i = 0; i < 3; ++i)
    glVertexAttrib3f(kInstanceAttribute + 4 + i, i == 0 ? 1.f : 0.f, i == 1 ? 1.f : 0.f, i == 2 ? 1.f : 0.f);
}

// Whether a box, placed by `model`, lies wholly outside one side of the view (then it cannot
// show). Corners are tested in clip space.
// Whether a box (in model space) lies wholly outside the view, or outside the part of the screen
// (x0, y0, x1, y1 in normalised device coordinates) that the view is drawn for.
bool OutsideView(const Matrix4x4& viewProjection, const Matrix4x4& model, const Bounds& box,
                 const Vector4& part = Vector4(-1, -1, 1, 1)) {
  const Matrix4x4 m = viewProjection * model;
  const Vector3 lo = box.min(), hi = box.max();
  int outside[6] = {0, 0, 0, 0, 0, 0};
  for (int k = 0; k < 8; ++k) {
    const Vector3 p((k & 1) ? hi.x : lo.x, (k & 2) ? hi.y : lo.y, (k & 4) ? hi.z : lo.z);
    const float x = m.m00 * p.x + m.m01 * p.y + m.m02 * p.z + m.m03;
    const float y = m.m10 * p.x + m.m11 * p.y + m.m12 * p.z + m.m13;
    const float z = m.m20 * p.x + m.m21 * p.y + m.m22 * p.z + m.m23;
    const float cw = m.m30 * p.x + m.m31 * p.y + m.m32 * p.z + m.m33;
    outside[0] += x < part.x * cw;
    outside[1] += x > part.z * cw;
    outside[2] += y < part.y * cw;
    outside[3] += y > part.w * cw;
    outside[4] += z < -cw;
    outside[5] += z > cw;
  }
  for (int n : outside)
    if (n == 8) return true;
  return false;
}

// Whether a box (in model space), together with where it lands when swept along `sweep` (world
// units), lies wholly outside one side of the view: then neither the box nor its shadow shows.
bool SweptOutsideView(const Matrix4x4& viewProjection, const Matrix4x4& model, const Bounds& box, const Vector3& sweep) {
  const Vector3 lo = box.min(), hi = box.max();
  int outside[6] = {0, 0, 0, 0, 0, 0};
  for (int k = 0; k < 16; ++k) {
    Vector3 p = model.MultiplyPoint3x4(Vector3((k & 1) ? hi.x : lo.x, (k & 2) ? hi.y : lo.y, (k & 4) ? hi.z : lo.z));
    if (k & 8) p += sweep;
    const Vector4 c = viewProjection * Vector4(p.x, p.y, p.z, 1);
    outside[0] += c.x < -c.w;
    outside[1] += c.x > c.w;
    outside[2] += c.y < -c.w;
    outside[3] += c.y > c.w;
    outside[4] += c.z < -c.w;
    outside[5] += c.z > c.w;
  }
  for (int n : outside)
    if (n == 16) return true;
  return false;
}

void PushQuad(std::vector<WorldVertex>& out, const Vector3 (&c)[4], const Color& colour) {
  const float uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  const int order[6] = {0, 1, 2, 0, 2, 3};
  for (int k : order)
    out.push_back({c[k].x, c[k].y, c[k].z, 0, 0, -1, uv[k][0], uv[k][1], colour.r, colour.g, colour.b, colour.a});
}

// A line as a ribbon turned towards the eye, into the dynamic vertices.
void BuildLine(std::vector<WorldVertex>& out, const LineRenderer& line, const Matrix4x4& world, const Vector3& eye) {
  const auto& pts = line.positions();
  const std::size_t n = pts.size();
  const std::size_t segments = line.loop() ? n : n - 1;
  auto point = [&](std::size_t i) {
    const Vector3& p = pts[i % n];
    return line.useWorldSpace() ? p : world.MultiplyPoint3x4(p);
  };
  auto side = [&](std::size_t i) {
    const Vector3 prev = point(i == 0 ? (line.loop() ? n - 1 : 0) : i - 1);
    const Vector3 next = point(line.loop() ? i + 1 : std::min(i + 1, n - 1));
    const Vector3 here = point(i);
    Vector3 s = Vector3::Cross(next - prev, eye - here);
    const float len = s.magnitude();
    return len > 1e-6f ? s / len : Vector3(0, 1, 0);
  };
  for (std::size_t i = 0; i < segments; ++i) {
    const float f0 = static_cast<float>(i) / static_cast<float>(segments);
    const float f1 = static_cast<float>(i + 1) / static_cast<float>(segments);
    const Vector3 a = point(i), b = point(i + 1);
    const Vector3 sa = side(i) * (line.WidthAt(f0) * 0.5f), sb = side((i + 1) % n) * (line.WidthAt(f1) * 0.5f);
    const Color ca = Color::Lerp(line.startColor(), line.endColor(), f0);
    const Color cb = Color::Lerp(line.startColor(), line.endColor(), f1);
    const WorldVertex v[4] = {{a.x - sa.x, a.y - sa.y, a.z - sa.z, 0, 0, -1, f0, 0, ca.r, ca.g, ca.b, ca.a},
                              {b.x - sb.x, b.y - sb.y, b.z - sb.z, 0, 0, -1, f1, 0, cb.r, cb.g, cb.b, cb.a},
                              {b.x + sb.x, b.y + sb.y, b.z + sb.z, 0, 0, -1, f1, 1, cb.r, cb.g, cb.b, cb.a},
                              {a.x + sa.x, a.y + sa.y, a.z + sa.z, 0, 0, -1, f0, 1, ca.r, ca.g, ca.b, ca.a}};
    const int order[6] = {0, 1, 2, 0, 2, 3};
    for (int k : order) out.push_back(v[k]);
  }
}

void BuildParticles(std::vector<WorldVertex>& out, const ParticleSystem& ps, const Camera& camera) {
  const Quaternion r = camera.transform().rotation();
  const Vector3 right = r * Vector3::right, up = r * Vector3::up;
  for (const Particle& p : ps.particles()) {
    const Vector3 h = right * (p.size * 0.5f), v = up * (p.size * 0.5f);
    const Vector3 c[4] = {p.position - h - v, p.position + h - v, p.position + h + v, p.position - h + v};
    PushQuad(out, c, p.color);
  }
}

float ViewDistance(const Matrix4x4& worldToCamera, const Vector3& p) { return -worldToCamera.MultiplyPoint3x4(p).z; }

// Where an opaque mesh goes in the drawing order: 2 when its box holds the eye (a sky, a room
// around the camera: everything else is in front of it), 1 when the box reaches farther than its
// centre lies from the eye (the ground under the camera: most things stand on it), else 0.
int RankOf(const WorldItem& item, const Vector3& eye, float& distance, float& radius) {
  const Bounds& b = item.mesh->bounds();
  const Matrix4x4& m = item.world;
  const Vector3 centre = m.MultiplyPoint3x4(b.center);
  const Vector3 e = b.extents;
  const Vector3 ext(std::fabs(m.m00) * e.x + std::fabs(m.m01) * e.y + std::fabs(m.m02) * e.z,
                    std::fabs(m.m10) * e.x + std::fabs(m.m11) * e.y + std::fabs(m.m12) * e.z,
                    std::fabs(m.m20) * e.x + std::fabs(m.m21) * e.y + std::fabs(m.m22) * e.z);
  const Vector3 d = eye - centre;
  distance = d.magnitude();
  radius = ext.magnitude();
  if (std::fabs(d.x) <= ext.x && std::fabs(d.y) <= ext.y && std::fabs(d.z) <= ext.z) return 2;
  return radius > distance ? 1 : 0;
}

// The level of detail a mesh is drawn at: at least `least` (QualitySettings::maximumLODLevel, or
// 1 for the shadow map), and one coarser where its box's height on the view is under 8 percent
// of the view's (more with a smaller QualitySettings::lodBias).
constexpr int kLodLevels = 4;
constexpr float kCoarseBelow = 0.08f;

const Mesh* LevelOf(const Mesh* mesh, int least, const Matrix4x4& projection, float distance, float radius) {
  int level = least;
  if (radius > 0) {
    const float halfHeight = projection.m32 != 0 ? std::max(distance, 1e-4f) / std::fabs(projection.m11)
                                                 : 1.0f / std::fabs(projection.m11);
    if (radius / halfHeight * std::max(QualitySettings::lodBias, 1e-3f) < kCoarseBelow) level = std::max(level, 1);
  }
  for (int k = 0; k < std::min(level, kLodLevels) && mesh->coarser(); ++k) mesh = mesh->coarser().get();
  return mesh;
}

void DrawWorld(Scratch& w, const Camera& camera, const WorldView& v, const RenderTexture* drawingInto) {
  const std::uint32_t mask = v.mask;
  const Matrix4x4& view = v.view;
  WorldPass pass;
  pass.view = &v;
  pass.viewProjection = v.projection * view;
  w.opaque.clear();
  w.transparent.clear();
  for (std::size_t i = 0; i < w.worldItems.size(); ++i) {
    const WorldItem& item = w.worldItems[i];
    if (!Visible(mask, item.renderer->gameObject())) continue;
    if (item.kind == WorldKind::Mesh && OutsideView(pass.viewProjection, item.world, item.mesh->bounds(), v.screenPart)) continue;
    const Material* m = item.renderer->sharedMaterial().get();
    const bool blended = item.kind != WorldKind::Mesh || (m && m->transparent());
    if (blended) {
      w.transparent.push_back({static_cast<int>(i), ViewDistance(view, item.world.GetPosition()), 0, item.mesh});
    } else {
      float d = 0, radius = 0;
      const int rank = RankOf(item, v.eye, d, radius);
      w.opaque.push_back({static_cast<int>(i), d, rank, LevelOf(item.mesh, QualitySettings::maximumLODLevel, v.projection, d, radius)});
    }
  }
  if (w.opaque.empty() && w.transparent.empty()) return;
  // Opaque meshes go by material and mesh, so that the copies of one mesh draw as one instanced
  // call; those runs then go near to far (by their nearest copy), backdrops last, so that the
  // depth test spares the pixels they hide: on a software rasteriser shading is most of a frame.
  std::sort(w.opaque.begin(), w.opaque.end(), [&](const WorldDraw& a, const WorldDraw& b) {
    const WorldItem& ia = w.worldItems[static_cast<std::size_t>(a.index)];
    const WorldItem& ib = w.worldItems[static_cast<std::size_t>(b.index)];
    if (a.rank != b.rank) return a.rank < b.rank;
    const Material* ma = ia.renderer->sharedMaterial().get();
    const Material* mb = ib.renderer->sharedMaterial().get();
    if (ma != mb) return std::less<const Material*>()(ma, mb);
    if (a.mesh != b.mesh) return std::less<const Mesh*>()(a.mesh, b.mesh);
    if (ia.turned != ib.turned) return ib.turned;
    return a.distance < b.distance;
  });
  w.groups.clear();
  for (std::size_t i = 0; i < w.opaque.size();) {
    const WorldDraw& first = w.opaque[i];
    const WorldItem& item = w.worldItems[static_cast<std::size_t>(first.index)];
    const Material* m = item.renderer->sharedMaterial().get();
    std::size_t end = i + 1;
    while (end < w.opaque.size()) {
      const WorldDraw& d = w.opaque[end];
      const WorldItem& next = w.worldItems[static_cast<std::size_t>(d.index)];
      if (d.rank != first.rank || d.mesh != first.mesh || next.renderer->sharedMaterial().get() != m ||
          next.turned != item.turned)
        break;
      ++end;
    }
    w.groups.push_back({i, end, first.rank, first.distance});
    i = end;
  }
  std::sort(w.groups.begin(), w.groups.end(), [](const DrawGroup& a, const DrawGroup& b) {
    if (a.rank != b.rank) return a.rank < b.rank;
    return a.nearest < b.nearest;
  });
  std::sort(w.transparent.begin(), w.transparent.end(),
            [](const WorldDraw& a, const WorldDraw& b) { return a.distance > b.distance; });

  // Every mesh's instance data of this pass, in drawing order, uploaded at once.
  w.instances.clear();
  for (const DrawGroup& group : w.groups)
    for (std::size_t k = group.first; k < group.end; ++k)
      w.instances.push_back(InstanceOf(w.worldItems[static_cast<std::size_t>(w.opaque[k].index)].world));
  for (const WorldDraw& d : w.transparent) {
    const WorldItem& item = w.worldItems[static_cast<std::size_t>(d.index)];
    if (item.kind == WorldKind::Mesh) w.instances.push_back(InstanceOf(item.world));
  }
  GlState& g = Gl();
  if (!w.instances.empty()) Upload(g.instances, w.instances.data(), w.instances.size() * sizeof(InstanceData));

  const Rect pr = v.pixelRect;
  glViewport(static_cast<GLint>(std::lround(pr.x)), static_cast<GLint>(std::lround(pr.y)),
             static_cast<GLsizei>(std::lround(pr.width)), static_cast<GLsizei>(std::lround(pr.height)));
  const Vector4& part = v.screenPart;
  const bool partial = part.x > -1 || part.y > -1 || part.z < 1 || part.w < 1;
  if (partial) {
    // Pixels outside the drawn part are never looked at.
    const int sx0 = static_cast<int>(std::floor(pr.x + (part.x * 0.5f + 0.5f) * pr.width));
    const int sy0 = static_cast<int>(std::floor(pr.y + (part.y * 0.5f + 0.5f) * pr.height));
    const int sx1 = static_cast<int>(std::ceil(pr.x + (part.z * 0.5f + 0.5f) * pr.width));
    const int sy1 = static_cast<int>(std::ceil(pr.y + (part.w * 0.5f + 0.5f) * pr.height));
    glEnable(GL_SCISSOR_TEST);
    glScissor(sx0, sy0, std::max(sx1 - sx0, 0), std::max(sy1 - sy0, 0));
  }
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_CULL_FACE);
  CullState culling;

  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  std::size_t instance = 0;
  for (const DrawGroup& group : w.groups) {
    const WorldItem& item = w.worldItems[static_cast<std::size_t>(w.opaque[group.first].index)];
    const Mesh* mesh = w.opaque[group.first].mesh;
    const Material* m = item.renderer->sharedMaterial().get();
    const GLsizei count = static_cast<GLsizei>(group.end - group.first);
    if (UseMaterial(pass, m, drawingInto, true)) {
      SetCulling(m, mesh, v.mirrored != item.turned, culling);
      glBindVertexArray(MeshVertexArray(*mesh));
      PointInstances(instance);
      glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(mesh->triangles().size()), GL_UNSIGNED_INT, nullptr, count);
      ++w.stats.drawCalls;
      w.stats.meshes += count;
      w.stats.triangles += mesh->triangleCount() * count;
    }
    instance += static_cast<std::size_t>(count);
  }

  if (w.transparent.empty()) {
    glDisable(GL_CULL_FACE);
    if (partial) glDisable(GL_SCISSOR_TEST);
    return;
  }
  // Lines and particles of the frame go into one buffer, each drawn from its stretch of it.
  w.dynamic.clear();
  const Vector3 eye = v.eye;
  for (const WorldDraw& d : w.transparent) {
    const WorldItem& item = w.worldItems[static_cast<std::size_t>(d.index)];
    if (item.kind == WorldKind::Line) BuildLine(w.dynamic, static_cast<const LineRenderer&>(*item.renderer), item.world, eye);
    else if (item.kind == WorldKind::Particles)
      BuildParticles(w.dynamic, static_cast<const ParticleSystem&>(*item.renderer), camera);
  }
  if (!w.dynamic.empty()) {
    Upload(g.dynamic, w.dynamic.data(), w.dynamic.size() * sizeof(WorldVertex));
  }
  glDepthMask(GL_FALSE);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  GLint offset = 0;
  for (const WorldDraw& d : w.transparent) {
    const WorldItem& item = w.worldItems[static_cast<std::size_t>(d.index)];
    const Material* m = item.renderer->sharedMaterial().get();
    const WorldProgram* p = UseMaterial(pass, m, drawingInto, item.kind == WorldKind::Mesh);
    if (item.kind == WorldKind::Mesh) {
      if (p) {
        SetCulling(m, item.mesh, v.mirrored != item.turned, culling);
        glBindVertexArray(MeshVertexArray(*item.mesh));
        PointInstances(instance);
        glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(item.mesh->triangles().size()), GL_UNSIGNED_INT, nullptr, 1);
        ++w.stats.meshes;
        w.stats.triangles += item.mesh->triangleCount();
        ++w.stats.drawCalls;
      }
      ++instance;
    } else {
      GLsizei count = 0;
      if (item.kind == WorldKind::Line) {
        const auto& line = static_cast<const LineRenderer&>(*item.renderer);
        count = static_cast<GLsizei>((line.loop() ? line.positionCount() : line.positionCount() - 1) * 6);
      } else {
        count = static_cast<GLsizei>(static_cast<const ParticleSystem&>(*item.renderer).particleCount() * 6);
      }
      if (p) {
        SetCulling(nullptr, nullptr, false, culling);  // ribbons and sprites show both sides
        glBindVertexArray(g.dynamic.vao[g.dynamic.current]);
        IdentityInstance();
        glDrawArrays(GL_TRIANGLES, offset, count);
        ++w.stats.drawCalls;
      }
      offset += count;
    }
  }
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  if (partial) glDisable(GL_SCISSOR_TEST);
}

// The directional light's shadow map for a camera's pass: the opaque lit meshes its mask shows,
// drawn for depth alone from the light, over a square of the world centred a little ahead of the
// camera (where a scene's action is). Sets the view's shadow strength and matrix; when it drew
// (true), the caller binds its own target again. Without a light that casts shadows, nothing is
// drawn.
constexpr int kShadowMapSize = 1024;
constexpr float kShadowReach = 36;  // half the square's side, in world units

bool DrawShadowMap(Scratch& w, const Camera& camera, WorldView& v) {
  v.shadowStrength = 0;
  const Light* light = Light::mainDirectional();
  if (!v.shadows || !light || light->shadowStrength() <= 0 || w.worldItems.empty()) return false;
  GlState& g = Gl();
  if (!g.shadowTried) {
    g.shadowTried = true;
    if (!BuildShadowProgram(g.shadow)) g.shadow.program = 0;
    if (g.shadow.program) {
      GLuint depth = 0, fbo = 0;
      glGenTextures(1, &depth);
      glBindTexture(GL_TEXTURE_2D, depth);
      glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, kShadowMapSize, kShadowMapSize, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT,
                   nullptr);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
      // Outside the map reads as farthest away: lit.
      const GLfloat border[4] = {1, 1, 1, 1};
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_BORDER);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_BORDER);
      glTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_BORDER_COLOR, border);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
      g.shadowDepth.Set(depth);
      glGenFramebuffers(1, &fbo);
      glBindFramebuffer(GL_FRAMEBUFFER, fbo);
      glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth, 0);
      glDrawBuffer(GL_NONE);
      glReadBuffer(GL_NONE);
      if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        Log::Error("The shadow map's frame buffer is refused by the driver; no shadows");
        g.shadow.program = 0;
      }
      g.shadowFramebuffer.Set(fbo);
    }
  }
  if (!g.shadow.program) return false;

  // The light looks along its forward axis at a point on the ground ahead of the camera, from
  // far enough back that everything in the square stands in front of it.
  const Quaternion turn = light->transform().rotation();
  const Vector3 dir = (turn * Vector3::forward).normalized();
  const Vector3 forward = camera.transform().forward();
  Vector3 centre = v.eye + Vector3(forward.x, 0, forward.z).normalized() * (kShadowReach * 0.6f);
  centre.y = 0;
  // Whole texels only, so that the shadows' edges stand still while the camera moves.
  const float texel = kShadowReach * 2 / static_cast<float>(kShadowMapSize);
  const Matrix4x4 unturned = Matrix4x4::Rotate(turn).inverse();
  Vector3 local = unturned.MultiplyPoint3x4(centre);
  local.x = std::floor(local.x / texel) * texel;
  local.y = std::floor(local.y / texel) * texel;
  centre = Matrix4x4::Rotate(turn).MultiplyPoint3x4(local);
  const Vector3 from = centre - dir * 120.0f;
  const Matrix4x4 lightView = Matrix4x4::Scale(Vector3(1, 1, -1)) * Matrix4x4::TRS(from, turn, Vector3::one).inverse();
  v.lightViewProjection = Matrix4x4::Ortho(-kShadowReach, kShadowReach, -kShadowReach, kShadowReach, 1, 240) * lightView;
  v.shadowStrength = light->shadowStrength();

  // Casters inside the light's square whose shadow can fall where the camera looks: a box swept
  // along the light until it has dropped its own height and a little more (the ground it stands on).
  const Matrix4x4 cameraViewProjection = v.projection * v.view;
  const float drop = std::max(std::fabs(dir.y), 0.25f);
  w.opaque.clear();
  for (std::size_t i = 0; i < w.worldItems.size(); ++i) {
    const WorldItem& item = w.worldItems[i];
    if (item.kind != WorldKind::Mesh || !item.renderer->castShadows || !Visible(v.mask, item.renderer->gameObject())) continue;
    const Material* m = item.renderer->sharedMaterial().get();
    if (!LitMaterial(m) || (m && m->transparent())) continue;
    if (OutsideView(v.lightViewProjection, item.world, item.mesh->bounds(), Vector4(-1, -1, 1, 1))) continue;
    const Bounds& b = item.mesh->bounds();
    const Matrix4x4& mw = item.world;
    const float height = 2.0f * (std::fabs(mw.m10) * b.extents.x + std::fabs(mw.m11) * b.extents.y + std::fabs(mw.m12) * b.extents.z);
    if (SweptOutsideView(cameraViewProjection, mw, b, dir * ((height + 1.0f) / drop))) continue;
    // A texel of the map is several pixels of the view: a coarser level casts the same shadow.
    w.opaque.push_back({static_cast<int>(i), 0, 0, LevelOf(item.mesh, 1, v.lightViewProjection, 0, 0)});
  }
  // By mesh, so that copies draw as one instanced call (and by winding: a closed mesh's back
  // faces are left out here too).
  std::sort(w.opaque.begin(), w.opaque.end(), [&](const WorldDraw& a, const WorldDraw& b) {
    const WorldItem& ia = w.worldItems[static_cast<std::size_t>(a.index)];
    const WorldItem& ib = w.worldItems[static_cast<std::size_t>(b.index)];
    if (a.mesh != b.mesh) return std::less<const Mesh*>()(a.mesh, b.mesh);
    return !ia.turned && ib.turned;
  });
  w.instances.clear();
  for (const WorldDraw& d : w.opaque) w.instances.push_back(InstanceOf(w.worldItems[static_cast<std::size_t>(d.index)].world));
  if (!w.instances.empty()) Upload(g.instances, w.instances.data(), w.instances.size() * sizeof(InstanceData));

  glBindFramebuffer(GL_FRAMEBUFFER, g.shadowFramebuffer.get());
  glViewport(0, 0, kShadowMapSize, kShadowMapSize);
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  CullState culling;
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_TRUE);
  glClearDepth(1.0);
  glClear(GL_DEPTH_BUFFER_BIT);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(1.5f, 2.0f);
  glUseProgram(g.shadow.program);
  glUniformMatrix4fv(g.shadow.lightViewProjection, 1, GL_FALSE, &v.lightViewProjection.m00);
  for (std::size_t i = 0; i < w.opaque.size();) {
    const WorldItem& first = w.worldItems[static_cast<std::size_t>(w.opaque[i].index)];
    const Mesh* mesh = w.opaque[i].mesh;
    std::size_t end = i + 1;
    while (end < w.opaque.size() && w.opaque[end].mesh == mesh &&
           w.worldItems[static_cast<std::size_t>(w.opaque[end].index)].turned == first.turned)
      ++end;
    SetCulling(nullptr, mesh, first.turned, culling);
    glBindVertexArray(MeshVertexArray(*mesh));
    PointInstances(i);
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(mesh->triangles().size()), GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(end - i));
    ++w.stats.drawCalls;
    i = end;
  }
  glDisable(GL_POLYGON_OFFSET_FILL);
  glDisable(GL_CULL_FACE);
  glUseProgram(0);
  return true;
}

// Cameras drawn inside one another's callbacks, at most this deep.
constexpr int kCameraNesting = 4;

// The pipeline's callback before a camera draws; false when the chain of cameras is too deep.
bool BeginCamera(RenderContext& context, const Camera& camera) {
  auto& event = RenderPipeline::beginCameraRendering();
  if (event.Empty()) return true;
  if (context.depth >= kCameraNesting) {
    Log::Error("A camera drawn inside " + std::to_string(kCameraNesting) + " others is refused: " + camera.gameObject().name());
    return false;
  }
  ++context.depth;
  event.InvokeContained("beginCameraRendering", context, const_cast<Camera&>(camera));
  --context.depth;
  return true;
}

void ClearCamera(const Camera& camera, int width, int height) {
  const UiClip c = ClipOfPixelRect(camera.pixelRect(), width, height);
  if (c.empty()) return;
  const CameraClearFlags flags = camera.clearFlags();
  if (flags == CameraClearFlags::Nothing) return;
  glEnable(GL_SCISSOR_TEST);
  glScissor(c.x0, c.y0, c.x1 - c.x0, c.y1 - c.y0);
  glDepthMask(GL_TRUE);
  glClearDepth(1.0);
  GLbitfield bits = GL_DEPTH_BUFFER_BIT;
  if (flags == CameraClearFlags::Skybox || flags == CameraClearFlags::SolidColor) {
    const Color32 bg(camera.backgroundColor());
    glClearColor(bg.r / 255.0f, bg.g / 255.0f, bg.b / 255.0f, bg.a / 255.0f);
    bits |= GL_COLOR_BUFFER_BIT;
  }
  glClear(bits);
  glDisable(GL_SCISSOR_TEST);
}

void UploadUi(Scratch& w) {
  GlState& g = Gl();
  const std::size_t quads = w.ui.vertices().size() / 4;
  if (quads > g.quadCapacity) {
    if (g.quadIndices == 0) glGenBuffers(1, &g.quadIndices);
    g.quadCapacity = std::max(quads, g.quadCapacity * 2);
    w.indices.resize(g.quadCapacity * 6);
    for (std::size_t q = 0; q < g.quadCapacity; ++q) {
      const auto v = static_cast<std::uint32_t>(q * 4);
      const std::uint32_t six[6] = {v, v + 1, v + 2, v, v + 2, v + 3};
      std::copy(six, six + 6, w.indices.begin() + static_cast<std::ptrdiff_t>(q * 6));
    }
    glBindVertexArray(0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.quadIndices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(w.indices.size() * sizeof(std::uint32_t)), w.indices.data(),
                 GL_STATIC_DRAW);
    w.indices.clear();
    w.indices.shrink_to_fit();
  }
  Upload(g.ui2d, w.ui.vertices().data(), w.ui.vertices().size() * sizeof(UiVertex));
  w.stats.uiVertices = static_cast<int>(w.ui.vertices().size());
}

void BeginFrame(Scratch& w) {
  w.stats = RenderStats();
  w.ui.Clear();
  w.passes.clear();
  SweepRuns(w);
  Gather(w);
}

bool SameCommand(const UiCommand& a, const UiCommand& b) {
  return a.texture == b.texture && a.renderTexture == b.renderTexture && a.glyphPage == b.glyphPage &&
         a.mask == b.mask && a.clip == b.clip && a.shading == b.shading && a.opaque == b.opaque && a.first == b.first && a.count == b.count;
}

// Fills w.inputs from the frame built so far; not comparable when a camera draws a world, a
// mirror or a render texture is shown (their pixels are not known before drawing).
void TakeInputs(Scratch& w, int width, int height, bool direct) {
  PictureInputs& in = w.inputs;
  // A camera callback may draw anything (a mirror's picture) before the camera draws.
  in.comparable = w.worldItems.empty() && RenderPipeline::beginCameraRendering().Empty();
  in.width = width;
  in.height = height;
  in.direct = direct;
  in.clears.clear();
  for (const UiPass& pass : w.passes)
    if (pass.camera)
      in.clears.push_back({pass.camera, pass.camera->clearFlags(), pass.camera->backgroundColor(), pass.camera->pixelRect()});
  const auto& commands = w.ui.commands();
  in.versions.clear();
  const GlyphAtlas& atlas = GlyphAtlas::Shared();
  for (const UiCommand& c : commands) {
    if (c.renderTexture) in.comparable = false;
    in.versions.push_back(c.texture                                         ? c.texture->version()
                          : c.glyphPage >= 0 && c.glyphPage < atlas.pageCount() ? atlas.pageVersion(c.glyphPage)
                                                                                : 0);
    in.versions.push_back(c.mask ? c.mask->version() : 0);
  }
  if (!in.comparable) return;
  in.vertices.assign(w.ui.vertices().begin(), w.ui.vertices().end());
  in.commands.assign(commands.begin(), commands.end());
}

bool SameInputs(const PictureInputs& a, const PictureInputs& b) {
  if (!a.comparable || !b.comparable || a.width != b.width || a.height != b.height || a.direct != b.direct) return false;
  if (a.clears != b.clears || a.versions != b.versions || a.commands.size() != b.commands.size()) return false;
  if (a.vertices.size() != b.vertices.size() ||
      (!a.vertices.empty() &&
       std::memcmp(a.vertices.data(), b.vertices.data(), a.vertices.size() * sizeof(UiVertex)) != 0))
    return false;
  for (std::size_t i = 0; i < a.commands.size(); ++i)
    if (!SameCommand(a.commands[i], b.commands[i])) return false;
  return true;
}

}  // namespace

bool GlRenderer::DrawScreen() { return DrawScreenFor(false) != ScreenDraw::Failed; }

GlRenderer::ScreenDraw GlRenderer::DrawScreenFor(bool presenting) {
  if (!Ready()) return ScreenDraw::Failed;
  const int width = Screen::width(), height = Screen::height();
  const bool direct = Window().width == width && Window().height == height && width > 0 && height > 0;
  if (!direct && !EnsureScreenTarget(width, height)) return ScreenDraw::Failed;
  Scratch& w = Work();
  BeginFrame(w);
  w.cameras.clear();
  const auto& all = Camera::allCameras();
  for (std::size_t i = 0; i < all.size(); ++i) {
    const Camera* c = all[i];
    if (c->isActiveAndEnabled() && !c->IsDestroyed() && !c->targetTexture())
      w.cameras.push_back({c, c->depth(), static_cast<int>(i)});
  }
  std::sort(w.cameras.begin(), w.cameras.end(), [](const CameraEntry& a, const CameraEntry& b) {
    return a.depth != b.depth ? a.depth < b.depth : a.index < b.index;
  });
  for (const CameraEntry& c : w.cameras) BuildCameraUi(w, *c.camera, width, height);
  BuildOverlays(w, width, height);
  if (presenting) {
    TakeInputs(w, width, height, direct);
    if (SameInputs(w.inputs, w.presented)) return ScreenDraw::Unchanged;
    std::swap(w.inputs, w.presented);
  }
  Gl().drewIntoWindow = direct;

  // Depth matters only where a camera draws meshes, lines or particles.
  const bool depth = !w.cameras.empty() && !w.worldItems.empty();
  glBindFramebuffer(GL_FRAMEBUFFER, direct ? 0 : depth ? Gl().screen.framebuffer.get() : Gl().screen.colourOnly.get());
  UploadUi(w);
  glViewport(0, 0, width, height);
  glDisable(GL_SCISSOR_TEST);
  glClearColor(0, 0, 0, 1);
  glDepthMask(GL_TRUE);
  glClearDepth(1.0);
  glClear(depth ? GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT : GL_COLOR_BUFFER_BIT);
  w.inFrame = true;
  RenderContext context;
  for (const UiPass& pass : w.passes) {
    if (pass.camera) {
      if (!RenderPipeline::beginCameraRendering().Empty()) {
        BeginCamera(context, *pass.camera);
        glBindFramebuffer(GL_FRAMEBUFFER, direct ? 0 : Gl().screen.framebuffer.get());
      }
      WorldView view = ViewOf(*pass.camera);
      if (DrawShadowMap(w, *pass.camera, view)) glBindFramebuffer(GL_FRAMEBUFFER, direct ? 0 : Gl().screen.framebuffer.get());
      ClearCamera(*pass.camera, width, height);
      DrawWorld(w, *pass.camera, view, nullptr);
    }
    DrawUiCommands(w, pass, width, height, nullptr);
  }
  w.inFrame = false;
  glBindVertexArray(0);
  return ScreenDraw::Drawn;
}

void GlRenderer::ForgetPresented() { Work().presented.comparable = false; }

bool GlRenderer::ReadScreen(FrameBuffer& out) {
  if (!Ready()) return false;
  const Target& t = Gl().screen;
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  if (Gl().drewIntoWindow) {
    const WindowTarget& win = Window();
    out.Resize(win.width, win.height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, win.width, win.height, GL_RGBA, GL_UNSIGNED_BYTE, out.data());
    return true;
  }
  if (t.framebuffer.get() == 0) return false;
  out.Resize(t.width, t.height);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, t.framebuffer.get());
  glReadPixels(0, 0, t.width, t.height, GL_RGBA, GL_UNSIGNED_BYTE, out.data());
  return true;
}

bool GlRenderer::RenderCamera(const Camera& camera) {
  RenderTexture* target = camera.targetTexture().get();
  if (!target || !Ready()) return false;
  if (!target->BindForDrawing()) return false;
  const int width = target->width(), height = target->height();
  Scratch& w = Work();
  if (w.inFrame) {
    RenderContext context;
    return RenderSingleCamera(context, const_cast<Camera&>(camera));
  }
  BeginFrame(w);
  BuildCameraUi(w, camera, width, height);
  w.inFrame = true;
  RenderContext context;
  BeginCamera(context, camera);
  WorldView view = ViewOf(camera);
  DrawShadowMap(w, camera, view);
  target->BindForDrawing();
  UploadUi(w);
  ClearCamera(camera, width, height);
  DrawWorld(w, camera, view, target);
  DrawUiCommands(w, w.passes.back(), width, height, target);
  w.inFrame = false;
  glBindVertexArray(0);
  target->MarkDrawn();
  return true;
}

bool GlRenderer::RenderSingleCamera(RenderContext& context, Camera& camera) {
  Scratch& w = Work();
  if (!w.inFrame) return RenderCamera(camera);
  // Inside another camera's draw: the frame's items are gathered and its interface built, so
  // this camera draws its world alone, then the caller's target is bound again.
  RenderTexture* target = camera.targetTexture().get();
  if (!target || !Ready()) return false;
  if (!BeginCamera(context, camera)) return false;
  GLint previous = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &previous);
  WorldView view = ViewOf(camera);
  DrawShadowMap(w, camera, view);
  if (!target->BindForDrawing()) return false;
  const int width = target->width(), height = target->height();
  glDisable(GL_SCISSOR_TEST);
  ClearCamera(camera, width, height);
  DrawWorld(w, camera, view, target);
  glBindVertexArray(0);
  target->MarkDrawn();
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
  return true;
}

bool GlRenderer::Present(int drawableWidth, int drawableHeight) {
  if (!Ready()) return false;
  if (Gl().drewIntoWindow) return true;
  const Target& t = Gl().screen;
  if (t.framebuffer.get() == 0) return false;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, t.framebuffer.get());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glDisable(GL_SCISSOR_TEST);
  const bool same = drawableWidth == t.width && drawableHeight == t.height;
  glBlitFramebuffer(0, 0, t.width, t.height, 0, 0, drawableWidth, drawableHeight, GL_COLOR_BUFFER_BIT,
                    same ? GL_NEAREST : GL_LINEAR);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  return true;
}

void GlRenderer::SetWindowTarget(int width, int height) {
  Window() = {std::max(width, 0), std::max(height, 0)};
  if (width <= 0 || height <= 0) Gl().drewIntoWindow = false;
}

void GlRenderer::Finish() {
  if (GraphicsDevice::ready()) glFinish();
}

const RenderStats& GlRenderer::lastStats() { return Work().stats; }

}  // namespace engine
