#pragma once
// HTTP and HTTPS requests that never block the frame. One client lives at a time, made after the
// engine and dropped before it (like the input system). The transfers run on a network thread of
// the client's own: receiving, storing a body in its file and flushing it never cost the game
// thread anything. Finished requests are handed back once a frame in the engine's input phase, so
// a request's operation completes at the start of a frame and the routines that await it resume in
// that same frame.
//
//   engine::Engine engine;
//   engine::HttpClient http(engine);
//   ...
//   auto op = engine::HttpClient::Current()->Send({.url = "https://example.invalid/list.xml"});
//   co_await engine::Await(op);        // inside a routine
//   if (op->response().ok()) Use(op->response().body);
//
// Rules every caller can rely on:
// - A transfer that does not complete (the connection broke off, the body came short of its
//   Content-Length, the time ran out) is a failure by libcurl's own result, whatever status line
//   came before it: the body of a broken transfer is never handed out as the document.
// - A status of 400 or above is a failure (HttpError::Status): `body` stays empty and the
//   server's reply goes to `errorBody`, so an error page is never taken for the document.
// - Every address, the first and each redirect's, passes CheckAddress(AddressRule::Reached):
//   https, or http only to a loopback host, and no user information. A refused one fails the
//   request (HttpError::BadRequest) before any connection is made.
// - `bodyFile`: the document streams into that file (created anew) instead of memory; the file
//   is flushed before the operation completes, and removed when the request fails in any way.
//   At most kMaxConcurrentDownloads such downloads run at once; the rest wait their turn, in
//   order, their time-outs counted from when they start.
// - A declared Content-Length above maxResponseBytes is refused before a byte is stored; a body
//   without one is stopped when it reaches the limit (HttpError::TooLarge).
// - HTTPS always verifies the peer and its host name. The CA file is the setting net.ca_file
//   (empty: the system's store), so that tests can trust a loopback certificate.
// - Time-outs are on the wall clock (the network runs in real time whatever the frame step).
// - Cancel() ends a request at once: its operation completes with HttpError::Cancelled.
// - Dropping the client cancels what is in flight.
// - Redirects are not followed unless asked for; a followed redirect to another origin drops the
//   request's headers, so signed headers and tokens never reach another host.
// - The client logs nothing: headers and addresses can carry keys and tokens.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/AsyncOperation.h"

namespace engine {

class Engine;

struct HttpRequest {
  std::string method = "GET";  // GET, POST, PUT, DELETE, HEAD
  std::string url{};
  std::vector<std::pair<std::string, std::string>> headers{};
  std::string body{};                  // sent for POST and PUT
  double timeoutSeconds = 30;          // the whole exchange; 0: no limit
  double connectTimeoutSeconds = 10;   // reaching the server
  std::size_t maxResponseBytes = 256u << 20;
  bool followRedirects = false;        // at most 5, each address checked
  std::string bodyFile{};              // when set, the document is stored here (see above)
};

enum class HttpError {
  None,
  Cancelled,
  TimedOut,
  ConnectionFailed,  // refused, unreachable, name not found, or the connection broke off
  TlsFailed,         // the peer's certificate or the handshake did not check out
  Status,            // the server answered with a status of 400 or above
  TooLarge,          // the body passed maxResponseBytes (or declared it would)
  BadRequest,        // the request itself is malformed or its address is refused
  WriteFailed,       // the body could not be stored in bodyFile
  NoClient,          // no HTTP client is running
  Other,
};

std::string_view HttpErrorName(HttpError error);

struct HttpResponse {
  long status = 0;                 // 0 when no answer came
  std::string reason;              // the status line's phrase; empty over HTTP/2
  std::vector<std::pair<std::string, std::string>> headers;  // names in lower case
  std::string body;                // the document; empty unless ok(), and when it went to bodyFile
  std::string errorBody;           // what the server sent with an error status
  HttpError error = HttpError::None;
  std::string errorText;           // for a person; never holds header values

  bool ok() const { return error == HttpError::None; }
  // The first header of that name (any case), or nothing.
  std::optional<std::string_view> Header(std::string_view name) const;
};

// One request in flight. Routines await it like any asynchronous operation.
class HttpOperation : public AsyncOperation {
 public:
  const HttpResponse& response() const { return response_; }
  HttpResponse& response() { return response_; }
  // Download progress: bytes of the body received so far, and the total when the server said it
  // (0 when unknown).
  std::uint64_t bytesReceived() const { return bytesReceived_; }
  std::uint64_t bytesTotal() const { return bytesTotal_; }
  // Ends the request now; harmless once it has finished.
  void Cancel();

 private:
  friend class HttpClient;
  HttpResponse response_;
  std::uint64_t bytesReceived_ = 0;
  std::uint64_t bytesTotal_ = 0;
  class HttpClient* client_ = nullptr;
  std::uint64_t id_ = 0;  // the transfer's number while it runs
  int redirects_ = 0;
};

using HttpOperationPtr = std::shared_ptr<HttpOperation>;

class HttpClient {
 public:
  static constexpr std::size_t kMaxConcurrentDownloads = 4;

  explicit HttpClient(Engine& engine);
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // The running client, or null.
  static HttpClient* Current();

  // Starts a request. Never blocks; a request that cannot start completes at once with its error.
  HttpOperationPtr Send(HttpRequest request);
  // Like Send on the running client; without one the operation completes with HttpError::NoClient.
  static HttpOperationPtr SendCurrent(HttpRequest request);

  // Completes the finished requests and brings the progress of the others up to date. The frame
  // calls it with 0; a headless driver with nothing else to do may wait up to that long for a
  // request to finish instead of spinning through frames.
  void Pump(int waitMilliseconds = 0);
  std::size_t inFlight() const;
  // Downloads (requests with a bodyFile) running now, and waiting for a free place.
  std::size_t downloadsRunning() const;
  std::size_t downloadsWaiting() const;

  const std::string& caFile() const { return caFile_; }
  void SetCaFile(std::string path) { caFile_ = std::move(path); }

 private:
  friend class HttpOperation;
  struct Impl;
  void CancelOperation(HttpOperation& op);
  void Start(const HttpOperationPtr& op, HttpRequest request);

  Engine& engine_;
  int hookId_ = 0;
  std::string caFile_;
  std::unique_ptr<Impl> impl_;
};

// The standard reason phrase of a status (404: "Not Found"), or empty when it has none.
std::string_view HttpReasonPhrase(long status);

// Percent-encodes every byte except the unreserved ones (letters, digits, - . _ ~), and '/' too
// unless keepSlash.
std::string UrlEncode(std::string_view text, bool keepSlash = false);

}  // namespace engine
