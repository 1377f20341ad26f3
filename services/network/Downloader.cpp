/*
 * Joins the connectivity signal, the schedule and the HTTP client. Start creates the schedule and
 * listens for the internet coming up; Update then steps the schedule, which calls back into
 * AttemptDownload. A request that gets under way is awaited in a coroutine, which tells the
 * schedule the result and, on success, stores the body and raises DataDownloaded.
 */
#include "services/network/Downloader.h"

#include "base/DebugUtils.h"
#include "engine/core/Engine.h"
#include "services/network/InternetMonitor.h"

namespace OmrikVault {

void Downloader::LogNetwork(const std::string& text) { DebugUtils::LogMessage(MessageFilter::Network, "{0}", text); }

std::string Downloader::ParseByteArrayToXML(std::string_view bytes) {
  if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
  return std::string(bytes);
}

void Downloader::Start() {
  mDownloadFrequency = std::make_unique<DownloadFrequency>(*this, InitialRequestInterval, SubsequentRequestInterval);
  if ((mMonitor = InternetMonitor::Get())) {
    mUpToken = mMonitor->InternetIsUp.Add([this](InternetMonitor&) { mInternetIsUp = true; });
    // InternetIsUp is raised on a change of status, so a monitor that was up before this Start has
    // to be asked directly.
    if (mMonitor->InternetStatus == eInternetStatus::INTERNET_UP) mInternetIsUp = true;
  }
}

void Downloader::OnDestroy() {
  // Comparing with the current singleton first avoids using a pointer to a monitor that is already
  // gone.
  if (mMonitor && InternetMonitor::Get() == mMonitor) mMonitor->InternetIsUp.Remove(mUpToken);
  if (mRequest) mRequest->Cancel();
}

void Downloader::Update() {
  if (!mInternetIsUp || !mDownloadFrequency) return;
  engine::Engine* e = engine::Engine::Current();
  mDownloadFrequency->Update(e ? e->time().deltaTime : 0.0f);
}

void Downloader::AttemptDownload() {
  if (mRequest && !mRequest->isDone()) return;
  mRequest = engine::HttpClient::SendCurrent({.url = mURL});
  const auto error = mRequest->response().error;
  // These errors are known on return, so no coroutine is started; the schedule stays in its
  // waiting state and tries again after its interval.
  if (mRequest->isDone() && (error == engine::HttpError::BadRequest || error == engine::HttpError::NoClient)) {
    DebugUtils::LogError("Downloader Exception: {0}", mRequest->response().errorText);
    LogNetwork("Downloadable.FireDataRequestFailedEvent()");
    DataRequestFailed.Invoke(*this);
    return;
  }
  LogNetwork("Downloadable.FireDataRequestedEvent()");
  DataRequested.Invoke(*this);
  StartRoutine(Await(mRequest), "DownloadRequest");
}

engine::Routine Downloader::Await(engine::HttpOperationPtr op) {
  co_await op;
  const engine::HttpResponse& r = op->response();
  if (r.error == engine::HttpError::Cancelled) {
    LogNetwork("Downloader.OnDownloadDataCompleted(), eventArgs.Cancelled = True");
    mDownloadFrequency->OnDownloadFailure();
  } else if (r.ok()) {
    // Stored before DataDownloaded is raised, so a listener can parse it at once; an earlier body
    // not yet parsed is replaced.
    mDownloadedByteArray = r.body;
    mDownloadFrequency->OnDownloadSuccess();
    LogNetwork("Downloadable.FireDataDownloadedEvent()");
    DataDownloaded.Invoke(*this);
    LogNetwork("Downloadable.OnDownloadDataCompleted() succeeded");
  } else {
    LogNetwork("Downloader.OnDownloadDataCompleted(), args.Result = null, args.Error = " + r.errorText);
    mDownloadFrequency->OnDownloadFailure();
  }
}

}  // namespace OmrikVault
