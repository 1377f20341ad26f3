/*
 * Turns a texture or the current screen frame into an encoded picture file inside an album folder.
 * SaveScreen copies the frame into a texture and hands it to SaveImage, which checks both names,
 * encodes in memory, and only then touches the disk. Failures come back as a FileResult with the
 * reason.
 */
#include "engine/platform/PhotoGallery.h"

#include "engine/core/Application.h"
#include "engine/render/ImageConversion.h"
#include "engine/render/ScreenRenderer.h"

namespace engine {

bool PhotoGallery::IsPlainName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  // A NUL is refused as well, because file calls that take C strings would end the path there.
  return name.find_first_of("/\\") == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

std::string PhotoGallery::AlbumFolder(std::string_view album) {
  if (!IsPlainName(album)) return {};
  return Application::persistentDataPath() + "/" + std::string(kFolder) + "/" + std::string(album);
}

FileResult PhotoGallery::SaveImage(const Texture2D& picture, std::string_view album, std::string_view fileName,
                                   std::string_view type) {
  const std::string folder = AlbumFolder(album);
  // An empty folder is AlbumFolder's sign that the name was refused.
  if (folder.empty()) return FileResult::Fail("the album name \"" + std::string(album) + "\" is not a plain name");
  if (!IsPlainName(fileName))
    return FileResult::Fail("the picture name \"" + std::string(fileName) + "\" is not a plain name");
  std::string error;
  std::string bytes;
  // The comparison is case-sensitive, so "PNG" is refused.
  if (type == "jpg" || type == "jpeg")
    bytes = ImageConversion::EncodeToJPG(picture, kJpegQuality, &error);
  else if (type == "png")
    bytes = ImageConversion::EncodeToPNG(picture, &error);
  else
    return FileResult::Fail("the picture type \"" + std::string(type) + "\" is neither jpg nor png");
  if (bytes.empty()) return FileResult::Fail("cannot encode the picture: " + error);
  // The folder is made only after encoding succeeded, so a refused type or a failed encode leaves
  // no new album behind.
  if (FileResult made = EnsureDirectory(folder); !made) return made;
  return WriteFileAtomic(folder + "/" + std::string(fileName), bytes);
}

FileResult PhotoGallery::SaveScreen(std::string_view album, std::string_view fileName, std::string_view type) {
  const FrameBuffer& frame = ScreenRenderer::Frame();
  if (frame.empty()) return FileResult::Fail("the screen has no picture");
  Texture2D picture(frame.width(), frame.height(), TextureFormat::RGB24, false);
  picture.SetName("GalleryPicture");
  if (!picture.SetPixels32(frame.pixels())) return FileResult::Fail("the screen has no picture");
  return SaveImage(picture, album, fileName, type);
}

}  // namespace engine
