/*
 * Keeps a map of configuration texts that starts from a file on disk and is replaced whole by each
 * successful download. The constructor loads the file, so values can be read before any fetch. A
 * fetch either ends early or hands its work to a completion callback, which parses, swaps the map,
 * writes the file and then completes the operation.
 */
#include "engine/platform/RemoteConfigService.h"

#include <nlohmann/json.hpp>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/net/HttpClient.h"

namespace engine {
namespace {

RemoteConfigService* gDefault = nullptr;

long long NowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::Current().UtcNow().time_since_epoch()).count();
}

// The document's members as texts: texts as they are, numbers and truth values as written in
// the document; other kinds are not values of this service.
bool ReadValues(const nlohmann::json& doc, std::map<std::string, std::string, std::less<>>& out) {
  // Anything but an object is refused with `out` untouched. From {"a":"x","n":5,"l":[1]} come a =
  // "x" and n = "5", while l is dropped without an error.
  if (!doc.is_object()) return false;
  for (const auto& [key, value] : doc.items()) {
    if (value.is_string()) {
      out[key] = value.get<std::string>();
    } else if (value.is_number() || value.is_boolean()) {
      // dump() would put quotes round a string, which is why strings take the branch above.
      out[key] = value.dump();
    }
  }
  return true;
}

}  // namespace

RemoteConfigService::RemoteConfigService(std::string folder, std::string url)
    : folder_(std::move(folder)), url_(std::move(url)) {
  path_ = folder_ + "/" + std::string(kFileName);
  Load();
  // The instance built last becomes the default.
  gDefault = this;
}

RemoteConfigService::~RemoteConfigService() {
  *alive_ = false;
  // An older instance going away must not clear a newer default.
  if (gDefault == this) gDefault = nullptr;
}

RemoteConfigService* RemoteConfigService::DefaultInstance() { return gDefault; }

void RemoteConfigService::Load() {
  FileRead read = ReadFile(path_);
  // No file is the normal first start, so nothing is logged.
  if (read.status == FileRead::Status::Missing) return;
  // A file that could not be read stays in place, since its contents may be good; only one that
  // was read and found damaged is moved aside.
  if (read.status == FileRead::Status::Failed) {
    Log::Error("Remote configuration values not read: " + read.error);
    return;
  }
  std::string error;
  auto doc = ParseJsonLimited(read.bytes, &error);
  std::map<std::string, std::string, std::less<>> values;
  // Parsing fills a local map, so a damaged file leaves active_ as it was.
  bool good = doc && doc->is_object() && doc->contains("values") && ReadValues((*doc)["values"], values);
  if (!good) {
    auto aside = MoveAside(path_, ".unreadable");
    Log::Warning("Remote configuration values are damaged" + (aside ? "; kept aside as " + *aside : std::string()));
    return;
  }
  active_ = std::move(values);
  // Without a whole-number time lastFetchMs_ stays 0, and the next fetch is not held back.
  if (auto it = doc->find("fetched_ms"); it != doc->end() && it->is_number_integer()) lastFetchMs_ = it->get<long long>();
}

AsyncOperationPtr RemoteConfigService::SetSettingsAsync(const RemoteConfigSettings& settings) {
  // A request already sent keeps the timeout it was given; the next fetch uses the new settings.
  settings_ = settings;
  auto op = std::make_shared<AsyncOperation>();
  op->Complete();
  return op;
}

std::string RemoteConfigService::GetValue(std::string_view key) const {
  // The map's std::less<> lets find take the string_view without building a string.
  auto it = active_.find(key);
  return it == active_.end() ? std::string() : it->second;
}

void RemoteConfigService::Finish(const std::shared_ptr<RemoteConfigFetch>& op, RemoteConfigFetch::Status status,
                                 std::string error) {
  // Status and error are set before Complete, so whoever reacts to completion reads the final
  // result.
  op->status_ = status;
  op->error_ = std::move(error);
  op->Complete();
}

std::shared_ptr<RemoteConfigFetch> RemoteConfigService::FetchAndActivate() {
  auto op = std::make_shared<RemoteConfigFetch>();
  if (url_.empty()) {
    Finish(op, RemoteConfigFetch::Status::Faulted, "no remote configuration address is set");
    return op;
  }
  const long long now = NowMs();
  // 0 means never fetched. A clock set back makes `now` the smaller, and the fetch goes ahead;
  // that test also keeps the unsigned difference from wrapping. With the default 43,200,000 ms, a
  // fetch 43,199,999 ms after the last is skipped and one at 43,200,000 is sent.
  if (lastFetchMs_ > 0 && now >= lastFetchMs_ &&
      static_cast<std::uint64_t>(now - lastFetchMs_) < settings_.minimumFetchIntervalMs) {
    Finish(op, RemoteConfigFetch::Status::Completed, {});
    return op;
  }
  HttpRequest request;
  request.url = url_;
  request.headers.push_back({"Accept", "application/json"});
  request.timeoutSeconds = static_cast<double>(settings_.fetchTimeoutMs) / 1000.0;
  request.maxResponseBytes = kMaxDocumentBytes;
  auto http = HttpClient::SendCurrent(std::move(request));
  // The callback may run after the service is destroyed; the weak pointer has expired by then, and
  // this is tested before any member is read.
  std::weak_ptr<bool> alive = alive_;
  http->OnCompleted([this, alive, op, http](AsyncOperation&) {
    if (alive.expired()) {
      Finish(op, RemoteConfigFetch::Status::Cancelled, "the service is gone");
      return;
    }
    const HttpResponse& response = http->response();
    // Tested before ok(), or a cancelled request would be reported as Faulted.
    if (response.error == HttpError::Cancelled) {
      Finish(op, RemoteConfigFetch::Status::Cancelled, "the fetch was cancelled");
      return;
    }
    if (!response.ok()) {
      Finish(op, RemoteConfigFetch::Status::Faulted, std::string(HttpErrorName(response.error)));
      return;
    }
    std::string error;
    auto doc = ParseJsonLimited(response.body, &error);
    std::map<std::string, std::string, std::less<>> values;
    if (!doc || !ReadValues(*doc, values)) {
      Finish(op, RemoteConfigFetch::Status::Faulted, "the document is not an object of values" +
                                                         (error.empty() ? std::string() : ": " + error));
      return;
    }
    // Compared before the move below empties `values`. Keys absent from the new document vanish,
    // as the map is replaced and not merged.
    op->activated_ = values != active_;
    active_ = std::move(values);
    lastFetchMs_ = NowMs();
    nlohmann::json stored;
    // These two member names are the ones Load looks for.
    stored["fetched_ms"] = lastFetchMs_;
    stored["values"] = active_;
    EnsureDirectory(folder_);
    // A failed write costs only the next start its values; this fetch still completes with the new
    // ones active.
    if (auto r = WriteFileAtomic(path_, stored.dump(1, '\t')); !r)
      Log::Warning("Remote configuration values not kept for the next start: " + r.error);
    Finish(op, RemoteConfigFetch::Status::Completed, {});
  });
  return op;
}

}  // namespace engine
