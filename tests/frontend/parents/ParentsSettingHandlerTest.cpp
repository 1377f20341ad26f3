/*
 * Sends addresses through the settings handler, with the e-mail manager and its client in the same
 * scene, and checks the registration state that comes back. The service settings and the data path
 * are set before any component is created. The network status is set by hand, first up and then
 * down, so that a refused request and one not sent can be told apart.
 */
#include "frontend/parents/ParentsSettingHandler.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/core/Application.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/io/Settings.h"
#include "services/email/EmailManager.h"
#include "services/email/OmrikClient.h"
#include "services/network/InternetMonitor.h"
#include "support/LoopbackServer.h"

using namespace OmrikVault;

namespace {

// The parents' corner reports a registration by what the service said: a valid address the
// service refuses is not shown as registered. (The service here is plain HTTP on loopback, which
// the client refuses to use: it never sends the key in the clear.)
TEST(ParentsSettingHandlerTest, ARegistrationIsReportedByTheAnswerNotByTheAddressAlone) {
  const std::filesystem::path root =
      std::filesystem::temp_directory_path() / ("zorbel-parents-email-" + std::to_string(::getpid()));
  std::filesystem::remove_all(root);
  std::filesystem::create_directories(root);
  engine::Application::SetPersistentDataPath(root.string());
  engine::Settings::Clear();
  engine::Settings::Set("parent_email.api_key", "Zk9Np6Wv0Vn1Cr7Kb9Ep1Js1Kq2Xv3Iz2Vk6Xd0X");
  engine::Settings::Set("parent_email.url_dev", "http://127.0.0.1:9/dev/parent-email-service/");
  engine::Settings::Set("parent_email.url_prod", "http://127.0.0.1:9/prod/parent-email-service/");
  engine::Engine engine;
  engine::HttpClient http{engine};
  auto& scene = engine.CreateScene("09_ParentsCorner");
  engine.BeginBuild();
  auto* monitor = scene.CreateObject("InternetMonitor")->AddComponent<InternetMonitor>();
  // Disabled so that the monitor's own updates do not replace the status set by hand on the next
  // line.
  monitor->SetEnabled(false);
  monitor->InternetStatus = eInternetStatus::INTERNET_UP;
  scene.CreateObject("OmrikClient")->AddComponent<OmrikClient>();
  scene.CreateObject("EmailManager")->AddComponent<EmailManager>();
  auto* parents = scene.CreateObject("ParentsSettingHandler")->AddComponent<ParentsSettingHandler>();
  engine.EndBuild();
  engine.Step();

  using R = ParentsSettingHandler::EmailRegistration;
  // An invalid address is answered at once and leaves the stored one empty.
  EXPECT_EQ(parents->SubmitEmailAddress("not an address"), R::Invalid);
  EXPECT_TRUE(parents->Settings.EmailAddress.empty());
  parents->SubmitEmailAddress("parent@example.org");
  // The outcome is read from Registration() after a frame, not from the call's return value.
  engine.Step();
  // The address is stored even though its registration failed.
  EXPECT_EQ(parents->Settings.EmailAddress, "parent@example.org");
  EXPECT_EQ(parents->Registration(), R::Failed);
  EXPECT_EQ(ParentsSettingHandler::RegistrationTextId(parents->Registration()), "ParentsCorner_EmailFailed");

  monitor->InternetStatus = eInternetStatus::INTERNET_DOWN;
  EXPECT_EQ(parents->SubmitEmailAddress("parent@example.org"), R::NotSent);
  // The settings are static, so they are cleared to keep the key and addresses out of later tests.
  engine::Settings::Clear();
  std::filesystem::remove_all(root);
}

}  // namespace
