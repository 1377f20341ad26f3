/*
 * Carries HTTP requests between the game thread, which owns the operations, and one network
 * thread, which drives curl's multi handle. Send checks a request and Start turns it into an
 * HttpTransfer, records an entry for its operation and queues the transfer under the mutex. Run
 * takes it from the queue, lets curl feed OnHeader and OnBody, and puts it on the finished list.
 * Pump, hooked into the input phase, matches finished transfers to entries by id, fills in the
 * response or starts a redirect's next step, and completes the operations. Cancelling drops the
 * entry at once, and the network thread discards the transfer later.
 */
#include "engine/net/HttpClient.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cassert>
#include <cctype>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

#include "engine/net/CurlLibrary.h"
#include "engine/net/Url.h"

#include "engine/core/Engine.h"
#include "engine/io/Settings.h"
#include "engine/net/AddressRules.h"

namespace engine {
namespace {

// Set by the constructor and cleared in the destructor before the remaining operations complete,
// so their listeners already see no client.
HttpClient* gCurrent = nullptr;

std::string Lower(std::string_view s) {
  std::string out(s);
  // The cast to unsigned char matters: std::tolower is undefined for negative values, which a
  // plain char can hold for bytes above 127.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Line ends are stripped only at the back, because curl passes header lines with their CR LF still
// attached.
std::string Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n')) s.remove_suffix(1);
  return std::string(s);
}

// Used as a function-local static in the HttpClient constructor, so the start-up call is made once
// per process even when clients are created one after another.
struct CurlGlobal {
  CurlGlobal() { curl_global_init(CURL_GLOBAL_DEFAULT); }
};

// Folds curl's many result codes into the few kinds a caller can act on. Codes not listed become
// Other, among them the write error that curl reports when OnBody or OnHeader stops a transfer;
// Pump therefore looks at the transfer's own flags before it asks here.
HttpError ErrorOf(CURLcode code) {
  switch (code) {
    case CURLE_OK: return HttpError::None;
    case CURLE_OPERATION_TIMEDOUT: return HttpError::TimedOut;
    case CURLE_COULDNT_CONNECT:
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_GOT_NOTHING:
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
    // A body shorter than its Content-Length counts as a broken connection, even if the status
    // line said 200.
    case CURLE_PARTIAL_FILE:
    case CURLE_WEIRD_SERVER_REPLY:
    case CURLE_HTTP2:
    case CURLE_HTTP2_STREAM:
      return HttpError::ConnectionFailed;
    case CURLE_FILESIZE_EXCEEDED: return HttpError::TooLarge;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
      return HttpError::TlsFailed;
    case CURLE_URL_MALFORMAT:
    case CURLE_UNSUPPORTED_PROTOCOL:
      return HttpError::BadRequest;
    default: return HttpError::Other;
  }
}

}  // namespace

std::string_view HttpErrorName(HttpError error) {
  switch (error) {
    case HttpError::None: return "None";
    case HttpError::Cancelled: return "Cancelled";
    case HttpError::TimedOut: return "TimedOut";
    case HttpError::ConnectionFailed: return "ConnectionFailed";
    case HttpError::TlsFailed: return "TlsFailed";
    case HttpError::Status: return "Status";
    case HttpError::TooLarge: return "TooLarge";
    case HttpError::BadRequest: return "BadRequest";
    case HttpError::WriteFailed: return "WriteFailed";
    case HttpError::NoClient: return "NoClient";
    case HttpError::Other: return "Other";
  }
  // Reached only by a value outside the enumerators. Leaving out a default case lets the compiler
  // warn when a new enumerator has no name here.
  return "Other";
}

// The stored names were lowered by OnHeader, so only the wanted name needs lowering here. The
// returned view points into this response and is valid only while its headers stay unchanged.
std::optional<std::string_view> HttpResponse::Header(std::string_view name) const {
  const std::string wanted = Lower(name);
  for (const auto& [k, v] : headers)
    if (k == wanted) return std::string_view(v);
  return std::nullopt;
}

std::string_view HttpReasonPhrase(long status) {
  static const std::map<long, std::string_view> phrases = {
      {100, "Continue"}, {101, "Switching Protocols"}, {200, "OK"}, {201, "Created"}, {202, "Accepted"},
      {203, "Non-Authoritative Information"}, {204, "No Content"}, {205, "Reset Content"},
      {206, "Partial Content"}, {300, "Multiple Choices"}, {301, "Moved Permanently"}, {302, "Found"},
      {303, "See Other"}, {304, "Not Modified"}, {305, "Use Proxy"}, {307, "Temporary Redirect"},
      {308, "Permanent Redirect"}, {400, "Bad Request"}, {401, "Unauthorized"}, {402, "Payment Required"},
      {403, "Forbidden"}, {404, "Not Found"}, {405, "Method Not Allowed"}, {406, "Not Acceptable"},
      {407, "Proxy Authentication Required"}, {408, "Request Timeout"}, {409, "Conflict"}, {410, "Gone"},
      {411, "Length Required"}, {412, "Precondition Failed"}, {413, "Request Entity Too Large"},
      {414, "Request-URI Too Long"}, {415, "Unsupported Media Type"}, {416, "Requested Range Not Satisfiable"},
      {417, "Expectation Failed"}, {426, "Upgrade Required"}, {429, "Too Many Requests"},
      {500, "Internal Server Error"}, {501, "Not Implemented"}, {502, "Bad Gateway"},
      {503, "Service Unavailable"}, {504, "Gateway Timeout"}, {505, "HTTP Version Not Supported"},
  };
  auto it = phrases.find(status);
  // An unknown status gives an empty view, and Pump then writes just the number, as in "HTTP 599".
  return it == phrases.end() ? std::string_view() : it->second;
}

// Works byte by byte, so a multi-byte UTF-8 character becomes several escapes. For example "a b/c"
// gives "a%20b%2Fc", or "a%20b/c" with keepSlash.
std::string UrlEncode(std::string_view text, bool keepSlash) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~' || (keepSlash && c == '/')) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      // High half first: a space is 0x20, so c >> 4 is 2 and c & 15 is 0. The unsigned loop
      // variable keeps both indexes within 0 to 15 for bytes above 127.
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

// --- transfers ---
//
// A transfer belongs to the game thread until it is queued for the network thread, to the
// network thread while it runs, and to the game thread again once it is handed back. The only
// thing both threads touch at the same time is its progress, which is atomic.

namespace {

// What an error reply or a redirect's body may keep in memory; the rest is dropped.
constexpr std::size_t kMaxErrorBodyBytes = 64u << 10;

// Held by shared_ptr in both the transfer and its entry, so either may go first: a cancelled entry
// disappears while the network thread can still be writing here.
struct Progress {
  std::atomic<std::uint64_t> received{0};
  std::atomic<std::uint64_t> total{0};
};

}  // namespace

// Everything one exchange needs, kept at a fixed heap address. Curl holds raw pointers to this
// object, its error buffer and its request body, so it is handed around by unique_ptr and must not
// be copied or moved itself.
struct HttpTransfer {
  std::uint64_t id = 0;
  HttpRequest request;
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  std::shared_ptr<Progress> progress = std::make_shared<Progress>();

  // Filled on the network thread.
  long status = 0;
  std::string reason;
  std::vector<std::pair<std::string, std::string>> responseHeaders;
  std::string received;  // the document in memory, or an error reply's body
  int fd = -1;
  // Means that this transfer is still responsible for deleting the body file. It stays true after
  // a successful download until Pump hands the file to the caller, so a transfer dropped in
  // between takes its file with it.
  bool createdFile = false;
  std::uint64_t stored = 0;
  bool tooLarge = false;
  bool writeFailed = false;
  std::string writeError;
  std::string redirectUrl;
  CURLcode code = CURLE_OK;
  // Curl writes its detailed message here; an empty first character tells Pump to fall back on the
  // general text for the code.
  char errorBuffer[CURL_ERROR_SIZE] = {};

  bool isDownload() const { return !request.bodyFile.empty(); }
  // Closes the body file; removes it unless the transfer succeeded and `keep`.
  void CloseFile(bool keep) {
    if (fd >= 0) ::close(fd);
    fd = -1;
    if (createdFile && !keep) ::unlink(request.bodyFile.c_str());
    // A kept file leaves the flag set, while a removed one clears it, so the destructor's later
    // call does not unlink the path a second time.
    createdFile = createdFile && keep;
  }

  ~HttpTransfer() {
    CloseFile(false);
    if (headers) curl_slist_free_all(headers);
    if (easy) curl_easy_cleanup(easy);
  }
};

// State shared by the two threads, grouped by who may touch it. The fields under the mutex are the
// only route by which transfers and cancel requests change threads.
struct HttpClient::Impl {
  CURLM* multi = nullptr;
  std::thread thread;

  std::mutex mutex;
  std::condition_variable handedBack;
  // Wakes the network thread while no transfer runs: it then waits here rather than in curl,
  // which is not even loaded until the first request.
  std::condition_variable queued;
  // Under the mutex.
  bool stop = false;
  std::vector<std::unique_ptr<HttpTransfer>> toStart;
  std::vector<std::uint64_t> toCancel;
  std::vector<std::unique_ptr<HttpTransfer>> finished;

  // Copies of the network thread's own counts, refreshed once per round of Run, so the game thread
  // can read them without the lock.
  std::atomic<std::size_t> downloadsRunning{0};
  std::atomic<std::size_t> downloadsWaiting{0};

  // Network thread only.
  std::vector<std::unique_ptr<HttpTransfer>> running;
  std::deque<std::unique_ptr<HttpTransfer>> waiting;
  // Goes up in Begin and down once on each way out: Finish, a cancel in Run, or a failed add in
  // Begin. A missed decrement would take a download place away for good.
  std::size_t runningDownloads = 0;

  // Game thread only.
  struct Entry {
    // Identifies the transfer, not the operation: a followed redirect keeps its operation but gets
    // a new id and a new entry.
    std::uint64_t id;
    HttpOperationPtr op;
    std::shared_ptr<Progress> progress;
  };
  std::vector<Entry> entries;
  std::vector<std::unique_ptr<HttpTransfer>> handBack;
  std::vector<HttpOperationPtr> completing;
  std::uint64_t nextId = 1;

  void Run();
  void Begin(std::unique_ptr<HttpTransfer> t, std::vector<std::unique_ptr<HttpTransfer>>& done);
  void Finish(HttpTransfer& t);
};

namespace {

// Curl's write callback, run on the network thread. Returning anything other than the number of
// bytes offered makes curl abort the transfer, which is how the limits and disk errors below end
// it.
std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
  auto* t = static_cast<HttpTransfer*>(user);
  const std::size_t n = size * count;
  if (t->status >= 300) {
    // An error reply or a redirect: kept in memory, up to a small bound, never in the body file.
    const std::size_t room = kMaxErrorBodyBytes - std::min(kMaxErrorBodyBytes, t->received.size());
    // With 65,000 bytes kept, 536 are left of the 65,536, so a chunk of 1,000 adds 536. The full
    // 1,000 is still reported as taken, so that the exchange ends normally and its status
    // survives.
    t->received.append(data, std::min(room, n));
    return n;
  }
  // Checked before storing, so the limit itself is allowed: with a limit of 100 and 90 stored, a
  // chunk of 10 passes and one of 11 ends the transfer.
  if (t->stored + n > t->request.maxResponseBytes) {
    t->tooLarge = true;
    return 0;  // ends the transfer with a write error
  }
  if (t->fd >= 0) {
    const char* p = data;
    std::size_t left = n;
    while (left > 0) {
      // A write may take only part of the chunk, so the loop moves on by what was accepted. An
      // interrupted call is simply repeated.
      const ssize_t w = ::write(t->fd, p, left);
      if (w < 0 && errno == EINTR) continue;
      if (w <= 0) {
        t->writeFailed = true;
        // A write of 0 bytes sets no errno, so it is reported as a full disk instead of with a
        // stale error.
        t->writeError = std::string("cannot store the body: ") + std::strerror(w < 0 ? errno : ENOSPC);
        return 0;
      }
      p += w;
      left -= static_cast<std::size_t>(w);
    }
  } else {
    t->received.append(data, n);
  }
  t->stored += n;
  return n;
}

// Curl's header callback, called with one complete line at a time: first the status line, then the
// fields, then a blank line. The status it stores decides in OnBody where the body goes.
std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user) {
  auto* t = static_cast<HttpTransfer*>(user);
  const std::size_t n = size * count;
  std::string_view line(data, n);
  if (line.starts_with("HTTP/")) {
    // A new status line (after a 100 Continue): start over.
    t->responseHeaders.clear();
    t->reason.clear();
    t->status = 0;
    auto sp = line.find(' ');
    // For "HTTP/1.1 404 Not Found" the first space gives the status 404 and the second the reason
    // "Not Found". When nothing follows the number, as in HTTP/2, the reason stays empty.
    if (sp != std::string_view::npos) {
      std::string_view rest = line.substr(sp + 1);
      long status = 0;
      for (std::size_t i = 0; i < rest.size() && i < 3 && std::isdigit(static_cast<unsigned char>(rest[i])); ++i)
        status = status * 10 + (rest[i] - '0');
      t->status = status;
      auto sp2 = line.find(' ', sp + 1);
      if (sp2 != std::string_view::npos) t->reason = Trim(line.substr(sp2 + 1));
    }
    return n;
  }
  if (Trim(line).empty()) {
    // The end of the headers: a document that says it is larger than allowed is refused before
    // a byte of it is stored.
    curl_off_t declared = -1;
    curl_easy_getinfo(t->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &declared);
    // HEAD is exempt because its Content-Length describes a body that is not sent. Other statuses
    // are exempt because OnBody bounds what it keeps of them, so a large error page still arrives
    // as an HTTP status error.
    if (t->status >= 200 && t->status < 300 && t->request.method != "HEAD" && declared > 0 &&
        static_cast<std::uint64_t>(declared) > t->request.maxResponseBytes) {
      t->tooLarge = true;
      return 0;
    }
    if (declared > 0) t->progress->total = static_cast<std::uint64_t>(declared);
    return n;
  }
  // Splitting at the first colon leaves later ones, such as those in a URL, inside the value.
  // Repeated fields are kept as separate pairs in the order they arrived.
  auto colon = line.find(':');
  if (colon != std::string_view::npos)
    t->responseHeaders.emplace_back(Lower(Trim(line.substr(0, colon))), Trim(line.substr(colon + 1)));
  return n;
}

// The second count is the bytes downloaded so far. Returning 0 lets the transfer go on; cancelling
// does not pass through here but removes the handle in Run.
int OnTransferProgress(void* user, curl_off_t, curl_off_t now, curl_off_t, curl_off_t) {
  static_cast<HttpTransfer*>(user)->progress->received = static_cast<std::uint64_t>(std::max<curl_off_t>(now, 0));
  return 0;
}

// 300, 304 and 305 are left out: they are not followed and reach the caller as ordinary responses.
bool IsRedirect(long status) { return status == 301 || status == 302 || status == 303 || status == 307 || status == 308; }

}  // namespace

// Starts a transfer on the network thread, or puts it straight into `done` with its failure
// recorded, so Pump reports both outcomes the same way. Such a failure never goes through Finish.
void HttpClient::Impl::Begin(std::unique_ptr<HttpTransfer> t, std::vector<std::unique_ptr<HttpTransfer>>& done) {
  if (t->isDownload()) {
    // O_TRUNC empties a file already there, and from then on a failure deletes it. O_NOFOLLOW
    // makes the open fail when the last part of the path is a symbolic link, and O_CLOEXEC keeps
    // the descriptor from programs started by exec.
    t->fd = ::open(t->request.bodyFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (t->fd < 0) {
      t->writeFailed = true;
      t->writeError = "cannot create " + t->request.bodyFile + ": " + std::strerror(errno);
      done.push_back(std::move(t));
      return;
    }
    t->createdFile = true;
    ++runningDownloads;
  }
  if (curl_multi_add_handle(multi, t->easy) != CURLM_OK) {
    if (t->isDownload()) --runningDownloads;
    t->code = CURLE_FAILED_INIT;
    t->CloseFile(false);
    done.push_back(std::move(t));
    return;
  }
  running.push_back(std::move(t));
}

// Collects what must be read from the easy handle after curl has ended the transfer, then settles
// the body file. The redirect address belongs to the handle, so it is copied.
void HttpClient::Impl::Finish(HttpTransfer& t) {
  char* location = nullptr;
  if (curl_easy_getinfo(t.easy, CURLINFO_REDIRECT_URL, &location) == CURLE_OK && location) t.redirectUrl = location;
  curl_off_t now = 0;
  curl_easy_getinfo(t.easy, CURLINFO_SIZE_DOWNLOAD_T, &now);
  // The last progress callback may have come before the final bytes, so the exact count replaces
  // it.
  t.progress->received = static_cast<std::uint64_t>(std::max<curl_off_t>(now, 0));
  if (!t.isDownload()) return;
  --runningDownloads;
  // Only a complete 2xx reply may leave a file behind. A redirect's file is removed here too, and
  // the next step creates it anew.
  const bool whole = t.code == CURLE_OK && !t.tooLarge && !t.writeFailed && t.status >= 200 && t.status < 300;
  // The flush happens here, on the network thread, so the game thread never waits for the disk.
  if (whole && t.fd >= 0 && ::fsync(t.fd) != 0) {
    t.writeFailed = true;
    t.writeError = "cannot flush " + t.request.bodyFile + ": " + std::strerror(errno);
  }
  t.CloseFile(whole && !t.writeFailed);
}

// Each round takes new work, applies cancels, fills free download places, lets curl work, hands
// back results and then sleeps. The mutex is held only to swap or move lists, so the game thread
// does not wait for network or disk work.
void HttpClient::Impl::Run() {
  std::vector<std::unique_ptr<HttpTransfer>> starting, done;
  std::vector<std::uint64_t> cancels;
  for (;;) {
    {
      std::lock_guard lock(mutex);
      if (stop) break;
      std::swap(starting, toStart);
      std::swap(cancels, toCancel);
    }
    for (auto& t : starting) {
      if (t->isDownload()) {
        waiting.push_back(std::move(t));
      } else {
        Begin(std::move(t), done);
      }
    }
    starting.clear();
    // Starts come before cancels, so a request queued and cancelled within the same round is
    // already in one of the two lists. An id found in neither has ended; Pump drops that transfer
    // because its entry is gone.
    for (std::uint64_t id : cancels) {
      auto it = std::find_if(running.begin(), running.end(), [&](const auto& t) { return t->id == id; });
      if (it != running.end()) {
        // The handle must leave the multi handle before the transfer's destructor cleans it up.
        curl_multi_remove_handle(multi, (*it)->easy);
        if ((*it)->isDownload()) --runningDownloads;
        running.erase(it);  // the destructor removes a partial body file
        continue;
      }
      auto w = std::find_if(waiting.begin(), waiting.end(), [&](const auto& t) { return t->id == id; });
      if (w != waiting.end()) waiting.erase(w);
    }
    cancels.clear();
    while (runningDownloads < kMaxConcurrentDownloads && !waiting.empty()) {
      auto t = std::move(waiting.front());
      waiting.pop_front();
      Begin(std::move(t), done);
    }

    int still = 0;
    curl_multi_perform(multi, &still);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
      if (msg->msg != CURLMSG_DONE) continue;
      auto it = std::find_if(running.begin(), running.end(), [&](const auto& t) { return t->easy == msg->easy_handle; });
      if (it == running.end()) continue;
      std::unique_ptr<HttpTransfer> t = std::move(*it);
      running.erase(it);
      // The result is read before the handle is removed, since the removal invalidates the message
      // that curl returned.
      t->code = msg->data.result;
      curl_multi_remove_handle(multi, t->easy);
      Finish(*t);
      done.push_back(std::move(t));
    }
    downloadsRunning = runningDownloads;
    downloadsWaiting = waiting.size();
    if (!done.empty()) {
      {
        std::lock_guard lock(mutex);
        for (auto& t : done) finished.push_back(std::move(t));
      }
      done.clear();
      handedBack.notify_all();
    }
    if (runningDownloads < kMaxConcurrentDownloads && !waiting.empty()) continue;  // start the next one now
    if (running.empty() && waiting.empty()) {
      std::unique_lock lock(mutex);
      // The condition is tested under the mutex that guards the lists, so work queued just before
      // the wait is not missed.
      queued.wait(lock, [&] { return stop || !toStart.empty() || !toCancel.empty(); });
      continue;
    }
    // Sleeps until a socket is ready, curl_multi_wakeup is called or a second has passed. Start,
    // CancelOperation and the destructor signal both this and `queued`, because they cannot know
    // which of the two waits the thread is in.
    curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
  }
  for (auto& t : running) curl_multi_remove_handle(multi, t->easy);
  running.clear();
  waiting.clear();
}

HttpClient::HttpClient(Engine& engine) : engine_(engine), impl_(std::make_unique<Impl>()) {
  static CurlGlobal global;
  assert(!gCurrent && "one HTTP client at a time");
  gCurrent = this;
  // The multi handle is set before the thread starts, as Run uses it without a lock.
  impl_->multi = curl_multi_init();
  caFile_ = Settings::Get("net.ca_file");
  impl_->thread = std::thread([impl = impl_.get()] { impl->Run(); });
  hookId_ = engine_.AddPhaseHook(FramePhase::Input, [this] { Pump(0); });
}

HttpClient::~HttpClient() {
  if (Engine::Current() == &engine_) engine_.RemovePhaseHook(hookId_);
  {
    std::lock_guard lock(impl_->mutex);
    impl_->stop = true;
  }
  impl_->queued.notify_one();
  curl_multi_wakeup(impl_->multi);
  // After the join no other thread touches the lists, so the rest of the destructor needs no lock.
  // The thread has already dropped its running and waiting transfers, along with their partial
  // files.
  impl_->thread.join();
  impl_->toStart.clear();
  impl_->finished.clear();
  // A listener that sends again from here finds no client rather than one that is going.
  if (gCurrent == this) gCurrent = nullptr;
  // Cancel what is in flight: listeners learn that their request ended.
  auto entries = std::move(impl_->entries);
  impl_->entries.clear();
  // All operations are marked before the first one completes. A listener that cancels another of
  // them then finds no client and does nothing, instead of reaching into this one.
  for (auto& e : entries) {
    e.op->client_ = nullptr;
    e.op->response().error = HttpError::Cancelled;
    e.op->response().errorText = "the HTTP client was shut down";
  }
  for (auto& e : entries) e.op->Complete();
  curl_multi_cleanup(impl_->multi);
}

HttpClient* HttpClient::Current() { return gCurrent; }

HttpOperationPtr HttpClient::SendCurrent(HttpRequest request) {
  if (gCurrent) return gCurrent->Send(std::move(request));
  auto op = std::make_shared<HttpOperation>();
  op->response().error = HttpError::NoClient;
  op->response().errorText = "no HTTP client is running";
  op->Complete();
  return op;
}

HttpOperationPtr HttpClient::Send(HttpRequest request) {
  auto op = std::make_shared<HttpOperation>();
  static const char* methods[] = {"GET", "POST", "PUT", "DELETE", "HEAD"};
  // The comparison is exact, so "get" is refused. Start's choice of curl options relies on the
  // method being one of these five.
  if (std::find_if(std::begin(methods), std::end(methods), [&](const char* m) { return request.method == m; }) ==
      std::end(methods)) {
    op->response().error = HttpError::BadRequest;
    op->response().errorText = "unknown HTTP method " + request.method;
    op->Complete();
    return op;
  }
  Start(op, std::move(request));
  return op;
}

// Shared by Send and by Pump for each redirect step, so every address passes the same check before
// a handle exists. The operation may be an old one that is already waited on, which is why a
// failure also clears its client.
void HttpClient::Start(const HttpOperationPtr& op, HttpRequest request) {
  auto fail = [&](HttpError error, std::string text) {
    op->client_ = nullptr;
    op->response().error = error;
    op->response().errorText = std::move(text);
    op->Complete();
  };
  if (auto refused = CheckAddress(request.url, AddressRule::Reached))
    return fail(HttpError::BadRequest, "the address is refused: " + *refused);

  auto t = std::make_unique<HttpTransfer>();
  t->id = impl_->nextId++;
  t->request = std::move(request);
  CURL* e = t->easy = curl_easy_init();
  if (!e) return fail(HttpError::Other, "cannot create a transfer");
  // Pointers given to curl are taken only after the request has moved into the transfer. A short
  // string keeps its characters inside itself, so an address taken earlier would no longer be
  // valid.
  const HttpRequest& r = t->request;
  curl_easy_setopt(e, CURLOPT_URL, r.url.c_str());
  curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
  // Redirects are followed here, one checked address at a time, never inside libcurl.
  curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
  // Without this, curl may use signals for time-outs, which does not suit a program with several
  // threads.
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!caFile_.empty()) curl_easy_setopt(e, CURLOPT_CAINFO, caFile_.c_str());
  // Curl counts in milliseconds: 1.5 becomes 1500. With 0 the option is not set, and curl's
  // default is no limit.
  if (r.timeoutSeconds > 0) curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(r.timeoutSeconds * 1000));
  if (r.connectTimeoutSeconds > 0)
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(r.connectTimeoutSeconds * 1000));
  curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorBuffer);
  curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &OnBody);
  curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
  curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &OnHeader);
  curl_easy_setopt(e, CURLOPT_HEADERDATA, t.get());
  curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, &OnTransferProgress);
  curl_easy_setopt(e, CURLOPT_XFERINFODATA, t.get());
  if (r.method == "POST" || r.method == "PUT") {
    // PUT is sent as a POST with only the method's name replaced, so both share the in-memory body
    // below.
    if (r.method == "PUT") curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, "PUT");
    curl_easy_setopt(e, CURLOPT_POST, 1L);
    // Curl does not copy this data; it stays valid because the transfer owns the request. The
    // explicit size lets a body contain zero bytes.
    curl_easy_setopt(e, CURLOPT_POSTFIELDS, r.body.data());
    curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.body.size()));
  } else if (r.method == "HEAD") {
    // Tells curl to expect no body, whatever length the reply's headers declare.
    curl_easy_setopt(e, CURLOPT_NOBODY, 1L);
  } else if (r.method == "DELETE") {
    curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, "DELETE");
  }
  bool hasExpect = false, hasContentType = false;
  for (const auto& [name, value] : r.headers) {
    std::string lname = Lower(name);
    hasExpect |= lname == "expect";
    hasContentType |= lname == "content-type";
    // "Name;" is libcurl's way of sending a header with an empty value.
    std::string line = value.empty() ? name + ";" : name + ": " + value;
    t->headers = curl_slist_append(t->headers, line.c_str());
  }
  // No "Expect: 100-continue" pause before bodies, and no form type the caller did not ask for.
  if (!hasExpect) t->headers = curl_slist_append(t->headers, "Expect:");
  if ((r.method == "POST" || r.method == "PUT") && !hasContentType)
    t->headers = curl_slist_append(t->headers, "Content-Type:");
  curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);

  op->client_ = this;
  op->id_ = t->id;
  // Done before the transfer is moved into the queue, because its id and progress are read here.
  impl_->entries.push_back({t->id, op, t->progress});
  {
    std::lock_guard lock(impl_->mutex);
    impl_->toStart.push_back(std::move(t));
  }
  impl_->queued.notify_one();
  curl_multi_wakeup(impl_->multi);
}

// Counts queued, waiting and running requests, and also those that have ended but are not yet
// handed back by Pump.
std::size_t HttpClient::inFlight() const { return impl_->entries.size(); }
std::size_t HttpClient::downloadsRunning() const { return impl_->downloadsRunning; }
std::size_t HttpClient::downloadsWaiting() const { return impl_->downloadsWaiting; }

// Completes the operation at once, without waiting for the network thread. With its entry erased,
// a result that arrives later finds no match in Pump.
void HttpClient::CancelOperation(HttpOperation& op) {
  auto& list = impl_->entries;
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& e) { return e.op.get() == &op; });
  if (it == list.end()) return;
  // Erasing the entry may drop the last other reference, so this one keeps `op` alive until its
  // completion has been raised.
  HttpOperationPtr keep = it->op;
  const std::uint64_t id = it->id;
  list.erase(it);
  {
    std::lock_guard lock(impl_->mutex);
    impl_->toCancel.push_back(id);
  }
  impl_->queued.notify_one();
  curl_multi_wakeup(impl_->multi);
  op.client_ = nullptr;
  op.response_.error = HttpError::Cancelled;
  op.response_.errorText = "the request was cancelled";
  op.response_.body.clear();
  keep->Complete();
}

void HttpOperation::Cancel() {
  if (isDone() || !client_) return;
  client_->CancelOperation(*this);
}

namespace {

// Scheme, host and port of an address, for telling whether a redirect leaves its origin.
std::string OriginOf(const std::string& url) {
  const std::optional<Url> parsed = ParseUrl(url);
  if (!parsed) return {};
  return parsed->scheme + "|" + parsed->host + "|" + std::to_string(parsed->PortOrDefault());
}

}  // namespace

// Results reach callers only through here, on the thread that calls it. With nothing in flight it
// returns at once, even when asked to wait.
void HttpClient::Pump(int waitMilliseconds) {
  if (impl_->entries.empty()) return;
  {
    std::unique_lock lock(impl_->mutex);
    if (impl_->finished.empty() && waitMilliseconds > 0)
      impl_->handedBack.wait_for(lock, std::chrono::milliseconds(waitMilliseconds),
                                 [&] { return !impl_->finished.empty(); });
    // The finished list is swapped out whole, so the mutex is free while responses are built.
    std::swap(impl_->handBack, impl_->finished);
  }

  // Progress of the transfers still running.
  for (auto& e : impl_->entries) {
    HttpOperation& op = *e.op;
    op.bytesReceived_ = e.progress->received;
    op.bytesTotal_ = e.progress->total;
    if (op.bytesTotal_ > 0)
      op.SetProgress(static_cast<float>(static_cast<double>(op.bytesReceived_) / static_cast<double>(op.bytesTotal_)));
  }

  // Finish the completed ones first and raise their completions afterwards, so that a listener
  // that sends or cancels a request does not disturb the walk.
  auto& completing = impl_->completing;
  for (auto& t : impl_->handBack) {
    auto& list = impl_->entries;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& e) { return e.id == t->id; });
    if (it == list.end()) continue;  // cancelled meanwhile: the transfer's destructor removes its file
    HttpOperationPtr opPtr = it->op;
    list.erase(it);
    t->createdFile = false;  // a kept body file is the caller's from here on
    HttpOperation& op = *opPtr;
    HttpResponse& r = op.response_;
    r.status = t->status;
    r.reason = std::move(t->reason);
    r.headers = std::move(t->responseHeaders);
    op.bytesReceived_ = t->progress->received;
    // The total takes the received count, so a finished request shows matching figures even when
    // the server declared no length.
    op.bytesTotal_ = t->progress->received;

    if (t->request.followRedirects && t->code == CURLE_OK && !t->tooLarge && !t->writeFailed &&
        IsRedirect(t->status) && !t->redirectUrl.empty()) {
      // The counter belongs to the operation and lasts across steps: five redirects are followed,
      // and the sixth finds it at 5 and fails.
      if (op.redirects_ >= 5) {
        r.error = HttpError::Other;
        r.errorText = "more than 5 redirects";
      } else if (auto refused = CheckAddress(t->redirectUrl, AddressRule::Reached)) {
        r.error = HttpError::BadRequest;
        r.errorText = "the redirect's address is refused: " + *refused;
      } else {
        ++op.redirects_;
        HttpRequest next = std::move(t->request);
        if (OriginOf(next.url) != OriginOf(t->redirectUrl)) next.headers.clear();
        // A 303 asks for the result with GET, and 301 or 302 turn a POST into one. 307 and 308
        // keep the method and body.
        if (t->status == 303 || ((t->status == 301 || t->status == 302) && next.method == "POST")) {
          next.method = "GET";
          next.body.clear();
        }
        next.url = std::move(t->redirectUrl);
        // Clears the redirect's own status and headers, so the caller sees only the last reply.
        // The operation is not completed here, and whoever awaits it goes on waiting.
        r = HttpResponse{};
        Start(opPtr, std::move(next));
        continue;
      }
    } else if (t->tooLarge) {
      // The size and write flags are tested before the curl code, which would be just a write
      // error for both and would come out as Other.
      r.error = HttpError::TooLarge;
      r.errorText = "the response is larger than " + std::to_string(t->request.maxResponseBytes) + " bytes";
    } else if (t->writeFailed) {
      r.error = HttpError::WriteFailed;
      r.errorText = t->writeError;
    } else if (t->code != CURLE_OK) {
      r.error = ErrorOf(t->code);
      r.errorText = t->errorBuffer[0] ? std::string(t->errorBuffer) : std::string(curl_easy_strerror(t->code));
    } else if (r.status >= 400) {
      r.error = HttpError::Status;
      std::string phrase = r.reason.empty() ? std::string(HttpReasonPhrase(r.status)) : r.reason;
      r.errorText = "HTTP " + std::to_string(r.status) + (phrase.empty() ? "" : " " + phrase);
      r.errorBody = std::move(t->received);
    } else {
      // Statuses below 400 end here with no error, including a 304 or a redirect that was not to
      // be followed.
      r.body = std::move(t->received);
    }
    op.client_ = nullptr;
    completing.push_back(std::move(opPtr));
  }
  impl_->handBack.clear();
  // Listeners run only after every response is filled in and the entries are settled, so they may
  // send or cancel requests freely.
  for (auto& op : completing) op->Complete();
  completing.clear();
}

}  // namespace engine
