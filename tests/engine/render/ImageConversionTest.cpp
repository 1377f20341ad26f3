/*
 * Encodes small generated textures to PNG or JPEG, loads the bytes back and compares size, format
 * and pixels: exactly for PNG, within a tolerance for JPEG. Further tests cover a load that waits
 * for its first read, bytes damaged on purpose, and files written in the background. The damaged
 * inputs start as valid encodings and are then cut or patched at fixed offsets, with the checksum
 * recomputed where the decoder should get past it to the size check.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/io/Files.h"
#include "engine/render/ImageConversion.h"
#include "engine/render/Texture2D.h"

using namespace engine;

namespace {

// A picture with every pixel different, so that a flipped or shifted decode shows.
Texture2D Pattern(int width, int height, TextureFormat format) {
  // 7 and 11 are odd, so x * 7 and y * 11 stay distinct modulo 256 for up to 256 columns and rows,
  // even once the cast wraps.
  Texture2D t(width, height, format, false);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      t.SetPixel(x, y, Color32(static_cast<std::uint8_t>(x * 7), static_cast<std::uint8_t>(y * 11),
                               static_cast<std::uint8_t>((x + y) * 3), static_cast<std::uint8_t>(255 - x - y)));
  return t;
}

// Large flat areas, as screenshots have, which JPEG keeps within a few levels.
Texture2D Quadrants() {
  Texture2D t(64, 48, TextureFormat::RGB24, false);
  const Color32 colours[4] = {{200, 30, 30, 255}, {30, 200, 30, 255}, {30, 30, 200, 255}, {230, 230, 230, 255}};
  // The index adds 1 for the right half and 2 for the upper rows: (40, 30) gives 1 + 2 = 3, the
  // light grey.
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 64; ++x) t.SetPixel(x, y, colours[(x >= 32 ? 1 : 0) + (y >= 24 ? 2 : 0)]);
  return t;
}

// The CRC-32 that PNG chunks carry, computed bit by bit without a table. 0u - (crc & 1u) is all
// ones when the low bit is set and zero otherwise, so the polynomial is mixed in only for a set
// bit.
std::uint32_t Crc32(const unsigned char* data, std::size_t size) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (std::size_t i = 0; i < size; ++i) {
    crc ^= data[i];
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

// Overwrites four bytes in place, highest first, so at + 4 must not pass the end. 100000 is
// 0x000186A0 and is stored as 00 01 86 A0.
void PutBigEndian(std::string& bytes, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) bytes[at + static_cast<std::size_t>(i)] = static_cast<char>((v >> (24 - 8 * i)) & 0xFF);
}

TEST(ImageConversion, PngRoundTripsExactlyWithAndWithoutAlpha) {
  for (TextureFormat format : {TextureFormat::RGBA32, TextureFormat::RGB24}) {
    // 13 pixels of RGB24 make rows of 39 bytes, not a multiple of four, so a mistake in row
    // padding would shift the picture.
    Texture2D original = Pattern(13, 7, format);
    std::string png = original.EncodeToPNG();
    ASSERT_TRUE(ImageConversion::LooksLikePNG(png));
    Texture2D decoded;
    ImageResult r = decoded.LoadImage(png);
    ASSERT_TRUE(r) << r.error;
    EXPECT_EQ(decoded.width(), 13);
    EXPECT_EQ(decoded.height(), 7);
    EXPECT_EQ(decoded.format(), format);
    EXPECT_EQ(decoded.pixels(), original.pixels()) << "row 0 stays the bottom row";
  }
}

TEST(ImageConversion, APictureLoadedWhenUsedIsDecodedAtItsFirstRead) {
  const Texture2D original = Pattern(13, 7, TextureFormat::RGBA32);
  const std::string png = original.EncodeToPNG();
  Texture2D later;
  ASSERT_TRUE(later.LoadImageWhenUsed(png));
  EXPECT_TRUE(later.decodePending());
  EXPECT_EQ(later.width(), 13);
  EXPECT_EQ(later.height(), 7);
  EXPECT_EQ(later.format(), TextureFormat::RGBA32);
  // Taken while the decode is still pending, to compare after the first read has triggered it.
  const std::uint64_t version = later.version();
  EXPECT_EQ(later.GetPixel32(3, 2), original.GetPixel32(3, 2));
  EXPECT_FALSE(later.decodePending());
  EXPECT_EQ(later.pixels(), original.pixels());
  EXPECT_EQ(later.version(), version) << "the decode changes nothing a reader saw";

  // A damaged body is found only when decoded: the texture is then unreadable, not half drawn.
  std::string damaged = png;
  // The cut takes the 12-byte end chunk and 18 bytes before it; the header at the front stays
  // intact.
  damaged.resize(png.size() - 30);
  Texture2D broken;
  ASSERT_TRUE(broken.LoadImageWhenUsed(damaged)) << "the header is whole";
  // The load reported success, so the failure first shows here; the size read from the header
  // remains.
  EXPECT_FALSE(broken.isReadable());
  EXPECT_EQ(broken.width(), 13);

  // Not a PNG: decoded at once, with its error at once.
  Texture2D jpeg;
  ASSERT_TRUE(jpeg.LoadImageWhenUsed(Quadrants().EncodeToJPG(85)));
  EXPECT_FALSE(jpeg.decodePending());
  EXPECT_FALSE(Texture2D().LoadImageWhenUsed("not a picture"));

  // Pixels written before the first read replace the picture.
  Texture2D replaced;
  ASSERT_TRUE(replaced.LoadImageWhenUsed(png));
  // Four pixels, not the 91 of the 13 x 7 picture, show that the pending decode was dropped.
  ASSERT_TRUE(replaced.Reinitialize(2, 2, TextureFormat::RGBA32));
  EXPECT_FALSE(replaced.decodePending());
  EXPECT_EQ(replaced.pixels().size(), 4u);
}

TEST(ImageConversion, JpegKeepsSizeAndColoursWithinTolerance) {
  Texture2D original = Quadrants();
  std::string jpeg = original.EncodeToJPG(85);
  ASSERT_TRUE(ImageConversion::LooksLikeJPEG(jpeg));
  // Starts with another size and format, so the checks below prove that loading replaces both.
  Texture2D decoded(4, 4, TextureFormat::RGBA32, false);
  ImageResult r = decoded.LoadImage(jpeg);
  ASSERT_TRUE(r) << r.error;
  EXPECT_EQ(decoded.width(), 64);
  EXPECT_EQ(decoded.height(), 48);
  EXPECT_EQ(decoded.format(), TextureFormat::RGB24);
  // One point in each quadrant, at least 16 pixels from the inner borders, where JPEG blocks would
  // blend two colours.
  for (auto [x, y] : {std::pair{8, 8}, std::pair{56, 8}, std::pair{8, 40}, std::pair{56, 40}}) {
    Color32 want = original.GetPixel32(x, y), got = decoded.GetPixel32(x, y);
    // The tolerance of 12 is for the three channel differences added together, not for each.
    EXPECT_LE(std::abs(want.r - got.r) + std::abs(want.g - got.g) + std::abs(want.b - got.b), 12) << x << ", " << y;
    EXPECT_EQ(got.a, 255);
  }
  EXPECT_LT(original.EncodeToJPG(10).size(), original.EncodeToJPG(100).size()) << "quality matters";
}

TEST(ImageConversion, DamagedOrForeignBytesGiveAnErrorAndLeaveTheTexture) {
  const std::string png = Pattern(16, 16, TextureFormat::RGBA32).EncodeToPNG();
  const std::string jpeg = Quadrants().EncodeToJPG(85);
  std::string pngBadCrc = png;
  pngBadCrc[20] ^= 0x01;  // a bit of the header's width, which its checksum then does not match
  std::string pngHuge = png;
  // After the 8-byte signature come the chunk's length (4) and type (4), so width is at 16 and
  // height at 20. The checksum covers the type and 13 data bytes, 17 from offset 12, and so sits
  // at 29.
  PutBigEndian(pngHuge, 16, 100000);  // IHDR width, with a checksum that fits
  PutBigEndian(pngHuge, 20, 100000);
  PutBigEndian(pngHuge, 29, Crc32(reinterpret_cast<const unsigned char*>(pngHuge.data()) + 12, 17));
  std::string jpegHuge = jpeg;
  // FF C0 starts the baseline frame header. Two marker bytes, two of length and one of precision
  // put the height at +5 and the width at +7, high byte first: 7F 00 is 32512.
  std::size_t sof = jpegHuge.find("\xFF\xC0");
  ASSERT_NE(sof, std::string::npos);
  jpegHuge[sof + 5] = jpegHuge[sof + 7] = static_cast<char>(0x7F);  // 32512 pixels each way
  jpegHuge[sof + 6] = jpegHuge[sof + 8] = static_cast<char>(0x00);

  struct Case {
    const char* name;
    std::string bytes;
    // A part of the expected message, not the whole of it.
    const char* error;
  };
  const Case cases[] = {
      {"empty", "", "no image data"},
      {"text", "hello, this is not a picture", "not a PNG or JPEG"},
      {"png signature only", png.substr(0, 8), "damaged PNG"},
      {"png cut in half", png.substr(0, png.size() / 2), "damaged PNG"},
      {"png header checksum", pngBadCrc, "damaged PNG"},
      {"png claims 100000 x 100000", pngHuge, "too large"},
      {"jpeg start only", jpeg.substr(0, 3), "damaged JPEG"},
      {"jpeg cut in half", jpeg.substr(0, jpeg.size() / 2), "damaged JPEG"},
      {"jpeg with garbage after the start", std::string("\xFF\xD8\xFF") + std::string(200, 'x'), "damaged JPEG"},
      {"jpeg claims 32512 x 32512", jpegHuge, "too large"},
  };
  for (const Case& c : cases) {
    // A fresh texture for each case, with one marked pixel that a failed load must leave alone.
    Texture2D texture(3, 2, TextureFormat::RGBA32, false);
    texture.SetPixel(1, 1, Color32(1, 2, 3, 4));
    ImageResult r = texture.LoadImage(c.bytes);
    EXPECT_FALSE(r) << c.name;
    EXPECT_NE(r.error.find(c.error), std::string::npos) << c.name << ": " << r.error;
    EXPECT_EQ(texture.width(), 3) << c.name;
    EXPECT_EQ(texture.GetPixel32(1, 1), Color32(1, 2, 3, 4)) << c.name;
  }
}

TEST(ImageConversion, ATextureWithoutPixelsEncodesToNothing) {
  Texture2D sized("Sized", 8, 8);
  std::string error;
  EXPECT_TRUE(ImageConversion::EncodeToPNG(sized, &error).empty());
  EXPECT_NE(error.find("no pixels"), std::string::npos);
  EXPECT_TRUE(ImageConversion::EncodeToJPG(sized, 85, &error).empty());
}

TEST(ImageConversionTest, APngWrittenInTheBackgroundHoldsThePictureOrTheReason) {
  Texture2D picture(4, 3, TextureFormat::RGBA32, false);
  std::vector<Color32> pixels(12, Color32(10, 200, 30, 255));
  // Index 5 is column 1 of row 1 in a picture 4 wide. Its alpha of 128 tells the RGBA file from
  // the opaque one below.
  pixels[5] = Color32(250, 0, 0, 128);
  ASSERT_TRUE(picture.SetPixels32(pixels));
  const auto dir = std::filesystem::temp_directory_path() / ("png-bg-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string file = (dir / "shot.png").string();
  // get() waits for the writer, so the file is complete before it is read; an empty string means
  // success.
  EXPECT_EQ(ImageConversion::WritePNGInBackground(picture, file).get(), "");
  Texture2D back(1, 1, TextureFormat::RGBA32, false);
  // A missing file becomes empty bytes, which fail to load and so fail the test here.
  ASSERT_TRUE(ImageConversion::LoadImage(back, ReadWholeFile(file).value_or("")));
  ASSERT_EQ(back.width(), 4);
  EXPECT_EQ(back.GetPixels32()[5], Color32(250, 0, 0, 128));
  // Under a file, where no folder can be: the reason comes back, nothing is thrown.
  const std::string error = ImageConversion::WritePNGInBackground(picture, (dir / "shot.png" / "x.png").string()).get();
  EXPECT_NE(error.find("cannot write"), std::string::npos) << error;

  // A screen's pixels handed over whole: written opaque, as RGB.
  const std::string screen = (dir / "screen.png").string();
  EXPECT_EQ(ImageConversion::WritePNGInBackground(4, 3, pixels, screen).get(), "");
  ASSERT_TRUE(ImageConversion::LoadImage(back, ReadWholeFile(screen).value_or("")));
  EXPECT_EQ(back.format(), TextureFormat::RGB24);
  EXPECT_EQ(back.GetPixels32()[5], Color32(250, 0, 0, 255));
  EXPECT_EQ(back.GetPixels32()[0], Color32(10, 200, 30, 255));
  // 4 x 2 needs 8 pixels but 12 are given.
  EXPECT_NE(ImageConversion::WritePNGInBackground(4, 2, pixels, screen).get(), "") << "a count that misses the size";
  std::filesystem::remove_all(dir);
}

}  // namespace
