/*
 * Renders a camera into an off-screen texture, reads the pixels back and stores them as a JPEG in
 * one folder, which is created or emptied at wake and at session start. TakeScreenShot checks its
 * input at once but leaves the work to the Capture routine, so the file does not exist yet when it
 * returns. Capture logs its failures, since no caller waits for it, while LoadScreenShot hands its
 * failure back as a result.
 */
#include "frame/screenshots/ScreenShotManager.h"

#include "engine/math/Rect.h"
#include "engine/render/RenderTexture.h"
#include "base/DebugUtils.h"
#include "base/Extensions.h"
#include "frame/save/FileNames.h"
#include "frame/save/Serialization.h"

namespace OmrikVault {

void ScreenShotManager::Awake() {
  OmrikSingleton<ScreenShotManager>::Awake();
  PrepareFolder();
}

void ScreenShotManager::OnStartNewSeassion() { PrepareFolder(); }

void ScreenShotManager::PrepareFolder() {
  // An existing folder only loses its contents and stays in place, so there is nothing to create
  // afterwards and the method returns even when emptying failed.
  if (Serialization::DirectoryExists(cScrenShotFolder)) {
    if (SerializationStatus done = Serialization::DeleteContentsOfDirectory(cScrenShotFolder); !done)
      DebugUtils::LogError("ScreenShotManager: cannot empty {0}: {1}", cScrenShotFolder, done.Error());
    return;
  }
  if (SerializationResult<bool> made = Serialization::CreateDirectory(cScrenShotFolder); !made)
    DebugUtils::LogError("ScreenShotManager: cannot create {0}: {1}", cScrenShotFolder, made.Error());
}

void ScreenShotManager::TakeScreenShot(const ScreenShotParameters* param) {
  if (!param) {
    DebugUtils::LogError("screenShotParameters is null!");
    return;
  }
  if (!param->RenderingCamera) {
    DebugUtils::LogError("ZorbelScrenshot.RenderingCamera is null!");
    return;
  }
  // The routine outlives this call, so it gets a handle to the camera and its own copy of the file
  // name; param need not stay alive until the end of the frame.
  StartRoutine(Capture(engine::Handle<engine::Camera>(param->RenderingCamera), param->FileName), "ScreenShot");
}

engine::Routine ScreenShotManager::Capture(engine::Handle<engine::Camera> camera, std::string fileName) {
  co_await engine::EndOfFrame();
  // The camera may have been destroyed during the wait. The capture then ends quietly, with no
  // file and no log line.
  engine::Camera* cam = camera.Get();
  if (!cam || cam->IsDestroyed()) co_return;

  engine::RenderTexturePtr previous = engine::RenderTexture::active();
  engine::RenderTexturePtr target = engine::RenderTexture::Create(RESOLUTION.x, RESOLUTION.y, RENDER_TEXTURE_DEPTH);
  auto picture = engine::Texture2D::Create(RESOLUTION.x, RESOLUTION.y, engine::TextureFormat::RGB24, false);

  // The target has to be active for ReadPixels further down to take its pixels, so it stays active
  // until the read is done.
  engine::RenderTexture::SetActive(target);
  // The camera goes back to whatever it drew into before, which is the screen for the cameras
  // that have no target of their own.
  engine::RenderTexturePtr cameraTarget = cam->targetTexture();
  cam->SetTargetTexture(target);
  cam->Render();
  cam->SetTargetTexture(cameraTarget);

  picture->ReadPixels(engine::Rect(0, 0, static_cast<float>(target->width()), static_cast<float>(target->height())), 0, 0);
  picture->Apply();

  // The earlier active target is put back before this one is released, so a released texture is
  // never left active.
  engine::RenderTexture::SetActive(previous);
  target->Release();

  const std::string path = OmrikPath::Combine(cScrenShotFolder, fileName);
  mScreenShotSaveDataPath = path;
  std::string encodeError;
  std::string bytes = engine::ImageConversion::EncodeToJPG(*picture, JPEG_QUALITY, &encodeError);
  // An empty result is how the encoder's failure is recognised; stopping here avoids writing an
  // empty file.
  if (bytes.empty()) {
    DebugUtils::LogError("ScreenShotManager: cannot encode {0}: {1}", path, encodeError);
    co_return;
  }
  DebugUtils::LogMessage(MessageFilter::System, "Saving {0}", path);
  if (SerializationStatus written = Serialization::WriteAllBytes(path, bytes); !written)
    DebugUtils::LogError("ScreenShotManager: cannot write {0}: {1}", path, written.Error());
}

std::string ScreenShotManager::GetFileName(const engine::DateTime& dateTime) {
  std::string name(cScreenShotPrefix);
  name += FileNames::GetFromDateTime(dateTime);
  name += FileNames::JPG_EXTENSION;
  return name;
}

// A read failure keeps its own kind and reason, whereas bytes that were read but do not decode are
// reported as Unreadable with the decoder's message.
SerializationResult<engine::Texture2DPtr> ScreenShotManager::LoadScreenShot(std::string_view fileName) {
  SerializationResult<std::string> bytes = Serialization::ReadAllBytes(OmrikPath::Combine(cScrenShotFolder, fileName));
  if (!bytes) return SerializationResult<engine::Texture2DPtr>::FailureOf(bytes);
  auto texture = engine::Texture2D::Create(RESOLUTION.x, RESOLUTION.y, engine::TextureFormat::RGB24, false);
  if (engine::ImageResult decoded = texture->LoadImage(*bytes); !decoded)
    return SerializationResult<engine::Texture2DPtr>::Failure(SerializationErrorKind::Unreadable, decoded.error);
  return SerializationResult<engine::Texture2DPtr>::Success(std::move(texture));
}

}  // namespace OmrikVault
