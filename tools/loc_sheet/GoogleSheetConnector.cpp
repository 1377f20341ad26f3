/*
 * Builds URL-encoded forms, posts them with libcurl and turns the text of the answer into events
 * and a status. A static query method goes through Send and BuildForm to the Request routine,
 * which leaves the transfer to Post on a worker thread and polls it once a frame; ProcessReply
 * then reads the marker at the start of the reply and calls the listeners. All queries share the
 * object behind Instance, whose WebServiceUrl and SpreadSheetId must be set first.
 */
#include "GoogleSheetConnector.h"

#include <curl/curl.h>

#include <future>
#include <memory>
#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/EnumNames.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "base/DebugUtils.h"

template <>
struct engine::EnumTraits<OmrikVault::GoogleSheetConnector::eQueryType> {
  using Q = OmrikVault::GoogleSheetConnector::eQueryType;
  static constexpr engine::EnumEntry<Q> kEntries[] = {
      ENGINE_ENUM_ENTRY(Q, createObject), ENGINE_ENUM_ENTRY(Q, createTable),   ENGINE_ENUM_ENTRY(Q, getObjects),
      ENGINE_ENUM_ENTRY(Q, getTable),     ENGINE_ENUM_ENTRY(Q, getAllTables),  ENGINE_ENUM_ENTRY(Q, updateObjects),
      ENGINE_ENUM_ENTRY(Q, deleteObjects),
  };
};

namespace OmrikVault {
namespace {

using Form = GoogleSheetConnector::Form;
using Q = GoogleSheetConnector::eQueryType;

struct HttpReply {
  bool networkFailure = false;
  std::string text;  // the body, or the failure's text
};

// libcurl may call this many times for one body, so the text grows by appending. A return value
// smaller than the block makes it abort the transfer.
std::size_t Collect(char* data, std::size_t size, std::size_t count, void* out) {
  static_cast<std::string*>(out)->append(data, size * count);
  return size * count;
}

// Joins the pairs in form order with names and values both escaped, so an & inside a value cannot
// end the field: type = a&b and num = 2 give type=a%26b&num=2.
std::string UrlEncode(CURL* curl, const Form& form) {
  std::string body;
  for (const auto& [name, value] : form) {
    char* n = curl_easy_escape(curl, name.c_str(), static_cast<int>(name.size()));
    char* v = curl_easy_escape(curl, value.c_str(), static_cast<int>(value.size()));
    if (!body.empty()) body += '&';
    body += std::string(n ? n : "") + "=" + (v ? v : "");
    curl_free(n);
    curl_free(v);
  }
  return body;
}

// One POST on a worker thread. The failure text is libcurl's generic one, which names no host.
HttpReply Post(std::string url, Form form) {
  HttpReply reply;
  CURL* curl = curl_easy_init();
  if (!curl) return {true, "could not start a request"};
  // CURLOPT_POSTFIELDS keeps only the pointer, so body must live until curl_easy_perform has
  // returned.
  const std::string body = UrlEncode(curl, form);
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.c_str());
  curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);  // the web application answers through a redirect
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  // The first address may be http or https, but a redirect is followed only to https.
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "https");
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Collect);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &reply.text);
  const CURLcode code = curl_easy_perform(curl);
  // Replaces the whole reply, dropping any part of a body already collected. An HTTP error status
  // is no failure here: its page comes back as ordinary text for ProcessReply to judge.
  if (code != CURLE_OK) reply = {true, curl_easy_strerror(code)};
  curl_easy_cleanup(curl);
  return reply;
}

void Add(Form& form, std::string name, std::string value) {
  for (const auto& [existing, v] : form)
    if (existing == name) throw std::invalid_argument("the form already holds a field named " + name);
  form.emplace_back(std::move(name), std::move(value));
}

}  // namespace

// Also makes a new connector after OnDestroy has cleared the pointer; that one starts with an
// empty WebServiceUrl and SpreadSheetId.
GoogleSheetConnector& GoogleSheetConnector::Instance() {
  if (!mInstance) mInstance = engine::GameObject::Create("GoogleSheetConnector")->AddComponent<GoogleSheetConnector>();
  return *mInstance;
}

void GoogleSheetConnector::OnDestroy() {
  if (mInstance == this) mInstance = nullptr;
}

// Every name goes through Add, so a caller's field called action or ssid throws as a repeat.
Form GoogleSheetConnector::BuildForm(eQueryType query, const Form& fields) {
  Form form;
  Add(form, "action", std::string(engine::EnumName(query)));
  Add(form, "ssid", Instance().SpreadSheetId);
  for (const auto& [name, value] : fields) Add(form, name, value);
  return form;
}

// BuildForm runs before Request is entered, so a rejected form starts no routine and leaves
// mPending as it was.
void GoogleSheetConnector::Send(eQueryType query, const Form& fields) {
  GoogleSheetConnector& self = Instance();
  self.StartRoutine(self.Request(query, BuildForm(query, fields)));
}

void GoogleSheetConnector::CreateObject(const Form& fields, std::string_view objTypeName) {
  DebugUtils::LogMessage(MessageFilter::Tools, "GoogleSheetConnector.CreateObject()");
  Form all = fields;
  all.emplace_back("isJson", "false");
  all.emplace_back("type", std::string(objTypeName));
  Send(Q::createObject, all);
}

// Sends the object as one JSON text in jsonData. The unnamed bool is not read; isJson goes out as
// true whatever is passed.
void GoogleSheetConnector::CreateObject(std::string_view jsonObject, std::string_view objTypeName, bool) {
  DebugUtils::LogMessage(MessageFilter::Tools, "GoogleSheetConnector.CreateObject()");
  Send(Q::createObject, {{"isJson", "true"}, {"type", std::string(objTypeName)}, {"jsonData", std::string(jsonObject)}});
}

// Numbers the columns from 0 and gives their count in num: headers Key and Note become num=2,
// field0=Key, field1=Note.
void GoogleSheetConnector::CreateTable(const std::vector<std::string>& headers, std::string_view tableTypeName) {
  DebugUtils::LogMessage(MessageFilter::Tools, "GoogleSheetConnector.CreateTable( {0} )", tableTypeName);
  Form fields{{"type", std::string(tableTypeName)}, {"num", std::to_string(headers.size())}};
  for (std::size_t i = 0; i < headers.size(); ++i) fields.emplace_back("field" + std::to_string(i), headers[i]);
  Send(Q::createTable, fields);
}

// The field to match is sent as a pair: search holds its name, and a field of that very name holds
// the value. Looking for Ann in name sends name=Ann and search=name. A search field called type or
// search throws, as those names are taken.
void GoogleSheetConnector::GetObjectsByField(std::string_view objTypeName, std::string_view searchFieldName,
                                             std::string_view searchValue) {
  DebugUtils::LogMessage(MessageFilter::Tools, "GoogleSheetConnector.GetObjectsByField( {0}, {1} )", searchFieldName,
                         searchValue);
  Send(Q::getObjects, {{"type", std::string(objTypeName)},
                       {std::string(searchFieldName), std::string(searchValue)},
                       {"search", std::string(searchFieldName)}});
}

void GoogleSheetConnector::GetTable(std::string_view tableTypeName) {
  DebugUtils::LogMessage(MessageFilter::Tools, "GoogleSheetConnector.GetTable( {0} )", tableTypeName);
  Send(Q::getTable, {{"type", std::string(tableTypeName)}});
}

void GoogleSheetConnector::GetAllTables() {
  DebugUtils::LogMessage(MessageFilter::Tools,
                         "GoogleSheetConnector.GetAllTables() - Retrieving all data tables from the Cloud.");
  Send(Q::getAllTables, {});
}

// The fields to match and to change are both form names, so they must differ: matching on name
// while updating name throws in Add.
void GoogleSheetConnector::UpdateObjects(std::string_view objTypeName, std::string_view searchFieldName,
                                         std::string_view searchValue, std::string_view fieldNameToUpdate,
                                         std::string_view updateValue) {
  DebugUtils::LogMessage(MessageFilter::Tools, "GoogleSheetConnector.UpdateObjects()");
  Send(Q::updateObjects, {{"type", std::string(objTypeName)},
                          {std::string(searchFieldName), std::string(searchValue)},
                          {"search", std::string(searchFieldName)},
                          {std::string(fieldNameToUpdate), std::string(updateValue)}});
}

void GoogleSheetConnector::DeleteObjects(std::string_view objTypeName, std::string_view searchFieldName,
                                         std::string_view searchValue) {
  DebugUtils::LogMessage(MessageFilter::Tools, "GoogleSheetConnector.DeleteObjects( {0}, {1} )", searchFieldName,
                         searchValue);
  Send(Q::deleteObjects, {{"type", std::string(objTypeName)},
                          {std::string(searchFieldName), std::string(searchValue)},
                          {"search", std::string(searchFieldName)}});
}

// Takes the form by value because the coroutine runs on after the call that started it, when a
// reference could dangle.
engine::Routine GoogleSheetConnector::Request(eQueryType query, Form form) {
  ++mPending;
  // The endpoint is a setting and stays out of the status and the log.
  SetStatus("Establishing Connection at URL (the configured web service)");
  // std::launch::async is needed: a deferred call would never report ready and the loop below
  // would not end. The URL is copied into the call, so a later change of WebServiceUrl does not
  // reach a running request.
  auto reply = std::make_shared<std::future<HttpReply>>(std::async(std::launch::async, Post, WebServiceUrl, std::move(form)));
  elapsedTime = 0;
  while (reply->wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
    co_await engine::NextFrame();
    if (engine::Engine* e = engine::Engine::Current()) elapsedTime += e->time().deltaTime;
  }
  HttpReply done = reply->get();
  // Counted down before ProcessReply, so a listener that asks PendingRequests no longer sees this
  // request.
  --mPending;
  if (done.networkFailure)
    ProcessReply(query, std::string(MSG_CONN_ERR) + " Connection error after " + std::to_string(elapsedTime) +
                            " seconds: " + done.text);
  else
    ProcessReply(query, std::move(done.text));
}

// Raw listeners get the full reply first. A data reply then goes to the processed listeners, with
// the query replaced by the kind its marker names; other replies are matched against the known
// codes.
void GoogleSheetConnector::ProcessReply(eQueryType query, std::string reply) {
  rawResponseCallback.Invoke(reply);
  std::string code = reply;
  bool data = false;
  auto startsWith = [&](std::string_view marker) { return std::string_view(reply).substr(0, marker.size()) == marker; };
  if (startsWith(MSG_TBLS_DATA) || startsWith(MSG_TBL_DATA) || startsWith(MSG_OBJ_DATA)) {
    const std::string_view marker = startsWith(MSG_TBLS_DATA) ? MSG_TBLS_DATA
                                    : startsWith(MSG_TBL_DATA) ? MSG_TBL_DATA
                                                               : MSG_OBJ_DATA;
    // Skips the marker and one separator. The min covers a reply that is the bare marker, where
    // substr would throw for a start past the end.
    std::string_view rest = std::string_view(reply).substr(std::min(reply.size(), marker.size() + 1));
    std::vector<std::string> names;
    std::vector<std::string> tables;
    if (marker == MSG_TBLS_DATA) {
      query = Q::getAllTables;
      std::size_t at = 0;
      // Cuts at each TYPE_. With A holding 1,2 and B holding 3, the piece before the first TYPE_
      // is empty and skipped, then come A with 1,2 and B with 3. The end marker contains TYPE but
      // not TYPE_, so it causes no cut.
      while (at <= rest.size()) {
        std::size_t next = rest.find(TYPE_STRT, at);
        std::string_view piece = rest.substr(at, next == std::string_view::npos ? std::string_view::npos : next - at);
        if (!piece.empty()) {
          const std::size_t end = piece.find(TYPE_END);
          names.emplace_back(piece.substr(0, end));
          // Without an end marker the whole piece is the name and the data is empty, which keeps
          // names and tables the same length.
          tables.emplace_back(end == std::string_view::npos ? std::string_view() : piece.substr(end + TYPE_END.size()));
        }
        if (next == std::string_view::npos) break;
        at = next + TYPE_STRT.size();
      }
    } else {
      query = marker == MSG_TBL_DATA ? Q::getTable : Q::getObjects;
      const std::size_t end = rest.find(TYPE_END);
      names.emplace_back(rest.substr(0, end));
      tables.emplace_back(end == std::string_view::npos ? std::string_view() : rest.substr(end + TYPE_END.size()));
    }
    processedResponseCallback.Invoke(query, names, tables);
    code = std::string(marker);
    data = true;
  }

  std::string status;
  if (code == MSG_OBJ_CREATED_OK) status = "Object saved correctly.";
  else if (code == MSG_TBL_CREATED_OK) status = "Worksheet table created correctly.";
  else if (code == MSG_OBJ_DATA) status = "Object data received correctly.";
  else if (code == MSG_TBL_DATA) status = "Table data received correctly.";
  else if (code == MSG_TBLS_DATA) status = "All DB data received correctly.";
  else if (code == MSG_OBJ_UPDT) status = "Object updated correctly.";
  else if (code == MSG_OBJ_DEL) status = "Object deleted from DB.";
  else if (code == MSG_MISS_PARAM) status = "Parsing Error: Missing parameters.";
  else if (code == MSG_TIME_OUT) status = "Operation timed out, connection aborted. Check your internet connection and try again.";
  else if (code.starts_with(MSG_CONN_ERR)) {
    // Drops the marker and one space, so "CONN_ERROR Connection error after 3 seconds" becomes
    // "Connection error after 3 seconds"; a bare CONN_ERROR gives an empty status.
    status = code.size() > MSG_CONN_ERR.size() + 1 ? code.substr(MSG_CONN_ERR.size() + 1) : std::string();
    code = std::string(MSG_CONN_ERR);
  } else {
    status = "Undefined server response: \n" + reply;
  }
  SetStatus(std::move(status));
  // A reply without data reaches the raw listeners again, now as its code; an unknown reply is
  // repeated unchanged.
  if (!data) rawResponseCallback.Invoke(code);
}

void GoogleSheetConnector::SetStatus(std::string status) {
  mCurrentStatus = std::move(status);
  if (mDebugMode) engine::Log::Info(mCurrentStatus);
}

}  // namespace OmrikVault
