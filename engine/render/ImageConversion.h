#pragma once
// Texture pictures to and from the two file formats the app stores: PNG (lossless, with alpha
// for RGBA textures) and baseline JPEG (RGB, lossy). Decoding never ends the process: damaged,
// truncated or foreign bytes give an error and leave the texture as it was.
#include <string>
#include <string_view>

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
  // A baseline JPEG of the texture's colour (alpha is dropped); quality 1..100, values outside
  // are clamped. Empty (and the reason in *error) when the texture has no pixels.
  static std::string EncodeToJPG(const Texture2D& texture, int quality = 75, std::string* error = nullptr);
  // Decodes a PNG or a JPEG (told apart by their signatures) into the texture, which takes the
  // picture's size: RGB24 for a JPEG and for a PNG without alpha, RGBA32 for a PNG with alpha.
  // On failure the texture keeps its size and pixels.
  static ImageResult LoadImage(Texture2D& texture, std::string_view bytes);

  static bool LooksLikePNG(std::string_view bytes);
  static bool LooksLikeJPEG(std::string_view bytes);
};

}  // namespace engine
