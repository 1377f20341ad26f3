#pragma once
// The device's photo gallery, on a desktop a folder: the albums are folders under
// <persistent data folder>/Gallery/, and a saved picture is a file there, written atomically so
// that a crash leaves either no picture or a whole one.
//
// Album and file names are single path parts: a name that is empty, holds a slash or a
// backslash, or is "." or "..", is refused, so no picture lands outside its album. An existing
// picture of the same name is replaced; anything there that is not a regular file is not.
#include <string>
#include <string_view>

#include "engine/io/Files.h"
#include "engine/render/Texture2D.h"

namespace engine {

class PhotoGallery {
 public:
  static constexpr std::string_view kFolder = "Gallery";
  static constexpr int kJpegQuality = 85;

  // <persistent data folder>/Gallery/<album>, or empty when the album name is refused.
  static std::string AlbumFolder(std::string_view album);

  // Saves the picture as `fileName` in the album, encoded by `type` ("jpg" or "jpeg": JPEG;
  // "png": PNG). The file name is used as given (the caller puts the extension on it).
  static FileResult SaveImage(const Texture2D& picture, std::string_view album, std::string_view fileName,
                              std::string_view type);
  // The screen as it looks now (ScreenRenderer::Frame: black when nothing can draw), saved so.
  // Called at the end of a frame, it holds everything that frame drew.
  static FileResult SaveScreen(std::string_view album, std::string_view fileName, std::string_view type);

  // Whether a name can be an album or a file of one.
  static bool IsPlainName(std::string_view name);
};

}  // namespace engine
