#pragma once
// Pictures the child keeps of a creation: a chosen camera rendered at the end of the frame into a
// fixed 1024 x 768 picture, stored as a JPEG in "ZorbelScreenShots" of the versioned save
// folder. The folder holds the pictures of one run only: it is emptied when the manager wakes
// and when a new session starts.
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/math/Vector2Int.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture2D.h"
#include "engine/xml/DateTime.h"
#include "base/OmrikSingleton.h"
#include "frame/save/SerializationResult.h"

namespace OmrikVault {

// What to capture: the file name inside the picture folder and the camera to render.
struct ScreenShotParameters {
  std::string FileName;
  engine::Camera* RenderingCamera = nullptr;

  ScreenShotParameters() = default;
  ScreenShotParameters(std::string fileName, engine::Camera* renderingCamera)
      : FileName(std::move(fileName)), RenderingCamera(renderingCamera) {}
};

class ScreenShotManager : public OmrikSingleton<ScreenShotManager> {
 public:
  static constexpr int JPEG_QUALITY = 85;
  static constexpr int RENDER_TEXTURE_DEPTH = 24;
  static constexpr engine::Vector2Int RESOLUTION{1024, 768};
  static constexpr std::string_view cScrenShotFolder = "ZorbelScreenShots";
  static constexpr std::string_view cScreenShotPrefix = "Zorbel_";

  void Awake() override;

  // Empties the picture folder again (or makes it).
  void OnStartNewSeassion();

  // Captures param's camera into param's file at the end of this frame. Without parameters or
  // without a camera: an error line and nothing else.
  void TakeScreenShot(const ScreenShotParameters* param);
  void TakeScreenShot(const ScreenShotParameters& param) { TakeScreenShot(&param); }

  // "Zorbel_" + the date-time as yyyy_MM_dd_HH_mm_ss_fff + ".jpg".
  static std::string GetFileName(const engine::DateTime& dateTime);
  // The path, relative to the versioned save folder, of the last picture written.
  const std::string& GetFilePath() const { return mScreenShotSaveDataPath; }

  // Reads a stored picture back as a new RGB texture of the file's size; the reason when the
  // file is missing or does not decode.
  static SerializationResult<engine::Texture2DPtr> LoadScreenShot(std::string_view fileName);

 private:
  void PrepareFolder();
  engine::Routine Capture(engine::Handle<engine::Camera> camera, std::string fileName);

  std::string mScreenShotSaveDataPath;
};

}  // namespace OmrikVault
