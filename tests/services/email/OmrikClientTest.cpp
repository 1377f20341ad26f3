/*
 * Drives EmailManager and OmrikClient against a local HTTPS server and checks what reaches the
 * server, which events come back and what is logged. The server's handler records requests and
 * answers with the status and reply that a test has set beforehand. Answers arrive while the
 * engine is stepped, so the tests step it until a listener has stored a result in failures,
 * successes or registrations. Set-up has a fixed order: certificates, then the server, then the
 * service address, which needs the server's port. The address pattern has a table test of its own
 * that uses none of this.
 */
#include "services/email/OmrikClient.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <mutex>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/Settings.h"
#include "services/email/EmailManager.h"
#include "services/network/InternetMonitor.h"
#include "support/LoopbackServer.h"
#include "support/TestCertificates.h"

using namespace OmrikVault;

namespace {

constexpr const char* kKey = "Zk3Qp9Lw2Xr7Tn5Vb1Hc8Md4Fs6Gy0Ja2Ue9Oi3P";
constexpr const char* kAddress = "parent.one@example.org";

// Holds copies of the request's strings, because the request reference that httplib passes to a
// handler lasts only for that call.
struct Captured {
  std::string path, body, contentType, apiKey;
};

// The mutex and captured are declared after server and so are destroyed before it. TearDown
// therefore stops the server while they still exist.
class EmailClientTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run side by side apart. Tests within one process
    // reuse the name, which works because TearDown removes the folder each time.
    folder = std::filesystem::temp_directory_path() / ("zorbel-email-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    trusted = testsupport::MakeTestCertificates(folder.string(), "trusted");
    // Settings are static and shared by the whole process, so they are emptied before this fixture
    // fills in its own values.
    engine::Settings::Clear();
    // The client is given the authority certificate from the same set as the server's certificate.
    // The impostor test depends on this being the one authority configured.
    engine::Settings::Set("net.ca_file", trusted.caCert);
    engine::Settings::Set("parent_email.api_key", kKey);
    // Goes together with parent_email.url_dev below. That is the one service address set here, so
    // requests reach the local server only if the client picks it.
    engine::Application::SetDevelopmentBuild(true);
    http = std::make_unique<engine::HttpClient>(engine);
    server = std::make_unique<testsupport::LoopbackServer<httplib::SSLServer>>(trusted.serverCert.c_str(),
                                                                              trusted.serverKey.c_str());
    Serve(*server);
    // The port is known only once the server has started, so the address setting can't be written
    // earlier.
    const int port = server->Start();
    engine::Settings::Set("parent_email.url_dev",
                          "https://127.0.0.1:" + std::to_string(port) + "/dev/parent-email-service/");
    // The lambda reads the member at the time of the call, so a test can change or clear address
    // after set-up. It holds this, which is why TearDown takes it out again.
    EmailManager::SetParentAddressSource([this] { return address; });

    auto& scene = engine.CreateScene("s");
    // The three components are created inside one build and the step after it lets them start, so
    // none of them starts while another is still missing.
    engine.BeginBuild();
    monitor = scene.CreateObject("InternetMonitor")->AddComponent<InternetMonitor>();
    // The monitor is disabled and its status written by hand, so that the test and not the
    // machine's network decides whether there is internet.
    monitor->SetEnabled(false);
    monitor->InternetStatus = eInternetStatus::INTERNET_UP;
    client = scene.CreateObject("OmrikClient")->AddComponent<OmrikClient>();
    manager = scene.CreateObject("EmailManager")->AddComponent<EmailManager>();
    engine.EndBuild();
    engine.Step();
    client->WebMethodSendEmailFailed().Add([this](const WebMethod&, const EventArgsWebError& e) { failures.push_back(e); });
    client->WebMethodSendEmailSucceeded().Add(
        [this](const WebMethod&, const EventArgsForSendEmail& e) { successes.push_back(e.Response.message); });
    // One listener receives good and bad registration answers alike. WebError::NotSet is the value
    // that stands for success.
    manager->RegistrationAnswered.Add([this](WebError e) { registrations.push_back(e); });
  }
  // The server goes first, since its handler uses members of this fixture. The address source and
  // the settings are static and would outlive the fixture, the former with a dangling this.
  void TearDown() override {
    server->Stop();
    EmailManager::SetParentAddressSource({});
    engine::Settings::Clear();
    std::filesystem::remove_all(folder);
  }

  // A template so that a second server can get the same handlers. Both servers record into the
  // same captured list, so an empty list proves that neither got a request.
  template <class S>
  void Serve(S& s) {
    for (const char* method : {"subscribe", "send"}) {
      s.server.Post(std::string("/dev/parent-email-service/OmrikVault/") + method,
                    [this](const httplib::Request& req, httplib::Response& res) {
                      // The handler runs on a server thread while the test reads captured on its
                      // own, hence the lock. The status and reply are read when a request arrives,
                      // so a test sets them before it sends.
                      std::lock_guard lock(mutex);
                      captured.push_back({req.path, req.body, req.get_header_value("Content-Type"),
                                          req.get_header_value("x-api-key")});
                      res.status = status;
                      res.set_content(reply, "application/json");
                    });
    }
  }

  // Counts good and bad send events together, so a wait ends whichever way a request turns out.
  // Registrations are kept apart and don't count.
  std::size_t Answers() const { return failures.size() + successes.size(); }
  // The count is taken before sending, so an answer raised inside the send call itself still ends
  // the wait. False means either that the manager refused to send or that no answer came in time.
  bool SendAndWait() {
    const std::size_t before = Answers();
    if (!manager->SendStoryCompleteEmail()) return false;
    return testsupport::StepUntil(engine, [&] { return Answers() > before; });
  }

  std::filesystem::path folder;
  testsupport::TestCertificateFiles trusted;
  engine::Engine engine;
  std::unique_ptr<engine::HttpClient> http;
  std::unique_ptr<testsupport::LoopbackServer<httplib::SSLServer>> server;
  std::mutex mutex;
  std::vector<Captured> captured;
  std::string reply = R"({"ErrorId":0,"message":"queued"})";
  int status = 200;
  std::string address = kAddress;
  InternetMonitor* monitor = nullptr;
  OmrikClient* client = nullptr;
  EmailManager* manager = nullptr;
  std::vector<EventArgsWebError> failures;
  std::vector<std::string> successes;
  std::vector<WebError> registrations;
};

// Waiting for the registration before sending fixes the order: captured[0] is the subscribe
// request and captured[1] the send request. The bodies are compared as whole strings, so field
// order and spacing count as well.
TEST_F(EmailClientTest, SubscribeAndSendPostTheirBodiesAndBothHeadersToTheStageAddress) {
  ASSERT_TRUE(manager->RegisterEmail());
  ASSERT_TRUE(testsupport::StepUntil(engine, [&] { return !registrations.empty(); }));
  ASSERT_TRUE(SendAndWait());
  std::lock_guard lock(mutex);
  ASSERT_EQ(captured.size(), 2u);
  EXPECT_EQ(captured[0].path, "/dev/parent-email-service/OmrikVault/subscribe");
  EXPECT_EQ(captured[0].body, R"({"email":"parent.one@example.org","template":"WelcomeEmail.html"})");
  EXPECT_EQ(captured[1].path, "/dev/parent-email-service/OmrikVault/send");
  EXPECT_EQ(captured[1].body, R"({"email":"parent.one@example.org","template":"StoryEmail.html"})");
  for (const Captured& c : captured) {
    EXPECT_EQ(c.contentType, "application/json");
    EXPECT_EQ(c.apiKey, kKey);
  }
  EXPECT_EQ(registrations, std::vector<WebError>{WebError::NotSet});
  EXPECT_EQ(successes, std::vector<std::string>{"queued"});
}

// An HTTP error status wins over the body: 503 fails even with ErrorId 0. With status 200 a
// missing or zero ErrorId is a success, and a known id such as 21 maps to its enum value. An
// undefined id such as 7 becomes Unknown but keeps the service's message. A body that can't be
// read, or whose ErrorId is not a number, gives Deserialisation with a fixed message.
TEST_F(EmailClientTest, RepliesGiveTheirEvents) {
  struct Case {
    int status;
    std::string reply;
    bool succeeded;
    WebError error;
    std::string message;
    std::string logged;  // an error line the case must write, when not empty
  } cases[] = {
      {200, R"({"ErrorId":0,"message":"queued"})", true, WebError::NotSet, "queued", ""},
      {200, R"({"message":"only a message"})", true, WebError::NotSet, "only a message", ""},
      {200, R"({"ErrorId":21,"ErrorMessage":"The address is not valid"})", false, WebError::EmailAdressIsInvalid,
       "The address is not valid", ""},
      {200, R"({"ErrorId":7,"ErrorMessage":"Something new"})", false, WebError::Unknown, "Something new",
       "EventArgsWebError - error id 7 is not defined, need to add to the WebError enum."},
      {200, "", false, WebError::Deserialisation, "Failed to deserialise response from send",
       "WebMethod.Response send - Failed to deserialise response.  Exception"},
      {200, "<html>not json</html>", false, WebError::Deserialisation, "Failed to deserialise response from send", ""},
      {200, R"({"ErrorId":"twenty"})", false, WebError::Deserialisation, "Failed to deserialise response from send", ""},
      {503, R"({"ErrorId":0})", false, WebError::Http, "HTTP 503 Service Unavailable", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reply);
    status = c.status;
    reply = c.reply;
    // Both lists are emptied so that the answer count starts at zero and index 0 is the event of
    // this case.
    failures.clear();
    successes.clear();
    // A new capture for each case keeps an error line of an earlier case from satisfying this one.
    engine::LogCapture log;
    ASSERT_TRUE(SendAndWait());
    ASSERT_EQ(Answers(), 1u) << "one event per request";
    if (c.succeeded) {
      EXPECT_EQ(successes[0], c.message);
    } else {
      EXPECT_EQ(failures[0].ErrorId, c.error);
      EXPECT_EQ(failures[0].ErrorMessage, c.message);
    }
    if (!c.logged.empty()) {
      EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.logged));
    }
  }
}

// An answer that is not JSON must still be reported, or a caller waiting for the registration
// would never hear back.
TEST_F(EmailClientTest, ARegistrationIsReportedByWhatTheServiceAnswered) {
  struct Case {
    std::string reply;
    WebError answer;
  } cases[] = {{R"({"ErrorId":0})", WebError::NotSet},
               {R"({"ErrorId":20,"ErrorMessage":"exists"})", WebError::UserAlreadyExists},
               {"not json", WebError::Deserialisation}};
  for (const Case& c : cases) {
    reply = c.reply;
    // Without this the wait below would end at once on the answer of the previous case.
    registrations.clear();
    ASSERT_TRUE(manager->RegisterEmail());
    ASSERT_TRUE(testsupport::StepUntil(engine, [&] { return !registrations.empty(); }));
    EXPECT_EQ(registrations, std::vector<WebError>{c.answer}) << c.reply;
  }
}

// Covers three paths that could leak text into the log: a refusal whose message quotes the
// address, a reply that doesn't parse, and an error status with a page as its body.
TEST_F(EmailClientTest, NoLineCarriesTheKeyTheAddressOrTheReply) {
  reply = R"({"ErrorId":21,"ErrorMessage":"parent.one@example.org is not accepted","message":"parent.one@example.org"})";
  engine::LogCapture log;
  ASSERT_TRUE(manager->RegisterEmail());
  ASSERT_TRUE(testsupport::StepUntil(engine, [&] { return !registrations.empty(); }));
  reply = "parent.one@example.org <- not json";
  ASSERT_TRUE(SendAndWait());
  status = 500;
  reply = "error page for parent.one@example.org";
  ASSERT_TRUE(SendAndWait());
  // With no records the loop below would pass without having checked anything.
  ASSERT_FALSE(log.Records().empty());
  for (const engine::LogRecord& r : log.Records()) {
    EXPECT_EQ(r.text.find(kKey), std::string::npos) << r.text;
    // Only the first part of the address is searched for, so a shortened or partly masked address
    // is caught too.
    EXPECT_EQ(r.text.find("parent.one"), std::string::npos) << r.text;
    EXPECT_EQ(r.text.find("not accepted"), std::string::npos) << r.text;
  }
  EXPECT_TRUE(log.Contains("WebMethod.Response send - 500") || log.Contains("www.error send - status 500"));
}

TEST_F(EmailClientTest, CharactersOutsideAsciiAreSentAsEscapesNotQuestionMarks) {
  address = "p\xC3\xA4ivi.\xF0\x9F\x98\x80@example.org";  // a-umlaut, and a character above U+FFFF
  ASSERT_TRUE(SendAndWait());
  std::lock_guard lock(mutex);
  ASSERT_EQ(captured.size(), 1u);
  EXPECT_EQ(captured[0].body, R"({"email":"p\u00e4ivi.\ud83d\ude00@example.org","template":"StoryEmail.html"})");
  EXPECT_EQ(captured[0].body.find('?'), std::string::npos);
}

// Without a key the send call still returns true and the failure arrives as an Http error event.
// Two sends give two events but a single log line.
TEST_F(EmailClientTest, WithoutAKeyNothingIsSentAndThatIsLoggedOnce) {
  engine::Settings::Set("parent_email.api_key", "");
  engine::LogCapture log;
  ASSERT_TRUE(SendAndWait());
  ASSERT_TRUE(SendAndWait());
  std::lock_guard lock(mutex);
  EXPECT_TRUE(captured.empty());
  ASSERT_EQ(failures.size(), 2u);
  EXPECT_EQ(failures[0].ErrorId, WebError::Http);
  EXPECT_EQ(log.Count("no usable API key"), 1) << "once per run";
}

TEST_F(EmailClientTest, NoInternetOrNoAddressSendsNothing) {
  monitor->InternetStatus = eInternetStatus::INTERNET_DOWN;
  EXPECT_FALSE(manager->RegisterEmail());
  EXPECT_FALSE(manager->SendStoryCompleteEmail());
  // The internet is put back first, so that the refusal below can come only from the missing
  // address.
  monitor->InternetStatus = eInternetStatus::INTERNET_UP;
  address.clear();
  engine::LogCapture log;
  EXPECT_FALSE(manager->SendStoryCompleteEmail());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                           " Email Address is Null or empty please set email address in Parents Corner "));
  // Gives a request that was queued by mistake the chance to go out before the list is checked.
  engine.Step();
  std::lock_guard lock(mutex);
  EXPECT_TRUE(captured.empty());
}

// The other certificate set comes from an authority that net.ca_file doesn't name, so the TLS
// handshake has to fail before any HTTP data is sent. The client reports that as an Http error.
TEST_F(EmailClientTest, AServerWithACertificateOfAnotherAuthorityGetsNoRequestBody) {
  const auto other = testsupport::MakeTestCertificates(folder.string(), "other", "Some Other CA");
  testsupport::LoopbackServer<httplib::SSLServer> impostor(other.serverCert.c_str(), other.serverKey.c_str());
  Serve(impostor);
  const int port = impostor.Start();
  engine::Settings::Set("parent_email.url_dev", "https://127.0.0.1:" + std::to_string(port) + "/dev/parent-email-service/");
  ASSERT_TRUE(SendAndWait());
  // Stopped before captured is read, and before the local server object and its handlers go away.
  impostor.Stop();
  std::lock_guard lock(mutex);
  EXPECT_TRUE(captured.empty()) << "the body and the key never reached the impostor";
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_EQ(failures[0].ErrorId, WebError::Http);
}

TEST(EmailAddressTest, ThePatternAcceptsAndRefusesAsItShould) {
  struct Case {
    const char* address;
    bool valid;
  } cases[] = {
      {"parent@example.org", true},
      {"Parent.Name@Mail.Example.CO.UK", true},
      {"a!#$%&'*+/=?^_`{|}~-b@x-y.example", true},
      {"1@2.3", true},
      {"parent@localhost", false},
      {"two..dots@example.org", false},
      {".lead@example.org", false},
      {"trail.@example.org", false},
      {"parent@-bad.example.org", false},
      {"parent@bad-.example.org", false},
      {"parent@example..org", false},
      {"parent@example.org.", false},
      {"two@at@example.org", false},
      {"@example.org", false},
      {"parent@", false},
      {"", false},
      {"sp ace@example.org", false},
      {"p\xC3\xA4ivi@example.org", false},
      {"parent@exa_mple.org", false},
  };
  // EXPECT lets the remaining rows run after a failure, and the streamed address tells which row
  // it was.
  for (const Case& c : cases) EXPECT_EQ(EmailManager::IsValidEmail(c.address), c.valid) << c.address;
  // Linear whatever the text: a long run that a backtracking pattern would choke on.
  EXPECT_FALSE(EmailManager::IsValidEmail(std::string(100000, 'a') + "@" + std::string(100000, 'a') + "-"));
}

}  // namespace
