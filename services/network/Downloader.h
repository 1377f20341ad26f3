#pragma once
// The base of periodic downloads of a document over HTTP: once the connectivity monitor has said
// the internet is up, a schedule (DownloadFrequency) decides when to fetch mURL; the last
// document fetched waits in DownloadedByteArray until parsed. One request at a time.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/net/HttpClient.h"
#include "services/network/DownloadFrequency.h"
#include "services/network/iDownloaderInterface.h"

namespace OmrikVault {

class Downloader : public engine::Component, public iDownloaderInterface {
 public:
  float InitialRequestInterval = 60;
  float SubsequentRequestInterval = 3600;

  void AttemptDownload() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  bool InternetIsUp() const { return mInternetIsUp; }
  const std::optional<std::string>& DownloadedByteArray() const { return mDownloadedByteArray; }
  bool IsReady() const { return mIsReady; }

  engine::Event<Downloader&> DataRequested;
  engine::Event<Downloader&> DataDownloaded;
  engine::Event<Downloader&> DataRequestFailed;

  // The downloaded document parsed by `deserialize` (the XML reader of the document's type), once
  // per download; nothing when there is none or it does not parse (the bytes then stay).
  template <class T>
  std::optional<T> ParseDownloadIfAvailable(const std::function<std::optional<T>(std::string_view)>& deserialize,
                                            std::string_view typeName);
  // The bytes as UTF-8 text, a leading byte-order mark dropped.
  static std::string ParseByteArrayToXML(std::string_view byteArray);

  DownloadFrequency* schedule() { return mDownloadFrequency.get(); }

 protected:
  std::string mURL;

 private:
  engine::Routine Await(engine::HttpOperationPtr op);
  void LogNetwork(const std::string& text);

  engine::HttpOperationPtr mRequest;
  std::unique_ptr<DownloadFrequency> mDownloadFrequency;
  bool mInternetIsUp = false;
  std::optional<std::string> mDownloadedByteArray;
  bool mIsReady = false;
  engine::EventToken mUpToken{};
  class InternetMonitor* mMonitor = nullptr;
};

template <class T>
std::optional<T> Downloader::ParseDownloadIfAvailable(const std::function<std::optional<T>(std::string_view)>& deserialize,
                                                      std::string_view typeName) {
  if (!mDownloadedByteArray) return std::nullopt;
  const std::string text = ParseByteArrayToXML(*mDownloadedByteArray);
  if (text.empty()) {
    LogNetwork("Downloader.ParseDownloadIfAvailable() failed to get an xmlString");
    return std::nullopt;
  }
  std::optional<T> parsed = deserialize(text);
  if (!parsed) {
    LogNetwork("Downloader.ParseDownloadIfAvailable() could not deserialize the xmlString to " + std::string(typeName));
    return std::nullopt;
  }
  mDownloadedByteArray.reset();
  mIsReady = true;
  return parsed;
}

}  // namespace OmrikVault
