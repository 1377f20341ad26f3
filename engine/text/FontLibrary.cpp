/*
 * Finds the font faces for a font name, a text language and a character, and turns their glyphs
 * into coverage pictures in the shared atlas. Resolve makes a short chain of faces from a name by
 * asking fontconfig and opening the files with FreeType and HarfBuzz. FaceFor picks the face for
 * one character from that chain, or searches the machine's fonts when no face in it has the
 * character, and Glyph rasterises at a pixel size. A face's id is its index in the face list,
 * which only grows until destruction, with the built-in bitmap font first. Files, chains,
 * fallbacks and glyphs are cached, failures included.
 */
#include "engine/text/FontLibrary.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ot.h>
#include <hb.h>

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/BitmapFont.h"

namespace engine {

namespace {

// Marks a missing face. It is also stored in the caches, where it means that the search was made
// and found nothing.
constexpr FaceId kNoFace = 0xFFFF;

// Family names compare without case and spaces: "Noto Sans CJK JP", "NotoSansCJKjp".
bool SameFamily(std::string_view a, std::string_view b) {
  std::size_t i = 0, j = 0;
  while (true) {
    while (i < a.size() && a[i] == ' ') ++i;
    while (j < b.size() && b[j] == ' ') ++j;
    // Spaces were skipped just before, so trailing ones do not count. The names match only when
    // both end together.
    if (i == a.size() || j == b.size()) return i == a.size() && j == b.size();
    // The cast is needed because tolower is undefined for negative values, which bytes of UTF-8
    // names can be as plain char.
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[j]))) return false;
    ++i;
    ++j;
  }
}

// "OpenDyslexic-Regular SDF" -> "OpenDyslexic-Regular" -> "OpenDyslexic".
std::string_view WithoutAssetSuffix(std::string_view name) {
  std::size_t sdf = name.find(" SDF");
  return sdf == std::string_view::npos ? name : name.substr(0, sdf);
}
std::string_view WithoutStyle(std::string_view name) {
  // Cuts at the last dash. A name that starts with its only dash is kept whole, as the cut would
  // leave nothing.
  std::size_t dash = name.rfind('-');
  return dash == std::string_view::npos || dash == 0 ? name : name.substr(0, dash);
}

constexpr std::string_view kLatinFamilies[] = {"DejaVu Sans", "Noto Sans"};
// Per form of the characters (Japanese, Simplified Chinese, Traditional Chinese): its own face
// first, then the nearest others.
constexpr std::string_view kCjkFamilies[3][3] = {
    {"Noto Sans CJK JP", "Noto Sans CJK SC", "Noto Sans CJK TC"},
    {"Noto Sans CJK SC", "Noto Sans CJK TC", "Noto Sans CJK JP"},
    {"Noto Sans CJK TC", "Noto Sans CJK SC", "Noto Sans CJK JP"},
};

// Gives the row of kCjkFamilies for a language tag: "zh-TW" gives 2, "zh" gives 1 and "ja" or "en"
// gives 0. The comparison is case-sensitive.
int CjkFormOf(std::string_view tag) {
  auto has = [&](std::string_view part) { return tag.find(part) != std::string_view::npos; };
  if (!tag.starts_with("zh")) return 0;
  return has("Hant") || has("TW") || has("HK") || has("MO") ? 2 : 1;
}

}  // namespace

FontLibrary& FontLibrary::Shared() {
  static FontLibrary library;
  return library;
}

FontLibrary::FontLibrary() {
  auto builtIn = std::make_unique<FaceInfo>();
  builtIn->builtIn = true;
  // The 5 x 7 glyphs sit 2.5 / 12 of the size below the line's top and end 9.5 / 12 below it.
  builtIn->ascent = 9.5f / 12.0f;
  builtIn->descent = 2.5f / 12.0f;
  // Added before any file can be opened, so the first index belongs to the built-in face.
  faces_.push_back(std::move(builtIn));
  FT_Library lib = nullptr;
  // Open tests ft_ first, so if FreeType does not start, no file yields a face and text falls back
  // to the built-in one.
  if (FT_Init_FreeType(&lib) == 0) ft_ = lib;
  fontconfigReady_ = FcInit() == FcTrue;
  glyphs_.reserve(4096);
  fallback_.reserve(256);
}

FontLibrary::~FontLibrary() {
  // The built-in entry has neither handle, hence the tests. The faces have to go before the
  // library, because FT_Done_FreeType frees whatever faces it still owns.
  for (auto& f : faces_) {
    if (f->hb) hb_font_destroy(f->hb);
    if (f->ft) FT_Done_Face(f->ft);
  }
  if (ft_) FT_Done_FreeType(ft_);
}

void FontLibrary::SetSystemFontsEnabled(bool enabled) {
  if (enabled == systemFonts_) return;
  systemFonts_ = enabled;
  // Resolve hands out references into this map, so none may be kept across this call. The raised
  // generation shows that chains resolved earlier are out of date.
  chains_.clear();
  ++generation_;
}

FaceId FontLibrary::Open(const std::string& file, int index, std::string_view family) {
  // The index belongs to the key because one collection file can hold several faces.
  std::string key = file + "#" + std::to_string(index);
  if (auto it = opened_.find(key); it != opened_.end()) return it->second;
  FaceId id = kNoFace;
  FT_Face face = nullptr;
  // The limit on the count keeps a new id from ever being equal to kNoFace.
  if (ft_ && faces_.size() < kNoFace && FT_New_Face(ft_, file.c_str(), index, &face) == 0 &&
      // Outlines, or fixed-size pictures with a font's own metrics (colour emoji).
      (FT_IS_SCALABLE(face) || face->num_fixed_sizes > 0)) {
    hb_blob_t* blob = hb_blob_create_from_file(file.c_str());
    hb_face_t* hbFace = hb_face_create(blob, static_cast<unsigned>(index));
    // The HarfBuzz face holds its own reference to the blob, so ours can be given back at once.
    // The same goes for the face below once the font exists, but only after its units per em have
    // been read.
    hb_blob_destroy(blob);
    hb_font_t* font = hb_font_create(hbFace);
    // FreeType gives no units per em for faces of fixed-size pictures; the font's head table does.
    const unsigned upem = face->units_per_EM > 0 ? face->units_per_EM : hb_face_get_upem(hbFace);
    hb_face_destroy(hbFace);
    auto info = std::make_unique<FaceInfo>();
    // The family asked for is recorded; the file's own name is used only when none was given.
    info->family = family.empty() && face->family_name ? std::string(face->family_name) : std::string(family);
    info->file = file;
    info->index = index;
    info->ft = face;
    info->hb = font;
    info->unitsPerEm = std::max<int>(1, static_cast<int>(upem));
    // With the scale at the units per em, HarfBuzz reports positions in font units.
    hb_font_set_scale(font, info->unitsPerEm, info->unitsPerEm);
    const float em = static_cast<float>(info->unitsPerEm);
    // FreeType's descender is negative below the baseline and is stored here as a positive share:
    // 800 and -200 at 1000 units per em give 0.8 and 0.2. Without a positive ascender both keep
    // their defaults.
    if (face->ascender > 0) {
      info->ascent = static_cast<float>(face->ascender) / em;
      info->descent = static_cast<float>(-face->descender) / em;
    }
    // The id is the index the entry is about to get, so it is taken before the entry is added.
    id = static_cast<FaceId>(faces_.size());
    faces_.push_back(std::move(info));
  } else if (face) {
    // The file opened but has neither outlines nor fixed sizes, so the face is released again.
    FT_Done_Face(face);
  }
  // Failures are stored too, so a file that cannot be used is not opened a second time.
  opened_.emplace(std::move(key), id);
  return id;
}

// Looks for a regular, upright face of the family. `out` is written only on success, which lets
// callers put their default in it beforehand.
bool FontLibrary::FindFamily(std::string_view family, FaceId& out) {
  if (!fontconfigReady_ || family.empty()) return false;
  std::string name(family);
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.c_str()));
  FcPatternAddInteger(pattern, FC_WEIGHT, FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
  // fontconfig expects both substitutions before matching: the configuration's rules first, then
  // defaults for what is still unset.
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  FcPatternDestroy(pattern);
  if (!match) return false;
  bool found = false;
  FcChar8* value = nullptr;
  // fontconfig always offers something; only a face of that very family counts.
  for (int n = 0; FcPatternGetString(match, FC_FAMILY, n, &value) == FcResultMatch; ++n) {
    // A face may carry several family names, such as translated ones, so each of them is compared.
    if (SameFamily(reinterpret_cast<const char*>(value), family)) {
      found = true;
      break;
    }
  }
  FcChar8* file = nullptr;
  int index = 0;
  if (found && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
    FcPatternGetInteger(match, FC_INDEX, 0, &index);
    // The file name belongs to the match, which therefore must live until Open has returned.
    FaceId id = Open(reinterpret_cast<const char*>(file), index, family);
    found = id != kNoFace;
    if (found) out = id;
  } else {
    found = false;
  }
  FcPatternDestroy(match);
  return found;
}

FaceId FontLibrary::DefaultFace() {
  // A negative value means that no search has been made yet.
  if (defaultFace_ >= 0) return static_cast<FaceId>(defaultFace_);
  // Stays in place if every search below fails, so the function returns a face that can draw in
  // any case.
  FaceId id = kBuiltIn;
  bool found = false;
  for (std::string_view family : kLatinFamilies)
    if ((found = FindFamily(family, id))) break;
  if (!found && fontconfigReady_) {
    // Any sans-serif face the machine has.
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("sans-serif"));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    if (FcPattern* match = FcFontMatch(nullptr, pattern, &result)) {
      FcChar8* file = nullptr;
      int index = 0;
      if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
        FcPatternGetInteger(match, FC_INDEX, 0, &index);
        // No family is passed, so Open records the name found in the file.
        FaceId any = Open(reinterpret_cast<const char*>(file), index, {});
        if (any != kNoFace) {
          id = any;
          found = true;
        }
      }
      FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
  }
  if (!found && !warnedNoFonts_) {
    warnedNoFonts_ = true;
    Log::Warning("No font file found: text is drawn with the built-in bitmap font");
  }
  // The built-in face is remembered as well, so a machine without fonts is searched only once.
  defaultFace_ = id;
  return id;
}

FaceId FontLibrary::CjkFace() {
  // One slot for each form of the characters, taken by reference so that the result below lands in
  // it. Going back to an earlier language then needs no new search.
  int& cached = cjkFaces_[static_cast<std::size_t>(cjkForm_)];
  if (cached >= 0) return static_cast<FaceId>(cached);
  FaceId id = kNoFace;
  for (std::string_view family : kCjkFamilies[cjkForm_])
    if (FindFamily(family, id)) break;
  // kNoFace is not negative, so a failed search also counts as done. Resolve leaves that id out of
  // the chain.
  cached = id;
  return id;
}

void FontLibrary::SetTextLanguage(std::string_view tag) {
  const int form = CjkFormOf(tag);
  // Forms are compared and not tags: going from "en" to "fr" keeps every chain, since both give 0.
  // Glyphs and fallbacks do not depend on the form and stay cached in either case.
  if (form == cjkForm_) return;
  cjkForm_ = form;
  chains_.clear();
  ++generation_;
}

const FaceChain& FontLibrary::Resolve(std::string_view fontName) {
  if (auto it = chains_.find(fontName); it != chains_.end()) return it->second;
  FaceChain chain;
  // Leaves out missing faces, repeated ones and those beyond the chain's capacity, so the steps
  // below can add without checking. A name that resolves to the default face appears once.
  auto add = [&](FaceId id) {
    if (id == kNoFace || chain.count == static_cast<int>(chain.faces.size())) return;
    for (int i = 0; i < chain.count; ++i)
      if (chain.faces[static_cast<std::size_t>(i)] == id) return;
    chain.faces[static_cast<std::size_t>(chain.count++)] = id;
  };
  if (!systemFonts_) {
    add(kBuiltIn);
  } else {
    FaceId named = kNoFace;
    std::string_view asset = WithoutAssetSuffix(fontName);
    // Tries the full name, then the name without its asset suffix, then without its style too, and
    // stops at the first hit. If all fail, `named` is still kNoFace and add skips it.
    if (!FindFamily(fontName, named) && !FindFamily(asset, named)) FindFamily(WithoutStyle(asset), named);
    add(named);
    // This always gives a usable face, so the chain is not empty even when the name is unknown.
    add(DefaultFace());
    add(CjkFace());
  }
  return chains_.emplace(std::string(fontName), chain).first->second;
}

bool FontLibrary::HasGlyph(FaceId face, char32_t c) const {
  const FaceInfo& f = *faces_[face];
  if (f.builtIn) return c < 0x80;
  // FreeType returns index 0, the missing glyph, for characters the face does not have.
  return FT_Get_Char_Index(f.ft, c) != 0;
}

// The order of the chain is the order of preference: the first face that has the character wins.
FaceId FontLibrary::FaceFor(const FaceChain& chain, char32_t c) {
  for (int i = 0; i < chain.count; ++i) {
    FaceId id = chain.faces[static_cast<std::size_t>(i)];
    if (HasGlyph(id, c)) return id;
  }
  // Also the answer when nothing has the character; that face then draws its missing glyph.
  const FaceId first = chain.count > 0 ? chain.faces[0] : kBuiltIn;
  // A chain led by the built-in face is not extended from the machine's fonts, so switching system
  // fonts off also holds for single characters.
  if (faces_[first]->builtIn || !fontconfigReady_) return first;
  auto it = fallback_.find(c);
  if (it == fallback_.end()) {
    FaceId found = kNoFace;
    FcPattern* pattern = FcPatternCreate();
    FcCharSet* set = FcCharSetCreate();
    FcCharSetAddChar(set, c);
    FcPatternAddCharSet(pattern, FC_CHARSET, set);
    // The pattern keeps its own hold on the set, so ours can be released.
    FcCharSetDestroy(set);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    // The machine's faces best first; the first that has the character (the best match alone
    // may not: emoji are found only in the emoji face further down).
    if (FcFontSet* sorted = FcFontSort(nullptr, pattern, FcTrue, nullptr, &result)) {
      for (int i = 0; i < sorted->nfont && found == kNoFace; ++i) {
        FcPattern* candidate = sorted->fonts[i];
        FcCharSet* chars = nullptr;
        if (FcPatternGetCharSet(candidate, FC_CHARSET, 0, &chars) != FcResultMatch || !FcCharSetHasChar(chars, c)) continue;
        FcChar8* file = nullptr;
        int index = 0;
        if (FcPatternGetString(candidate, FC_FILE, 0, &file) != FcResultMatch) continue;
        FcPatternGetInteger(candidate, FC_INDEX, 0, &index);
        FaceId id = Open(reinterpret_cast<const char*>(file), index, {});
        // The opened face is asked again, because what FreeType can map decides whether the
        // character can be drawn.
        if (id != kNoFace && HasGlyph(id, c)) found = id;
      }
      FcFontSetDestroy(sorted);
    }
    FcPatternDestroy(pattern);
    // Stored for the character alone, whatever the chain, and also when nothing was found, so the
    // costly sort runs once per character.
    it = fallback_.emplace(c, found).first;
  }
  return it->second == kNoFace ? first : it->second;
}

// Faces of fixed-size colour pictures (emoji): the strike nearest the size is loaded in colour and
// scaled to the size; its alpha becomes the glyph's coverage, so it draws in the text's colour as
// a silhouette rather than as a missing-glyph box.
void FontLibrary::ColourBitmapGlyph(const FaceInfo& f, std::uint32_t glyph, int pixelSize, CachedGlyph& cached) {
  int best = 0;
  for (int i = 1; i < f.ft->num_fixed_sizes; ++i)
    if (std::abs(f.ft->available_sizes[i].height - pixelSize) < std::abs(f.ft->available_sizes[best].height - pixelSize))
      best = i;
  // On a failure here or below, `cached` stays as the caller prepared it, without a picture.
  if (FT_Select_Size(f.ft, best) != 0 || FT_Load_Glyph(f.ft, glyph, FT_LOAD_COLOR) != 0) return;
  const FT_GlyphSlot g = f.ft->glyph;
  const FT_Bitmap& bm = g->bitmap;
  const int strike = std::max<int>(1, f.ft->available_sizes[best].height);
  if (bm.width == 0 || bm.rows == 0 || bm.pitch <= 0) return;
  // A strike of 128 at size 32 gives 0.25, so a picture 136 pixels wide becomes 34.
  const float scale = static_cast<float>(pixelSize) / static_cast<float>(strike);
  const int w = std::max(1, static_cast<int>(std::lround(static_cast<float>(bm.width) * scale)));
  const int h = std::max(1, static_cast<int>(std::lround(static_cast<float>(bm.rows) * scale)));
  // BGRA has four bytes a pixel with alpha last; a grey picture has one byte, which is the
  // coverage itself.
  const int channels = bm.pixel_mode == FT_PIXEL_MODE_BGRA ? 4 : 1;
  const int alphaAt = channels == 4 ? 3 : 0;
  if (bm.pixel_mode != FT_PIXEL_MODE_BGRA && bm.pixel_mode != FT_PIXEL_MODE_GRAY) return;
  raster_.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
  // A box filter over the source pixels each target pixel covers.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Going from 10 columns to 4, target column 1 averages source columns 2 to 4. When
      // enlarging, the range could be empty, so at least one source pixel is taken.
      const int x0 = x * static_cast<int>(bm.width) / w, x1 = std::max(x0 + 1, (x + 1) * static_cast<int>(bm.width) / w);
      const int y0 = y * static_cast<int>(bm.rows) / h, y1 = std::max(y0 + 1, (y + 1) * static_cast<int>(bm.rows) / h);
      unsigned sum = 0, n = 0;
      for (int sy = y0; sy < y1; ++sy)
        for (int sx = x0; sx < x1; ++sx, ++n) sum += bm.buffer[sy * bm.pitch + sx * channels + alphaAt];
      raster_[static_cast<std::size_t>(y * w + x)] = static_cast<std::uint8_t>(n ? sum / n : 0);
    }
  cached.slot = GlyphAtlas::Shared().Allocate(w, h);
  GlyphAtlas::Shared().Write(cached.slot, raster_.data(), w);
  // The offsets from the pen are in the strike's pixels and have to shrink or grow with the
  // picture.
  cached.left = static_cast<float>(g->bitmap_left) * scale;
  cached.top = static_cast<float>(g->bitmap_top) * scale;
}

const CachedGlyph& FontLibrary::Glyph(FaceId face, std::uint32_t glyph, int pixelSize) {
  // Clamped before the key is made, so sizes out of range share the entry of the nearest allowed
  // one.
  pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
  // The face sits in the top 16 bits, the size in the next 16 and the glyph in the low 32. Sizes
  // must stay below 65536 or they would run into the face.
  const std::uint64_t key = (static_cast<std::uint64_t>(face) << 48) | (static_cast<std::uint64_t>(pixelSize) << 32) | glyph;
  if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
  CachedGlyph cached;
  cached.pixelSize = pixelSize;
  GlyphAtlas& atlas = GlyphAtlas::Shared();
  const FaceInfo& f = *faces_[face];
  if (f.builtIn) {
    // The 5 x 7 cell scaled to the size: 5 s wide, 7 s tall with s = size / 12, half a cell
    // column in from the pen.
    const float s = static_cast<float>(pixelSize) / 12.0f;
    // At size 24, s is 2 and the picture 10 x 14, starting 1 pixel from the pen. Tiny sizes still
    // get one pixel each way.
    const int w = std::max(1, static_cast<int>(std::lround(5.0f * s)));
    const int h = std::max(1, static_cast<int>(std::lround(7.0f * s)));
    const std::uint8_t* bits = BitmapFont::Glyph(glyph);
    raster_.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        if (BitmapFont::Ink(bits, x * BitmapFont::kColumns / w, y * BitmapFont::kRows / h))
          raster_[static_cast<std::size_t>(y * w + x)] = 255;
    cached.slot = atlas.Allocate(w, h);
    atlas.Write(cached.slot, raster_.data(), w);
    cached.left = 0.5f * s;
    // The top lies the full height above the baseline, so the glyph stands on it.
    cached.top = static_cast<float>(h);
  } else if (!FT_IS_SCALABLE(f.ft) && f.ft->num_fixed_sizes > 0) {
    ColourBitmapGlyph(f, glyph, pixelSize, cached);
  } else if (FT_Set_Pixel_Sizes(f.ft, 0, static_cast<FT_UInt>(pixelSize)) == 0 &&
             FT_Load_Glyph(f.ft, glyph, FT_LOAD_TARGET_LIGHT) == 0 &&
             FT_Render_Glyph(f.ft->glyph, FT_RENDER_MODE_NORMAL) == 0) {
    const FT_GlyphSlot g = f.ft->glyph;
    const FT_Bitmap& bm = g->bitmap;
    // A glyph without pixels, such as a space, gets no place in the atlas but is cached all the
    // same.
    if (bm.width > 0 && bm.rows > 0 && bm.pixel_mode == FT_PIXEL_MODE_GRAY && bm.pitch > 0) {
      cached.slot = atlas.Allocate(static_cast<int>(bm.width), static_cast<int>(bm.rows));
      // The bitmap belongs to the face and is overwritten by its next loaded glyph, so it is
      // copied into the atlas right away.
      atlas.Write(cached.slot, bm.buffer, bm.pitch);
    }
    cached.left = static_cast<float>(g->bitmap_left);
    cached.top = static_cast<float>(g->bitmap_top);
  }
  // Glyphs that failed to load are stored too and are not tried again at this size.
  return glyphs_.emplace(key, cached).first->second;
}

}  // namespace engine
