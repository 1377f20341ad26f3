/*
 * Steps a small state machine that turns elapsed time into download attempts. Update adds the
 * frame time to one counter and handles one state per call, so a due request is sent on the step
 * after the one that found it due. Results come back through OnDownloadSuccess and
 * OnDownloadFailure, and a reported success moves the schedule from the initial interval to the
 * subsequent one.
 */
#include "services/network/DownloadFrequency.h"

#include <string>

#include "base/DebugUtils.h"

namespace OmrikVault {

using S = DownloadFrequency::eDownloadFrequencyState;

namespace {
// A value without an entry in the name table is shown as its number, so a state of 9 logs as 9.
std::string NameOf(S s) {
  auto name = engine::EnumName(s);
  return name.empty() ? std::to_string(static_cast<int>(s)) : std::string(name);
}
}  // namespace

DownloadFrequency::DownloadFrequency(iDownloaderInterface& downloader, float initialRequestSeconds,
                                     float subsequentRequestSeconds)
    : mDownloader(downloader),
      mInitialRequestSeconds(initialRequestSeconds),
      mSubsequentRequestSeconds(subsequentRequestSeconds) {}

void DownloadFrequency::SetState(S state) {
  mState = state;
  DebugUtils::LogMessage(MessageFilter::Network, "DownloadFrequency.SetState( {0} )", NameOf(state));
}

void DownloadFrequency::Update(float deltaTime) {
  mTimeSinceDownloadRequested += deltaTime;
  switch (mState) {
    case S::InitialDownloadNotYetDue:
      // With an initial interval of 60, a counter of 60.01 switches to InitialDownloadMakeRequest
      // here, and the next Update sends the request.
      if (mTimeSinceDownloadRequested >= mInitialRequestSeconds) {
        DebugUtils::LogMessage(MessageFilter::Network,
                               "We think the initial download has failed so we're making another request");
        SetState(S::InitialDownloadMakeRequest);
      }
      break;
    case S::InitialDownloadMakeRequest:
      // State and counter are reset before the attempt, so a result reported from inside
      // AttemptDownload finds InitialDownloadNotYetDue, which OnDownloadSuccess expects, and the
      // wait runs from this request.
      SetState(S::InitialDownloadNotYetDue);
      mTimeSinceDownloadRequested = 0;
      mDownloader.AttemptDownload();
      break;
    case S::InitialDownloadFailed:
      SetState(S::InitialDownloadNotYetDue);
      break;
    case S::InitialDownloadSucceeded:
    case S::SubsequentDownloadFailed:
    case S::SubsequentDownloadSucceeded:
      SetState(S::SubsequentDownloadNotYetDue);
      break;
    case S::SubsequentDownloadNotYetDue:
      if (mTimeSinceDownloadRequested >= mSubsequentRequestSeconds) SetState(S::SubsequentDownloadMakeRequest);
      break;
    case S::SubsequentDownloadMakeRequest:
      SetState(S::SubsequentDownloadNotYetDue);
      mTimeSinceDownloadRequested = 0;
      mDownloader.AttemptDownload();
      break;
    default:
      DebugUtils::LogError("DownloadFrequency in unexpected state! FIX ME!!!");
      SetState(S::SubsequentDownloadFailed);
      break;
  }
}

void DownloadFrequency::OnDownloadSuccess() {
  // A success during the subsequent wait changes nothing: the counter was already restarted when
  // that request went out.
  if (mState == S::SubsequentDownloadNotYetDue) return;
  if (mState != S::InitialDownloadNotYetDue)
    DebugUtils::LogError("DownloadFrequency object is in an unexpected state ({0}) for OnDownloadFailure()", NameOf(mState));
  SetState(S::SubsequentDownloadNotYetDue);
}

void DownloadFrequency::OnDownloadFailure() {
  if (mState == S::InitialDownloadNotYetDue || mState == S::SubsequentDownloadNotYetDue) return;
  DebugUtils::LogError("DownloadFrequency object is in an unexpected state ({0}) for OnDownloadFailure()", NameOf(mState));
  SetState(S::InitialDownloadMakeRequest);
}

}  // namespace OmrikVault
