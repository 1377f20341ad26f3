/*
 * Turns a text into units (a character with its marks, a space or a line break) and the glyphs
 * that draw them, measured in ems. Shape looks in a small cache first; on a miss Fill takes out
 * the tags, decodes the units, picks their faces and cuts runs of one face and script, and
 * ShapeRun hands each run to HarfBuzz. Cache and scratch lists live in one static Work, so calls
 * must not overlap, and a returned reference holds only until a later miss reuses its entry.
 */
#include "engine/text/TextShaper.h"

#include <hb.h>

#include <array>

#include "engine/text/Utf8.h"

namespace engine {

namespace {

constexpr std::size_t kCacheEntries = 32;

struct CacheEntry {
  std::string text, font;
  bool rich = false;
  std::uint32_t generation = 0;
  std::uint64_t hash = 0, lastUse = 0;
  ShapedText shaped;
};

struct Work {
  std::array<CacheEntry, kCacheEntries> entries;
  std::uint64_t clock = 0;
  hb_buffer_t* buffer = hb_buffer_create();
  std::vector<char32_t> cps;          // the visible characters
  std::vector<std::uint32_t> unitCp;  // per unit: its first character in cps (one past: the next's)
  std::vector<char32_t> bases;        // per unit: its first character
  std::vector<FaceId> faces;          // per unit
};

Work& State() {
  static Work work;
  return work;
}

std::uint64_t Fnv(std::uint64_t h, std::string_view bytes) {
  for (unsigned char c : bytes) h = (h ^ c) * 1099511628211ull;
  return h;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "<color=#rgb>", "#rgba", "#rrggbb" or "#rrggbbaa" (quotes allowed); false for anything else.
bool ParseColourTag(std::string_view tag, Color32& out) {
  constexpr std::string_view head = "<color=";
  if (tag.size() < head.size() + 2 || tag.substr(0, head.size()) != head) return false;
  // Drops the head and the closing '>': "<color=#f80>" leaves "#f80", which gives 255, 136, 0 and
  // full alpha.
  std::string_view v = tag.substr(head.size(), tag.size() - head.size() - 1);
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) v = v.substr(1, v.size() - 2);
  if (v.empty() || v[0] != '#') return false;
  v.remove_prefix(1);
  int d[8];
  for (std::size_t i = 0; i < v.size() && i < 8; ++i)
    if ((d[i] = HexDigit(v[i])) < 0) return false;
  auto two = [&](int i) { return static_cast<std::uint8_t>(d[i] * 16 + d[i + 1]); };
  // One digit stands for itself doubled: 8 becomes 8 * 17 = 136, the same as "88".
  auto one = [&](int i) { return static_cast<std::uint8_t>(d[i] * 17); };
  switch (v.size()) {
    case 3: out = Color32(one(0), one(1), one(2), 255); return true;
    case 4: out = Color32(one(0), one(1), one(2), one(3)); return true;
    case 6: out = Color32(two(0), two(2), two(4), 255); return true;
    case 8: out = Color32(two(0), two(2), two(4), two(6)); return true;
    default: return false;
  }
}

// A loose test for the hyphen rule: beyond ASCII, everything from U+00C0 to U+1FFF counts except
// the multiplication and division signs and CJK, so Greek and Cyrillic words break after a hyphen
// too.
bool IsLetter(char32_t c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= 0xC0 && c != 0xD7 && c != 0xF7 && !utf8::IsCjk(c) && c < 0x2000);
}

// Whether a wrapped line may begin with unit `k` although no space comes before it.
bool BreaksBefore(const Work& w, const ShapedText& out, std::size_t k) {
  if (k == 0 || out.units[k - 1].kind != UnitKind::Glyph) return false;
  const char32_t prev = w.bases[k - 1], cur = w.bases[k];
  // Comes before the CJK rule, so that a character barred from a line's start or end stays with
  // its neighbour even between CJK characters.
  if (utf8::IsNoBreakBefore(cur) || utf8::IsNoBreakAfter(prev)) return false;
  if (utf8::IsCjk(prev) || utf8::IsCjk(cur)) return true;
  // After a hyphen inside a word ("Sonnen-blume").
  return (prev == '-' || prev == 0x2010) && k >= 2 && IsLetter(w.bases[k - 2]) && IsLetter(cur);
}

// Characters such as spaces, digits and common punctuation have no script of their own and take
// that of the run around them.
bool MergesScript(hb_script_t s) {
  return s == HB_SCRIPT_COMMON || s == HB_SCRIPT_INHERITED || s == HB_SCRIPT_UNKNOWN;
}

// Shapes units [from, to), which must share one face, and appends their glyphs to out.glyphs.
// Units refer to glyphs by index, since that vector may move as it grows.
void ShapeRun(Work& w, ShapedText& out, std::size_t from, std::size_t to, hb_script_t script) {
  FontLibrary& lib = FontLibrary::Shared();
  const FaceId face = w.faces[from];
  const FaceInfo& info = lib.Face(face);
  if (info.builtIn) {
    // Fixed cells: half the size per character.
    for (std::size_t k = from; k < to; ++k) {
      ShapedUnit& u = out.units[k];
      u.advance = 0.5f;
      if (u.kind != UnitKind::Glyph) continue;
      const char32_t c = w.bases[k];
      u.firstGlyph = static_cast<std::uint32_t>(out.glyphs.size());
      u.glyphCount = 1;
      // Only the unit's first character is drawn, so marks are left out; anything outside
      // printable ASCII shows as '?'.
      out.glyphs.push_back({face, c > 0x20 && c < 0x7F ? static_cast<std::uint32_t>(c) : static_cast<std::uint32_t>('?'), 0.5f, 0, 0});
    }
    return;
  }
  hb_buffer_t* buf = w.buffer;
  hb_buffer_clear_contents(buf);
  hb_buffer_set_content_type(buf, HB_BUFFER_CONTENT_TYPE_UNICODE);
  for (std::size_t k = from; k < to; ++k)
    for (std::uint32_t i = w.unitCp[k]; i < w.unitCp[k + 1]; ++i) hb_buffer_add(buf, w.cps[i], static_cast<unsigned>(k));
  // Clearing the buffer also resets direction, script and language, so each run sets them anew.
  // Left to right keeps clusters in rising order, and with it the glyphs of one unit next to each
  // other.
  hb_buffer_set_direction(buf, HB_DIRECTION_LTR);
  hb_buffer_set_script(buf, MergesScript(script) ? HB_SCRIPT_LATIN : script);
  hb_buffer_set_language(buf, hb_language_get_default());
  hb_shape(info.hb, buf, nullptr, 0);
  unsigned count = 0;
  const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buf, &count);
  const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buf, nullptr);
  const float em = 1.0f / static_cast<float>(info.unitsPerEm);
  for (unsigned g = 0; g < count; ++g) {
    ShapedUnit& u = out.units[glyphs[g].cluster];
    const float advance = static_cast<float>(pos[g].x_advance) * em;
    // A unit may get several glyphs, whose advances add up, or none: when "fi" becomes a ligature,
    // the "f" unit holds the glyph and its whole advance, and the "i" unit gets nothing.
    u.advance += advance;
    if (u.kind != UnitKind::Glyph) continue;  // spaces have no ink
    if (u.glyphCount == 0) u.firstGlyph = static_cast<std::uint32_t>(out.glyphs.size());
    ++u.glyphCount;
    out.glyphs.push_back({face, glyphs[g].codepoint, advance, static_cast<float>(pos[g].x_offset) * em,
                          static_cast<float>(pos[g].y_offset) * em});
  }
}

void Fill(Work& w, ShapedText& out, std::string_view text, std::string_view font, bool rich) {
  FontLibrary& lib = FontLibrary::Shared();
  out.units.clear();
  out.glyphs.clear();
  w.cps.clear();
  w.unitCp.clear();
  w.bases.clear();
  const FaceChain& chain = lib.Resolve(font);
  const FaceInfo& primary = lib.Face(chain.count > 0 ? chain.faces[0] : FontLibrary::kBuiltIn);
  out.ascent = primary.ascent;
  out.descent = primary.descent;

  std::array<Color32, 8> colours;
  colours[0] = Color32(255, 255, 255, 255);
  std::size_t depth = 0;
  bool afterJoiner = false;
  // Records where the unit's characters will start in cps, so it must run before they are pushed.
  // The unit takes the colour in force at this point.
  auto addUnit = [&](std::size_t begin, std::size_t end, UnitKind kind, char32_t base) {
    ShapedUnit u;
    u.begin = static_cast<std::uint32_t>(begin);
    u.end = static_cast<std::uint32_t>(end);
    u.kind = kind;
    u.color = colours[depth];
    out.units.push_back(u);
    w.unitCp.push_back(static_cast<std::uint32_t>(w.cps.size()));
    w.bases.push_back(base);
  };
  for (std::size_t i = 0; i < text.size();) {
    if (rich) {
      if (std::size_t len = TextShaper::TagLength(text, i)) {
        std::string_view tag = text.substr(i, len);
        Color32 c;
        if (TextShaper::IsLineBreakTag(tag)) {
          addUnit(i, i + len, UnitKind::LineBreak, '\n');
        } else if (ParseColourTag(tag, c)) {
          if (depth + 1 < colours.size()) colours[++depth] = c;
        } else if (tag == "</color>") {
          // The bottom entry is the white default, so a closing tag with nothing open changes
          // nothing.
          if (depth > 0) --depth;
        }
        // A tag cuts a joiner's effect, so the next character is not pulled into the previous unit
        // on its account.
        afterJoiner = false;
        i += len;
        continue;
      }
    }
    const utf8::Decoded d = utf8::Decode(text, i);
    const char32_t c = d.codePoint;
    const std::size_t end = i + d.length;
    if (c == '\n') {
      addUnit(i, end, UnitKind::LineBreak, c);
    } else if (c == '\r' || c == 0xFEFF || c == 0x00AD || c == 0x200C) {
      // Invisible, and no break point either: a unit of no width that shapes nothing.
      addUnit(i, end, UnitKind::Glyph, c);
    } else if (c == 0x200B) {
      // A space with no characters to shape, and so without width.
      addUnit(i, end, UnitKind::Space, c);
    } else if (!out.units.empty() && out.units.back().kind == UnitKind::Glyph && (afterJoiner || utf8::IsExtending(c))) {
      // The character joins the last unit. No unit has been added since, so pushing it to cps is
      // enough to bring it into that unit's range.
      out.units.back().end = static_cast<std::uint32_t>(end);
      w.cps.push_back(c);
    } else {
      addUnit(i, end, c == ' ' || c == '\t' ? UnitKind::Space : UnitKind::Glyph, c);
      // A tab is shaped as a space and gets the same width.
      w.cps.push_back(c == '\t' ? U' ' : c);
    }
    afterJoiner = c == 0x200D;
    i = end;
  }
  // Closes the last unit's range, so that unitCp[k + 1] can be read for every unit: "abc" gives 0,
  // 1, 2, 3.
  w.unitCp.push_back(static_cast<std::uint32_t>(w.cps.size()));

  // Faces, break points, then runs of one face and script.
  const std::size_t n = out.units.size();
  w.faces.resize(n);
  hb_unicode_funcs_t* ufuncs = hb_unicode_funcs_get_default();
  for (std::size_t k = 0; k < n; ++k) {
    out.units[k].breakBefore = BreaksBefore(w, out, k);
    // The first character alone picks the face, so a base and its marks are never split between
    // two fonts.
    w.faces[k] = out.units[k].kind == UnitKind::LineBreak ? FontLibrary::kBuiltIn : lib.FaceFor(chain, w.bases[k]);
  }
  std::size_t k = 0;
  while (k < n) {
    const ShapedUnit& u = out.units[k];
    // Units without characters are skipped, and they also end a run: a U+200C between two letters
    // keeps them from forming a ligature.
    if (u.kind == UnitKind::LineBreak || w.unitCp[k] == w.unitCp[k + 1]) {
      ++k;
      continue;
    }
    hb_script_t script = hb_unicode_script(ufuncs, w.bases[k]);
    std::size_t end = k + 1;
    while (end < n && out.units[end].kind != UnitKind::LineBreak && w.unitCp[end] != w.unitCp[end + 1] &&
           w.faces[end] == w.faces[k]) {
      hb_script_t s = hb_unicode_script(ufuncs, w.bases[end]);
      if (!MergesScript(s)) {
        // A run that opens with neutral characters takes the first real script it meets, so "("
        // before a Cyrillic word is shaped as Cyrillic. A second real script ends the run.
        if (MergesScript(script)) script = s;
        else if (s != script) break;
      }
      ++end;
    }
    ShapeRun(w, out, k, end, script);
    k = end;
  }
}

}  // namespace

// Returns the length of the tag at i with both brackets, or 0 when the '<' is plain text: "</b>"
// gives 4, while "<3", an unclosed tag and one interrupted by '<' or a line break give 0.
std::size_t TextShaper::TagLength(std::string_view text, std::size_t i) {
  if (i >= text.size() || text[i] != '<') return 0;
  std::size_t j = i + 1;
  if (j < text.size() && text[j] == '/') ++j;
  if (j >= text.size()) return 0;
  char c = text[j];
  bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
  if (!letter && c != '#') return 0;
  for (; j < text.size(); ++j) {
    if (text[j] == '>') return j - i + 1;
    if (text[j] == '<' || text[j] == '\n') return 0;
  }
  return 0;
}

const ShapedText& TextShaper::Shape(std::string_view text, std::string_view font, bool richText) {
  Work& w = State();
  const std::uint32_t generation = FontLibrary::Shared().generation();
  std::uint64_t hash = Fnv(Fnv(1469598103934665603ull, text) ^ (richText ? 0x9e37u : 0x51u), font);
  CacheEntry* oldest = &w.entries[0];
  for (CacheEntry& e : w.entries) {
    // The hash only rules entries out quickly; the full comparison decides, so two texts with
    // equal hashes are not confused. Entries of an older generation no longer match and drop out
    // as they age.
    if (e.hash == hash && e.generation == generation && e.rich == richText && e.text == text && e.font == font) {
      e.lastUse = ++w.clock;
      return e.shaped;
    }
    // Entries not yet used have lastUse 0, below any clock value handed out, so they are filled
    // before a shaped text is replaced.
    if (e.lastUse < oldest->lastUse) oldest = &e;
  }
  CacheEntry& e = *oldest;
  e.text.assign(text);
  e.font.assign(font);
  e.rich = richText;
  e.generation = generation;
  e.hash = hash;
  e.lastUse = ++w.clock;
  Fill(w, e.shaped, text, font, richText);
  return e.shaped;
}

}  // namespace engine
