#include "engine/net/HttpClient.h"

#include <algorithm>
#include <cassert>
#include <cctype>
#include <cstring>
#include <map>

#include "engine/net/CurlLibrary.h"

#include "engine/core/Engine.h"
#include "engine/io/Settings.h"

namespace engine {
namespace {

HttpClient* gCurrent = nullptr;

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::string Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n')) s.remove_suffix(1);
  return std::string(s);
}

struct CurlGlobal {
  CurlGlobal() { curl_global_init(CURL_GLOBAL_DEFAULT); }
};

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
    case CURLE_PARTIAL_FILE:
    case CURLE_WEIRD_SERVER_REPLY:
      return HttpError::ConnectionFailed;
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
    case HttpError::NoClient: return "NoClient";
    case HttpError::Other: return "Other";
  }
  return "Other";
}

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
  return it == phrases.end() ? std::string_view() : it->second;
}

std::string UrlEncode(std::string_view text, bool keepSlash) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~' || (keepSlash && c == '/')) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

// --- transfers ---

struct HttpTransfer {
  HttpOperationPtr op;
  HttpRequest request;
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  std::string received;
  bool tooLarge = false;
  char errorBuffer[CURL_ERROR_SIZE] = {};

  ~HttpTransfer() {
    if (headers) curl_slist_free_all(headers);
    if (easy) curl_easy_cleanup(easy);
  }
};

struct HttpClient::Impl {
  CURLM* multi = nullptr;
  std::vector<std::unique_ptr<HttpTransfer>> transfers;
};

namespace {

std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
  auto* t = static_cast<HttpTransfer*>(user);
  const std::size_t n = size * count;
  if (t->received.size() + n > t->request.maxResponseBytes) {
    t->tooLarge = true;
    return 0;  // ends the transfer with a write error
  }
  t->received.append(data, n);
  return n;
}

std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user) {
  auto* t = static_cast<HttpTransfer*>(user);
  const std::size_t n = size * count;
  std::string_view line(data, n);
  HttpResponse& r = t->op->response();
  if (line.starts_with("HTTP/")) {
    // A new status line (after a 100 Continue, or a followed redirect): start over.
    r.headers.clear();
    r.reason.clear();
    auto sp = line.find(' ');
    if (sp != std::string_view::npos) {
      auto sp2 = line.find(' ', sp + 1);
      if (sp2 != std::string_view::npos) r.reason = Trim(line.substr(sp2 + 1));
    }
    return n;
  }
  auto colon = line.find(':');
  if (colon != std::string_view::npos) r.headers.emplace_back(Lower(Trim(line.substr(0, colon))), Trim(line.substr(colon + 1)));
  return n;
}

}  // namespace

HttpClient::HttpClient(Engine& engine) : engine_(engine), impl_(std::make_unique<Impl>()) {
  static CurlGlobal global;
  assert(!gCurrent && "one HTTP client at a time");
  gCurrent = this;
  impl_->multi = curl_multi_init();
  caFile_ = Settings::Get("net.ca_file");
  hookId_ = engine_.AddPhaseHook(FramePhase::Input, [this] { Pump(0); });
}

HttpClient::~HttpClient() {
  if (Engine::Current() == &engine_) engine_.RemovePhaseHook(hookId_);
  // Cancel what is in flight: listeners learn that their request ended.
  auto transfers = std::move(impl_->transfers);
  impl_->transfers.clear();
  for (auto& t : transfers) {
    curl_multi_remove_handle(impl_->multi, t->easy);
    t->op->client_ = nullptr;
    t->op->response().error = HttpError::Cancelled;
    t->op->response().errorText = "the HTTP client was shut down";
  }
  for (auto& t : transfers) t->op->Complete();
  curl_multi_cleanup(impl_->multi);
  if (gCurrent == this) gCurrent = nullptr;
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
  auto fail = [&](HttpError error, std::string text) {
    op->response().error = error;
    op->response().errorText = std::move(text);
    op->Complete();
    return op;
  };
  static const char* methods[] = {"GET", "POST", "PUT", "DELETE", "HEAD"};
  if (std::find_if(std::begin(methods), std::end(methods), [&](const char* m) { return request.method == m; }) ==
      std::end(methods))
    return fail(HttpError::BadRequest, "unknown HTTP method " + request.method);
  if (!request.url.starts_with("http://") && !request.url.starts_with("https://"))
    return fail(HttpError::BadRequest, "only http and https addresses are fetched");

  auto t = std::make_unique<HttpTransfer>();
  t->op = op;
  t->request = std::move(request);
  CURL* e = t->easy = curl_easy_init();
  if (!e) return fail(HttpError::Other, "cannot create a transfer");
  const HttpRequest& r = t->request;
  curl_easy_setopt(e, CURLOPT_URL, r.url.c_str());
  curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, r.followRedirects ? 1L : 0L);
  curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!caFile_.empty()) curl_easy_setopt(e, CURLOPT_CAINFO, caFile_.c_str());
  if (r.timeoutSeconds > 0) curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(r.timeoutSeconds * 1000));
  if (r.connectTimeoutSeconds > 0)
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(r.connectTimeoutSeconds * 1000));
  curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorBuffer);
  curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &OnBody);
  curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
  curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &OnHeader);
  curl_easy_setopt(e, CURLOPT_HEADERDATA, t.get());
  if (r.method == "POST" || r.method == "PUT") {
    if (r.method == "PUT") curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, "PUT");
    curl_easy_setopt(e, CURLOPT_POST, 1L);
    curl_easy_setopt(e, CURLOPT_POSTFIELDS, r.body.data());
    curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.body.size()));
  } else if (r.method == "HEAD") {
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

  if (curl_multi_add_handle(impl_->multi, e) != CURLM_OK) return fail(HttpError::Other, "cannot start the transfer");
  op->client_ = this;
  impl_->transfers.push_back(std::move(t));
  return op;
}

std::size_t HttpClient::inFlight() const { return impl_->transfers.size(); }

void HttpClient::CancelOperation(HttpOperation& op) {
  auto& list = impl_->transfers;
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& t) { return t->op.get() == &op; });
  if (it == list.end()) return;
  std::unique_ptr<HttpTransfer> t = std::move(*it);
  list.erase(it);
  curl_multi_remove_handle(impl_->multi, t->easy);
  op.client_ = nullptr;
  op.response_.error = HttpError::Cancelled;
  op.response_.errorText = "the request was cancelled";
  op.response_.body.clear();
  HttpOperationPtr keep = t->op;
  t.reset();
  keep->Complete();
}

void HttpOperation::Cancel() {
  if (isDone() || !client_) return;
  client_->CancelOperation(*this);
}

void HttpClient::Pump(int waitMilliseconds) {
  if (impl_->transfers.empty()) return;
  int running = 0;
  curl_multi_perform(impl_->multi, &running);
  if (waitMilliseconds > 0 && running > 0) {
    curl_multi_poll(impl_->multi, nullptr, 0, waitMilliseconds, nullptr);
    curl_multi_perform(impl_->multi, &running);
  }

  // Progress of the transfers still running.
  for (auto& t : impl_->transfers) {
    curl_off_t now = 0, total = -1;
    curl_easy_getinfo(t->easy, CURLINFO_SIZE_DOWNLOAD_T, &now);
    curl_easy_getinfo(t->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
    t->op->bytesReceived_ = static_cast<std::uint64_t>(std::max<curl_off_t>(now, 0));
    t->op->bytesTotal_ = total > 0 ? static_cast<std::uint64_t>(total) : 0;
    if (t->op->bytesTotal_ > 0)
      t->op->SetProgress(static_cast<float>(static_cast<double>(t->op->bytesReceived_) / static_cast<double>(t->op->bytesTotal_)));
  }

  // Finish the completed ones first and raise their completions afterwards, so that a listener
  // that sends or cancels a request does not disturb the walk.
  std::vector<HttpOperationPtr> finished;
  int left = 0;
  while (CURLMsg* msg = curl_multi_info_read(impl_->multi, &left)) {
    if (msg->msg != CURLMSG_DONE) continue;
    auto& list = impl_->transfers;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& t) { return t->easy == msg->easy_handle; });
    if (it == list.end()) continue;
    std::unique_ptr<HttpTransfer> t = std::move(*it);
    list.erase(it);
    const CURLcode code = msg->data.result;
    curl_multi_remove_handle(impl_->multi, t->easy);
    HttpOperation& op = *t->op;
    HttpResponse& r = op.response_;
    curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &r.status);
    op.bytesReceived_ = t->received.size();
    op.bytesTotal_ = t->received.size();
    if (t->tooLarge) {
      r.error = HttpError::TooLarge;
      r.errorText = "the response is larger than " + std::to_string(t->request.maxResponseBytes) + " bytes";
    } else if (code != CURLE_OK) {
      r.error = ErrorOf(code);
      r.errorText = t->errorBuffer[0] ? std::string(t->errorBuffer) : std::string(curl_easy_strerror(code));
    } else if (r.status >= 400) {
      r.error = HttpError::Status;
      std::string phrase = r.reason.empty() ? std::string(HttpReasonPhrase(r.status)) : r.reason;
      r.errorText = "HTTP " + std::to_string(r.status) + (phrase.empty() ? "" : " " + phrase);
      r.errorBody = std::move(t->received);
    } else {
      r.body = std::move(t->received);
    }
    op.client_ = nullptr;
    finished.push_back(t->op);
  }
  for (auto& op : finished) op->Complete();
}

}  // namespace engine
