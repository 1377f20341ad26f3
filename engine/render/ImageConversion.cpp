/*
 * Turns Texture2D pixels into PNG or JPEG bytes and back, using libpng's simplified interface and
 * libjpeg. LoadImage picks a decoder by the leading bytes; each decoder unpacks into its own
 * buffer and touches the texture only once the whole picture has decoded. Textures count rows from
 * the bottom and both formats from the top, so every path flips: PNG through a negative row
 * stride, JPEG by copying rows in reverse. The background writers run the PNG encoder and an
 * atomic file write on another thread, and report through a future whose empty text means success.
 */
#include "engine/render/ImageConversion.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

#include <jpeglib.h>

#include "engine/io/Files.h"
#include "engine/render/Texture2D.h"

namespace engine {

namespace {

constexpr unsigned char kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// The empty string returned here is what marks a failed encode to callers, so the reason travels
// only through the optional `error`.
std::string Fail(std::string* error, std::string message) {
  if (error) *error = std::move(message);
  return {};
}

// The sides are tested before the product, which therefore stays within 16384 x 16384 and cannot
// overflow. Both limits count: 16384 x 4096 is exactly kMaxPixels and passes, 16384 x 4097 is
// refused although each side is allowed.
bool SizeAllowed(long long width, long long height) {
  return width > 0 && height > 0 && width <= ImageConversion::kMaxSide && height <= ImageConversion::kMaxSide &&
         width * height <= ImageConversion::kMaxPixels;
}

// ---------------------------------------------------------------------------------------------
// JPEG. The library reports fatal errors by calling error_exit, which by default ends the
// process; ours jumps back to the call with the message instead. Warnings (such as data that
// ends early) are counted and make a decode fail, since they mean the picture is damaged.
//
// The functions that set the jump point hold only plain data, so that the jump skips no
// destructor.

struct JpegError {
  // Must stay the first member: the library only knows a pointer to `base`, and the handlers cast
  // that pointer back to the whole JpegError.
  jpeg_error_mgr base;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void JpegErrorExit(j_common_ptr info) {
  auto* err = reinterpret_cast<JpegError*>(info->err);
  (*info->err->format_message)(info, err->message);
  // Lands in the setjmp of the function that called the library, which sees the value 1 and cleans
  // up. That function must still be running, so each one sets its own jump point before its first
  // library call.
  std::longjmp(err->jump, 1);
}

void JpegOutputMessage(j_common_ptr info) {
  // Warnings are not printed; the first one is kept for the error text.
  auto* err = reinterpret_cast<JpegError*>(info->err);
  // InitJpegError empties the message, so an empty text means that nothing has been kept yet.
  if (err->message[0] == '\0') (*info->err->format_message)(info, err->message);
}

void InitJpegError(JpegError& err) {
  // Fills in every handler with its default, so our two replacements have to come after it.
  jpeg_std_error(&err.base);
  err.base.error_exit = JpegErrorExit;
  err.base.output_message = JpegOutputMessage;
  err.message[0] = '\0';
}

// Compresses top-down RGB rows. On success *out holds a malloc'd buffer of *outSize bytes.
bool CompressJpeg(const unsigned char* rgb, int width, int height, int quality, unsigned char** out,
                  unsigned long* outSize, char* message) {
  jpeg_compress_struct info;
  JpegError err;
  InitJpegError(err);
  info.err = &err.base;
  *out = nullptr;
  *outSize = 0;
  // Returns 0 when the jump point is set and 1 when JpegErrorExit jumps back, so this block runs
  // only after a fatal error in one of the calls below.
  if (setjmp(err.jump)) {
    std::strncpy(message, err.message, JMSG_LENGTH_MAX);
    jpeg_destroy_compress(&info);
    if (*out) std::free(*out);
    *out = nullptr;
    return false;
  }
  jpeg_create_compress(&info);
  jpeg_mem_dest(&info, out, outSize);
  info.image_width = static_cast<JDIMENSION>(width);
  info.image_height = static_cast<JDIMENSION>(height);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  // Chooses its defaults from in_color_space, which must be set by now, and resets the quality, so
  // jpeg_set_quality has to follow.
  jpeg_set_defaults(&info);
  // TRUE keeps the quantisation values within the 8 bits that baseline JPEG allows, even at the
  // lowest qualities.
  jpeg_set_quality(&info, quality, TRUE);
  jpeg_start_compress(&info, TRUE);
  const std::size_t stride = static_cast<std::size_t>(width) * 3;
  // The library advances next_scanline itself as it takes each row. The cast only satisfies its
  // non-const row type; the pixels are read, not changed.
  while (info.next_scanline < info.image_height) {
    JSAMPROW row = const_cast<JSAMPROW>(rgb + static_cast<std::size_t>(info.next_scanline) * stride);
    jpeg_write_scanlines(&info, &row, 1);
  }
  // Flushes the remaining data and stores the final buffer and length through `out` and `outSize`;
  // neither is complete before this.
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  return true;
}

// Tells LoadJpeg which outputs to use: Ok fills the pixels and size, TooLarge only the size,
// Failed only the message.
enum class JpegOutcome { Ok, Failed, TooLarge, NoMemory };

// Decodes into top-down RGB rows.
JpegOutcome DecompressJpeg(const unsigned char* data, std::size_t size, std::vector<unsigned char>* rgb, int* width,
                           int* height, char* message) {
  jpeg_decompress_struct info;
  JpegError err;
  InitJpegError(err);
  info.err = &err.base;
  if (setjmp(err.jump)) {
    std::strncpy(message, err.message, JMSG_LENGTH_MAX);
    jpeg_destroy_decompress(&info);
    return JpegOutcome::Failed;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
  jpeg_read_header(&info, TRUE);
  // The header is enough to know the size, so an oversized picture is turned away before any row
  // buffer is allocated. The size is still handed back for the error text.
  if (!SizeAllowed(info.image_width, info.image_height)) {
    *width = static_cast<int>(info.image_width);
    *height = static_cast<int>(info.image_height);
    jpeg_destroy_decompress(&info);
    return JpegOutcome::TooLarge;
  }
  // Takes effect only between reading the header and starting. It makes greyscale pictures come
  // out as three channels too, which the stride of width x 3 relies on.
  info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);
  const std::size_t stride = static_cast<std::size_t>(info.output_width) * 3;
  // Caught here because an exception leaving this function would skip jpeg_destroy_decompress. The
  // vector belongs to the caller, so a later jump passes over no destructor.
  try {
    rgb->resize(stride * info.output_height);
  } catch (const std::bad_alloc&) {
    jpeg_destroy_decompress(&info);
    return JpegOutcome::NoMemory;
  }
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = rgb->data() + static_cast<std::size_t>(info.output_scanline) * stride;
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  *width = static_cast<int>(info.output_width);
  *height = static_cast<int>(info.output_height);
  // For data that ends early the library fills in the missing part and finishes normally, so the
  // warning count is the only sign of it.
  const bool warned = err.base.num_warnings > 0;
  if (warned) std::strncpy(message, err.message, JMSG_LENGTH_MAX);
  jpeg_destroy_decompress(&info);
  return warned ? JpegOutcome::Failed : JpegOutcome::Ok;
}

ImageResult LoadJpeg(Texture2D& texture, std::string_view bytes) {
  std::vector<unsigned char> rgb;
  int width = 0, height = 0;
  char message[JMSG_LENGTH_MAX] = {};
  switch (DecompressJpeg(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), &rgb, &width, &height,
                         message)) {
    case JpegOutcome::Ok:
      break;
    case JpegOutcome::TooLarge:
      return ImageResult::Fail("JPEG picture of " + std::to_string(width) + " x " + std::to_string(height) +
                               " pixels is too large");
    case JpegOutcome::NoMemory:
      return ImageResult::Fail("not enough memory to decode the JPEG picture");
    case JpegOutcome::Failed:
      return ImageResult::Fail(std::string("damaged JPEG data: ") + message);
  }
  // JPEG has no alpha, so each three-byte pixel is widened to a Color32 with alpha 255. With a
  // height of 3, texture row 0 comes from file row 2 and row 2 from file row 0.
  std::vector<Color32> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) {
    // The file's first row is the top one; textures count from the bottom.
    const unsigned char* row = rgb.data() + static_cast<std::size_t>(height - 1 - y) * static_cast<std::size_t>(width) * 3;
    Color32* dst = pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
    for (int x = 0; x < width; ++x) dst[x] = Color32(row[x * 3], row[x * 3 + 1], row[x * 3 + 2], 255);
  }
  // Reached only after a full decode. The texture takes the new size first, so that it matches the
  // pixels handed over next, and it keeps its own mipmap setting.
  texture.Reinitialize(width, height, TextureFormat::RGB24, texture.mipChain());
  texture.SetPixels32(std::move(pixels));
  return {};
}

// ---------------------------------------------------------------------------------------------
// PNG, through the library's simplified interface, which reports errors in the image record and
// never ends the process.

ImageResult LoadPng(Texture2D& texture, std::string_view bytes) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  // The library rejects a record whose version is not set; the other fields must be zero before
  // reading starts.
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
    std::string why = image.message;
    png_image_free(&image);
    return ImageResult::Fail("damaged PNG data: " + why);
  }
  if (!SizeAllowed(image.width, image.height)) {
    std::string size = std::to_string(image.width) + " x " + std::to_string(image.height);
    png_image_free(&image);
    return ImageResult::Fail("PNG picture of " + size + " pixels is too large");
  }
  // Remembers whether the file had alpha before the next line overwrites the format. Asking for
  // RGBA in every case lets the rows be written straight into Color32 values, and the flag later
  // decides the texture format.
  const bool alpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
  image.format = PNG_FORMAT_RGBA;
  const int width = static_cast<int>(image.width), height = static_cast<int>(image.height);
  std::vector<Color32> pixels;
  try {
    pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  } catch (const std::bad_alloc&) {
    png_image_free(&image);
    return ImageResult::Fail("not enough memory to decode the PNG picture");
  }
  // A negative row stride writes the rows bottom-up, which is the texture's order.
  static_assert(sizeof(Color32) == 4, "pixels are read as packed RGBA");
  // The buffer pointer is the lowest address even with a negative stride: for a width of 100 the
  // stride is -400 and the file's top row goes to the end of the buffer. No background colour is
  // needed because alpha is kept.
  if (!png_image_finish_read(&image, nullptr, pixels.data(), -static_cast<png_int_32>(width * 4), nullptr)) {
    std::string why = image.message;
    png_image_free(&image);
    return ImageResult::Fail("damaged PNG data: " + why);
  }
  png_image_free(&image);
  texture.Reinitialize(width, height, alpha ? TextureFormat::RGBA32 : TextureFormat::RGB24, texture.mipChain());
  texture.SetPixels32(std::move(pixels));
  return {};
}

// The encoders size their buffers and step through rows by width x height, so the pixel count has
// to match that product exactly.
bool HasPixels(const Texture2D& t) {
  return t.isReadable() && t.width() > 0 && t.height() > 0 &&
         t.pixels().size() == static_cast<std::size_t>(t.width()) * static_cast<std::size_t>(t.height());
}

}  // namespace

// Stops after the header, so no pixel is decoded. The three outputs are written only when the
// result is true, and otherwise keep what the caller put in them.
bool ImageConversion::ReadPngSize(std::string_view bytes, int& width, int& height, bool& alpha) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  const bool read = png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) != 0;
  const bool allowed = read && SizeAllowed(image.width, image.height);
  if (allowed) {
    width = static_cast<int>(image.width);
    height = static_cast<int>(image.height);
    alpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
  }
  png_image_free(&image);
  return allowed;
}

bool ImageConversion::LooksLikePNG(std::string_view bytes) {
  return bytes.size() >= sizeof kPngSignature && std::memcmp(bytes.data(), kPngSignature, sizeof kPngSignature) == 0;
}

// Checks the start-of-image marker and the first byte of the marker after it. The casts matter
// where char is signed: there a byte of 0xFF would compare as -1 and never match.
bool ImageConversion::LooksLikeJPEG(std::string_view bytes) {
  return bytes.size() >= 3 && static_cast<unsigned char>(bytes[0]) == 0xFF && static_cast<unsigned char>(bytes[1]) == 0xD8 &&
         static_cast<unsigned char>(bytes[2]) == 0xFF;
}

std::string ImageConversion::EncodeToPNG(const Texture2D& texture, std::string* error) {
  if (!HasPixels(texture)) return Fail(error, "texture " + texture.name() + " has no pixels to encode");
  const int width = texture.width(), height = texture.height();
  const bool alpha = texture.hasAlpha();
  const int channels = alpha ? 4 : 3;
  std::vector<unsigned char> packed(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) *
                                    static_cast<std::size_t>(channels));
  const std::vector<Color32>& px = texture.pixels();
  // `o` runs apart from `i` because the pixel size varies: pixel 2 starts at byte 6 without alpha
  // and at byte 8 with it.
  for (std::size_t i = 0, o = 0; i < px.size(); ++i) {
    packed[o++] = px[i].r;
    packed[o++] = px[i].g;
    packed[o++] = px[i].b;
    if (alpha) packed[o++] = px[i].a;
  }
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = alpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
  const png_int_32 stride = -static_cast<png_int_32>(width * channels);  // bottom-up rows
  png_alloc_size_t size = 0;
  // With no memory given, this call only reports the size needed. The second call writes into a
  // string of that size and sets `size` to the bytes really written.
  if (!png_image_write_to_memory(&image, nullptr, &size, 0, packed.data(), stride, nullptr))
    return Fail(error, std::string("PNG encoding failed: ") + image.message);
  std::string out(size, '\0');
  if (!png_image_write_to_memory(&image, out.data(), &size, 0, packed.data(), stride, nullptr))
    return Fail(error, std::string("PNG encoding failed: ") + image.message);
  out.resize(size);
  return out;
}

std::string ImageConversion::EncodeToJPG(const Texture2D& texture, int quality, std::string* error) {
  if (!HasPixels(texture)) return Fail(error, "texture " + texture.name() + " has no pixels to encode");
  quality = std::clamp(quality, 1, 100);
  const int width = texture.width(), height = texture.height();
  std::vector<unsigned char> rgb(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3);
  const std::vector<Color32>& px = texture.pixels();
  // CompressJpeg wants the top row first, so picture row 0 is taken from the last texture row.
  for (int y = 0; y < height; ++y) {
    const Color32* src = px.data() + static_cast<std::size_t>(height - 1 - y) * static_cast<std::size_t>(width);
    unsigned char* dst = rgb.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width) * 3;
    for (int x = 0; x < width; ++x) {
      dst[x * 3] = src[x].r;
      dst[x * 3 + 1] = src[x].g;
      dst[x * 3 + 2] = src[x].b;
    }
  }
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  char message[JMSG_LENGTH_MAX] = {};
  if (!CompressJpeg(rgb.data(), width, height, quality, &buffer, &size, message))
    return Fail(error, std::string("JPEG encoding failed: ") + message);
  std::string out(reinterpret_cast<const char*>(buffer), size);
  // The library allocated the buffer with malloc, hence free rather than delete, once the bytes
  // are copied.
  std::free(buffer);
  return out;
}

// Only the first bytes are looked at here; damage further in is found and reported by the chosen
// decoder.
ImageResult ImageConversion::LoadImage(Texture2D& texture, std::string_view bytes) {
  if (bytes.empty()) return ImageResult::Fail("no image data");
  if (LooksLikePNG(bytes)) return LoadPng(texture, bytes);
  if (LooksLikeJPEG(bytes)) return LoadJpeg(texture, bytes);
  return ImageResult::Fail("not a PNG or JPEG picture");
}

namespace {

// Encodes the texture as a PNG and writes it over `path`: empty once the file is there, else why not.
std::string WritePng(const Texture2D& texture, const std::string& path) {
  std::string error;
  std::string bytes;
  try {
    bytes = ImageConversion::EncodeToPNG(texture, &error);
  } catch (const std::bad_alloc&) {
    return "no memory to encode the picture";
  }
  if (bytes.empty()) return "cannot encode the picture: " + error;
  if (FileResult written = WriteFileAtomic(path, bytes); !written) return "cannot write " + path + ": " + written.error;
  return {};
}

}  // namespace

// The lambda holds the texture by reference but owns the path. A future from std::async waits in
// its destructor, so a caller that drops the result blocks until the file is written.
std::future<std::string> ImageConversion::WritePNGInBackground(const Texture2D& texture, std::string path) {
  return std::async(std::launch::async, [&texture, path = std::move(path)] { return WritePng(texture, path); });
}

// The lambda is mutable so that the pixels it owns can be moved on into the picture instead of
// copied. The picture is created and destroyed on the worker thread.
std::future<std::string> ImageConversion::WritePNGInBackground(int width, int height, std::vector<Color32> pixels,
                                                               std::string path) {
  return std::async(std::launch::async,
                    [width, height, pixels = std::move(pixels), path = std::move(path)]() mutable -> std::string {
                      try {
                        Texture2D picture(width, height, TextureFormat::RGB24, false);
                        if (!picture.SetPixels32(std::move(pixels))) return "the screen has no picture";
                        return WritePng(picture, path);
                      } catch (const std::bad_alloc&) {
                        // Covers building the picture; WritePng handles running out of memory in
                        // the encoder itself.
                        return "no memory to encode the picture";
                      }
                    });
}

}  // namespace engine
