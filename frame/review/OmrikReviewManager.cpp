/*
 * Requests a review ticket at start-up, spends it on a launch when asked, and keeps in an XML save
 * whether the review was shown. The save is loaded before the request starts, and ShowInAppReview
 * consults it first.
 */
#include "frame/review/OmrikReviewManager.h"

#include "base/DebugUtils.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "frame/save/FilePaths.h"
#include "frame/save/Serialization.h"
#include "frame/save/UserSaveDataManager.h"

namespace OmrikVault {

void OmrikReviewManager::Awake() {
  OmrikSingleton<OmrikReviewManager>::Awake();
  Initialize();
}

void OmrikReviewManager::Initialize() {
  LoadSaveData();
  StartRoutine(RequestReviewInfo(), "RequestReviewInfo");
}

void OmrikReviewManager::LoadSaveData() {
  if (Serialization::FileExists(mFilePath)) {
    SerializationResult<ReviewManagerSaveData> read = Serialization::ReadFileFromXML<ReviewManagerSaveData>(mFilePath);
    if (read) {
      mSaveData = *read;
      return;
    }
    // These errors say nothing about the content, which may be intact. Defaults are used in memory
    // and saving is refused, because a write would replace the file.
    if (read.Kind() == SerializationErrorKind::Unavailable || read.Kind() == SerializationErrorKind::Io) {
      DebugUtils::LogError("Can't read review manager data now ({0}); the file is left as it is", read.Error());
      mSaveData = ReviewManagerSaveData{};
      mSavesRefused = true;
      return;
    }
    // Other errors mean the content itself is unusable. The file is moved aside before
    // CreateSaveData writes a new one to the same path.
    if (SerializationResult<std::string> path = Serialization::AddFullPath(mFilePath))
      if (std::optional<std::string> kept = engine::MoveAside(*path, ".unreadable"))
        DebugUtils::LogWarning("The review manager data could not be read; it is kept as {0}", *kept);
  }
  CreateSaveData();
}

void OmrikReviewManager::CreateSaveData() {
  const std::string_view folder = FilePaths::UserSaveDataFolder;
  if (!Serialization::DirectoryExists(folder)) {
    SerializationResult<bool> created = Serialization::CreateDirectory(folder);
    if (!created) DebugUtils::LogError("Can't save review manager data: {0}", created.Error());
  }
  mSaveData = ReviewManagerSaveData{};
  SaveData();
}

void OmrikReviewManager::SaveData() {
  if (mSavesRefused) {
    DebugUtils::LogError("Can't save review manager data: the file could not be read and is left as it is");
    return;
  }
  SerializationStatus written = Serialization::WriteFileToXML(mSaveData, mFilePath, UserSaveDataManager::CREATOR_TYPE);
  if (!written) DebugUtils::LogError("Can't save review manager data: {0}", written.Error());
}

void OmrikReviewManager::ShowInAppReview() {
  // Once a launch has been recorded, later calls do nothing, in later sessions too if the save
  // succeeded.
  if (mSaveData.ReviewShown) return;
  engine::Log::Info("Android IAR requested");
  StartRoutine(LaunchInAppReview(), "LaunchInAppReview");
}

engine::Routine OmrikReviewManager::RequestReviewInfo() {
  engine::ReviewFlowOperationPtr request = engine::ReviewFlow::RequestReviewFlow();
  co_await request;
  if (request->errorCode() == 0)
    mPlayReviewInfo = request->ticket();
  else
    mPlayReviewInfo.reset();
}

engine::Routine OmrikReviewManager::LaunchInAppReview() {
  engine::ReviewFlowOperationPtr launch = engine::ReviewFlow::LaunchReviewFlow(mPlayReviewInfo);
  co_await launch;
  mPlayReviewInfo.reset();  // a ticket serves one launch
  // After a failed launch ReviewShown stays false and nothing is written.
  if (launch->errorCode() != 0) co_return;
  mSaveData.ReviewShown = true;
  const engine::Clock& clock = engine::Clock::Current();
  // The time is read once, so the local offset belongs to the same instant as the stored date,
  // even around a clock change.
  const auto now = clock.UtcNow();
  mSaveData.LastShownDate = engine::DateTime::FromSystemTime(now, engine::DateTimeKind::Local, clock.LocalOffset(now));
  SaveData();
}

}  // namespace OmrikVault
