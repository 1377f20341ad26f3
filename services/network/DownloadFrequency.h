#pragma once
// When a periodic download is due: the first request goes out on the first step and is repeated
// every initial interval (counted from the last request) until one succeeds; after that a request
// goes out one subsequent interval after the last. A failure never shortens a wait. The owner
// steps it once a frame while it considers the internet up.
#include "engine/core/EnumNames.h"
#include "services/network/iDownloaderInterface.h"

namespace OmrikVault {

class DownloadFrequency {
 public:
  enum class eDownloadFrequencyState : int {
    InitialDownloadNotYetDue = 0,
    InitialDownloadMakeRequest = 1,
    InitialDownloadFailed = 2,
    InitialDownloadSucceeded = 3,
    SubsequentDownloadNotYetDue = 4,
    SubsequentDownloadMakeRequest = 5,
    SubsequentDownloadFailed = 6,
    SubsequentDownloadSucceeded = 7,
  };

  DownloadFrequency(iDownloaderInterface& downloader, float initialRequestSeconds, float subsequentRequestSeconds);

  // One step of the schedule, by that much time.
  void Update(float deltaTime);
  void OnDownloadSuccess();
  void OnDownloadFailure();

  eDownloadFrequencyState state() const { return mState; }
  void SetStateForTest(eDownloadFrequencyState s) { mState = s; }

 private:
  void SetState(eDownloadFrequencyState state);

  eDownloadFrequencyState mState = eDownloadFrequencyState::InitialDownloadMakeRequest;
  // Double: a float summing frame times drifts by seconds over an hour-long interval.
  double mTimeSinceDownloadRequested = 0;
  iDownloaderInterface& mDownloader;
  float mInitialRequestSeconds;
  float mSubsequentRequestSeconds;
};

}  // namespace OmrikVault

template <>
struct engine::EnumTraits<OmrikVault::DownloadFrequency::eDownloadFrequencyState> {
  using E = OmrikVault::DownloadFrequency::eDownloadFrequencyState;
  static constexpr engine::EnumEntry<E> kEntries[] = {
      ENGINE_ENUM_ENTRY(E, InitialDownloadNotYetDue),    ENGINE_ENUM_ENTRY(E, InitialDownloadMakeRequest),
      ENGINE_ENUM_ENTRY(E, InitialDownloadFailed),       ENGINE_ENUM_ENTRY(E, InitialDownloadSucceeded),
      ENGINE_ENUM_ENTRY(E, SubsequentDownloadNotYetDue), ENGINE_ENUM_ENTRY(E, SubsequentDownloadMakeRequest),
      ENGINE_ENUM_ENTRY(E, SubsequentDownloadFailed),    ENGINE_ENUM_ENTRY(E, SubsequentDownloadSucceeded),
  };
};
