#pragma once
// Texture pictures to and from the two file formats the app stores: PNG (lossless, with alpha
// for RGBA textures) and baseline JPEG (RGB, lossy). Decoding never ends the process: damaged,
// truncated or foreign bytes give an error and leave the texture as it was.
#include <future>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color32.h"

namespace engine {

class Texture2D;

// The outcome of a decode: ok, or what was wrong with the bytes.
struct ImageResult {
  bool ok = true;
  std::string error;
  explicit operator bool() const { return ok; }
  static ImageResult Fail(std::string message) { return {false, std::move(message)}; }
};

class ImageConversion {
 public:
  // Pictures larger than this many pixels (or wider or taller than kMaxSide) are refused when
  // decoding, so that a damaged header cannot ask for gigabytes.
  static constexpr long long kMaxPixels = 1LL << 26;
  static constexpr int kMaxSide = 16384;

  // A PNG of the texture: 8-bit RGB for an RGB24 texture, 8-bit RGBA otherwise. Empty (and the
  // reason in *error) when the texture has no pixels.
  static std::string EncodeToPNG(const Texture2D& texture, std::string* error = nullptr);
  // Encodes the texture as a PNG and writes it over `path` (atomically) on a thread of its own,
  // so that the game thread does not wait the encoding out (a 1024 x 768 screen takes about a
  // tenth of a second). The future holds an empty text once the file is there, else the reason.
  // The texture is read while the future is not ready: the caller keeps it alive and unchanged
  // until then (and frees it on its own thread, as it may own graphics memory).
  static std::future<std::string> WritePNGInBackground(const Texture2D& texture, std::string path);
  // The same for a picture of the screen (rows from the bottom, width * height of them) written
  // as 8-bit RGB: the pixels are moved to the thread, which makes the picture there, so the game
  // thread only hands them over.
  static std::future<std::string> WritePNGInBackground(int width, int height, std::vector<Color32> pixels,
                                                       std::string path);
  // A baseline JPEG of the texture's colour (alpha is dropped); quality 1..100, values outside
  // are clamped. Empty (and the reason in *error) when the texture has no pixels.
  static std::string EncodeToJPG(const Texture2D& texture, int quality = 75, std::string* error = nullptr);
  // Decodes a PNG or a JPEG (told apart by their signatures) into the texture, which takes the
  // picture's size: RGB24 for a JPEG and for a PNG without alpha, RGBA32 for a PNG with alpha.
  // On failure the texture keeps its size and pixels.
  static ImageResult LoadImage(Texture2D& texture, std::string_view bytes);

  static bool LooksLikePNG(std::string_view bytes);
  // The size of a PNG picture and whether it has alpha, from its header alone; false when the
  // header is damaged or the picture too large to decode.
  static bool ReadPngSize(std::string_view bytes, int& width, int& height, bool& alpha);
  static bool LooksLikeJPEG(std::string_view bytes);
};

}  // namespace engine
