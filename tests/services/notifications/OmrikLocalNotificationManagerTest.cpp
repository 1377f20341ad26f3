/*
 * Runs OmrikLocalNotificationManager with its real neighbours: the notification queue, the
 * localisation tables and the analytics service, all on a temporary folder. Start() wires them up
 * with the list in kList; from there notifications pass from the list through the translation
 * tables into the queue, and on to the device scheduler. Language changes, deliveries and openings
 * come back the other way, and the tests read their traces from the queue, the log and
 * analytics.jsonl. Restart() followed by Start() plays a second launch on the same files and the
 * same clock. The last test checks the real list in the data folder instead.
 */
#include "services/notifications/OmrikLocalNotificationManager.h"

#include <nlohmann/json.hpp>

#include "NotificationTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/io/Resources.h"
#include "engine/platform/AnalyticsService.h"
#include "services/analytics/OmrikAnalaticsManager.h"
#include "services/localization/LocalizationManager.h"

namespace {

using namespace std::chrono_literals;
using namespace OmrikVault;
using Mode = NotificationManager::OperatingMode;

// Builds one translation table as XML. Keys and values are inserted without escaping, so they must
// not contain characters such as < or &.
std::string Table(const std::vector<std::pair<std::string, std::string>>& entries) {
  std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<DictionarySerializableOfStringString>";
  for (const auto& [key, value] : entries)
    xml += "<item><key><string>" + key + "</string></key><value><string>" + value + "</string></value></item>";
  return xml + "</DictionarySerializableOfStringString>";
}

// The tests address entries by position: 0 "surprise", 2 "daily", 3 "elsewhere". Together they
// cover the three types Once, FirstSession and Recurring and the audiences ThisApp, Everyone and
// Unassigned, so changing the order or a delay alters the expected ids and times below.
constexpr const char* kList = R"(<?xml version="1.0" encoding="utf-8"?>
<MobileNotificationsData>
  <Notifications>
    <OmrikNotification><Id>surprise</Id><TitleLocalisationLabel>T_Surprise</TitleLocalisationLabel>
      <BodyLocalisationLabel>B_Surprise</BodyLocalisationLabel><Type>Once</Type><CountDownMinutes>60</CountDownMinutes>
      <UserType>ThisApp</UserType></OmrikNotification>
    <OmrikNotification><Id>welcome</Id><TitleLocalisationLabel>T_Welcome</TitleLocalisationLabel>
      <BodyLocalisationLabel>B_Welcome</BodyLocalisationLabel><Type>FirstSession</Type><CountDownMinutes>30</CountDownMinutes>
      <UserType>ThisApp</UserType></OmrikNotification>
    <OmrikNotification><Id>daily</Id><TitleLocalisationLabel>T_Daily</TitleLocalisationLabel>
      <BodyLocalisationLabel>B_Daily</BodyLocalisationLabel><Type>Recurring</Type><CountDownMinutes>1440</CountDownMinutes>
      <UserType>Everyone</UserType></OmrikNotification>
    <OmrikNotification><Id>elsewhere</Id><TitleLocalisationLabel>T_Daily</TitleLocalisationLabel>
      <BodyLocalisationLabel>B_Daily</BodyLocalisationLabel><Type>Recurring</Type><CountDownMinutes>60</CountDownMinutes>
      <UserType>Unassigned</UserType></OmrikNotification>
  </Notifications>
</MobileNotificationsData>)";

class LocalNotificationsTest : public notiftest::NotificationFixture {
 protected:
  LocalNotificationsTest() {
    savedRoot = engine::Resources::root();
    // Opening an ofstream does not create directories, so the path has to exist before Write() is
    // used.
    std::filesystem::create_directories(folder / "res/XML/Localization");
    engine::Resources::SetRoot((folder / "res").string());
    // B_Surprise and B_Welcome are in neither language's table, yet the tests expect both
    // notifications to be scheduled.
    Write("XML/Localization/LocalizedText_en-US.xml",
          Table({{"T_Surprise", "A little surprise!"}, {"T_Welcome", "Welcome!"}, {"T_Daily", "Story time!"},
                 {"B_Daily", "Shall we read?"}}));
    Write("XML/Localization/LocalizedText_fr-FR.xml",
          Table({{"T_Surprise", "Une petite surprise !"}, {"T_Welcome", "Bienvenue !"},
                 {"T_Daily", "C'est l'heure de l'histoire !"}, {"B_Daily", "On lit ensemble ?"}}));
    // Fixes the starting language, so the expected texts do not depend on the machine running the
    // test.
    LocalizationManager::host().savedLanguage = [] { return eLanguage::English; };
  }
  // Runs before the base destructor deletes the folder, so the resource root no longer points into
  // it by then. The language hook is static state and has to be cleared for later tests.
  ~LocalNotificationsTest() override {
    LocalizationManager::host() = {};
    engine::Resources::SetRoot(savedRoot);
  }
  void Write(const std::string& relative, const std::string& text) { std::ofstream(folder / "res" / relative) << text; }

  // The global managers this feature needs, started in the start-up order.
  OmrikLocalNotificationManager* Start(Mode mode = Mode::QueueClearAndReschedule) {
    // Writes analytics.jsonl into the test folder, where AnalyticsLines() reads it. It is created
    // ahead of the components that report to it.
    analytics = std::make_unique<engine::AnalyticsService>(folder.string());
    scene->CreateObject("AnalyticsManager")->AddComponent<OmrikAnalaticsManager>();
    engine::GameObject* go = scene->CreateObject("NotificationManager");
    queue = go->AddComponent<NotificationManager>();
    queue->mode = mode;
    auto* manager = go->AddComponent<OmrikLocalNotificationManager>();
    manager->_NotificationManager = queue;
    // Dereferenced unchecked, so kList has to stay parseable.
    manager->_Notifications = *MobileNotificationsData::Parse(kList);
    loc = scene->CreateObject("LocalizationManager")->AddComponent<LocalizationManager>();
    manager->Initialize();
    loc->Initialize();
    return manager;
  }
  // Launch() destroys the old scene while the analytics service still exists; the service goes
  // afterwards. The clock keeps its time, so a restart does not undo an Advance().
  void Restart() {
    queue = nullptr;
    Launch();
    analytics.reset();
  }
  // Searches by the Id inside the data, because the title changes with the language.
  const PendingNotification* Pending(const std::string& id) const {
    for (const auto& p : queue->PendingNotifications())
      if (NotificationManager::GetNotificationArbitraryData(p.Notification).Id == id) return &p;
    return nullptr;
  }
  // Each line is a JSON document of its own, and a line that does not parse throws and fails the
  // test.
  std::vector<nlohmann::json> AnalyticsLines() const {
    std::vector<nlohmann::json> lines;
    std::ifstream in(folder / "analytics.jsonl");
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
  }

  std::string savedRoot;
  std::unique_ptr<engine::AnalyticsService> analytics;
  NotificationManager* queue = nullptr;
  LocalizationManager* loc = nullptr;
};

TEST_F(LocalNotificationsTest, TheNotificationDataIsTheExactOneLineJson) {
  // Enum values are written as quoted numbers: "daily" is for Everyone (2) and Recurring (2),
  // "surprise" for ThisApp (1) and Once (0). The spaces after colons and commas are part of the
  // expected text.
  const MobileNotificationsData list = *MobileNotificationsData::Parse(kList);
  EXPECT_EQ(OmrikLocalNotificationManager::NotificationData(list.Notifications[2]),
            R"({"Id": "daily", "UserType": "2", "Type": "2"})");
  EXPECT_EQ(OmrikLocalNotificationManager::NotificationData(list.Notifications[0]),
            R"({"Id": "surprise", "UserType": "1", "Type": "0"})");
}

TEST_F(LocalNotificationsTest, AFirstLaunchSchedulesOneTimeAndRecurringThenFirstLaunchOnesForThisAudience) {
  OmrikLocalNotificationManager* manager = Start();
  manager->ScheduleOneTimeAndRecurringNotifications();
  manager->ScheduleAllFirstSessionNotifications();
  // In the list "welcome" stands before "daily", but it is a FirstSession entry and so arrives
  // with the second call. "elsewhere" is absent because its audience does not match, whereas
  // Everyone lets "daily" through.
  EXPECT_EQ(queue->GetAllCurrentlyScheduledNotificationIds(), (std::vector<std::string>{"surprise", "daily", "welcome"}));
  EXPECT_TRUE(log.Contains("will schedule Once notification: surprise"));
  EXPECT_TRUE(log.Contains("Scheduling First session notifications. Session count 0"));
  // Scheduling the entry directly meets the same audience check, and the log gives the reason:
  // Unassigned is 0, this app's audience is 1.
  manager->ScheduleNotification(manager->_Notifications.Notifications[3]);
  EXPECT_TRUE(log.Contains("Notification elsewhere skipped: its audience 0 is not this one (1)"));
  const PendingNotification* daily = Pending("daily");
  ASSERT_NE(daily, nullptr);
  EXPECT_EQ(daily->Notification.title, "Story time!");
  EXPECT_EQ(daily->Notification.body, "Shall we read?");
  EXPECT_TRUE(daily->Notification.autoCancel);
  EXPECT_EQ(daily->Notification.channel, "zorbel_reminders");
}

TEST_F(LocalNotificationsTest, ALanguageChangeReschedulesInTheNewLanguageAndKeepsThePendingOneTimeNotification) {
  OmrikLocalNotificationManager* manager = Start();
  manager->ScheduleOneTimeAndRecurringNotifications();
  ASSERT_NE(Pending("daily"), nullptr);
  // CountDownMinutes 1440 is 24 hours, counted from the moment of scheduling.
  EXPECT_EQ(Pending("daily")->Notification.deliveryTime, notiftest::SixPm() + 24h) << "18:00, due 18:00 the next day";

  // The change happens at 19:00, so rescheduling must count 24 hours afresh: 1 + 24 = 25 hours
  // after the starting time. Had the old due time been kept, it would still be 24.
  clock->Advance(1h);
  loc->ChangeLanguage(eLanguage::French, true);
  EXPECT_TRUE(log.Contains("Will cancel all previous notifications so we can reschedule. Count to reschedule: 2"));
  const PendingNotification* daily = Pending("daily");
  ASSERT_NE(daily, nullptr);
  EXPECT_EQ(daily->Notification.deliveryTime, notiftest::SixPm() + 25h) << "19:00, due 19:00 the next day";
  EXPECT_EQ(daily->Notification.title, "C'est l'heure de l'histoire !");
  // "surprise" was recorded as used when first scheduled, and that record normally refuses a
  // second scheduling. The language change has to get past it for an entry that is still pending,
  // or the user would never see it.
  const PendingNotification* surprise = Pending("surprise");
  ASSERT_NE(surprise, nullptr) << "the pending one-time notification survives the change";
  EXPECT_EQ(surprise->Notification.title, "Une petite surprise !");
  // Two rather than four: the old entries were cancelled before the new ones were added.
  EXPECT_EQ(queue->PendingNotifications().size(), 2u);
  EXPECT_EQ(queue->OneTimeNotificationIds(), std::vector<std::string>{"surprise"}) << "recorded once";

  // Handed to the device at backgrounding; the next launch does not schedule it again.
  queue->OnApplicationFocus(false);
  EXPECT_EQ(scheduler->scheduled().size(), 2u);
  Restart();
  manager = Start();
  manager->ScheduleOneTimeAndRecurringNotifications();
  // The recorded id holds "surprise" back on this launch, while the recurring "daily" is scheduled
  // again.
  EXPECT_EQ(queue->GetAllCurrentlyScheduledNotificationIds(), std::vector<std::string>{"daily"});
}

TEST_F(LocalNotificationsTest, ANotificationDeliveredInFrontIsReportedOnce) {
  OmrikLocalNotificationManager* manager = Start(Mode::NoQueue);
  manager->ScheduleOneTimeAndRecurringNotifications();
  manager->ScheduleAllFirstSessionNotifications();
  // In NoQueue mode the notifications reach the device at once, without going to the background
  // first.
  ASSERT_EQ(scheduler->scheduled().size(), 3u);
  // The delays are 30 minutes, 60 minutes and 24 hours, so 45 minutes lies between the first and
  // the second.
  clock->Advance(45min);  // only the 30-minute one is due
  scheduler->Deliver();
  int shown = 0;
  // Other events share the file, so lines are filtered by name; value() with a default also copes
  // with a line that has no "event".
  for (const auto& line : AnalyticsLines())
    if (line.value("event", "") == "Notification_Shown") {
      ++shown;
      EXPECT_EQ(line["params"]["NotificationId"], "welcome");
    }
  EXPECT_EQ(shown, 1);
}

TEST_F(LocalNotificationsTest, AStartFromANotificationIsReportedAndAnsweredOnce) {
  OmrikLocalNotificationManager* manager = Start(Mode::NoQueue);
  manager->ScheduleAllFirstSessionNotifications();
  // Only the FirstSession entry was scheduled, so position 0 is "welcome". The id is kept as a
  // number because Restart() replaces the scheduler.
  const int id = *scheduler->scheduled().at(0).id;
  queue->OnApplicationFocus(false);
  // Two hours go well past the 30-minute delay, so the notification falls due while the app is
  // closed.
  clock->Advance(2h);
  Restart();
  // The launcher passes the id of the pressed notification before the managers start.
  scheduler->MarkOpenedFrom(id);
  manager = Start(Mode::NoQueue);
  EXPECT_TRUE(manager->UserCameFromNotification());
  // The first call consumed the answer, so a caller cannot react to one press twice.
  EXPECT_FALSE(manager->UserCameFromNotification());
  analytics.reset();  // flushes the file
  bool clicked = false;
  for (const auto& line : AnalyticsLines())
    if (line.value("event", "") == "Notification_Clicked") clicked = line["params"]["NotificationId"] == "welcome";
  EXPECT_TRUE(clicked);
}

TEST_F(LocalNotificationsTest, BeforeInitializeNothingIsScheduledAndNothingThrows) {
  engine::GameObject* go = scene->CreateObject("NotificationManager");
  // The queue component is present but Initialize() is never called on it, a state in which its
  // own methods throw. The manager has to detect this and log a warning instead of passing the
  // exception on.
  go->AddComponent<NotificationManager>();
  auto* manager = go->AddComponent<OmrikLocalNotificationManager>();
  manager->_Notifications = *MobileNotificationsData::Parse(kList);
  EXPECT_NO_THROW(manager->CancelAllCurrentNotificationsAndReschedule());
  EXPECT_NO_THROW(manager->ScheduleOneTimeAndRecurringNotifications());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "the notification queue is not initialised"));
}

TEST(MobileNotificationsList, TheShippedListNamesTextsAndPassesThisAudience) {
  // Reads the list from the data folder, located relative to the source directory compiled in as
  // ZORBEL_TEST_SOURCE_DIR.
  const std::string xml = [] {
    std::ifstream in(std::string(ZORBEL_TEST_SOURCE_DIR) + "/../data/XML/MobileNotificationsData.xml");
    return std::string((std::istreambuf_iterator<char>(in)), {});
  }();
  std::string error;
  std::optional<MobileNotificationsData> list = MobileNotificationsData::Parse(xml, &error);
  ASSERT_TRUE(list) << error;
  int firstLaunch = 0, recurring = 0;
  for (const auto& n : list->Notifications) {
    // An Unassigned entry would be skipped at scheduling, like "elsewhere" above, and so would
    // never be shown.
    EXPECT_NE(n.UserType, UserTypeEnum::Unassigned) << n.Id;
    EXPECT_FALSE(n.TitleLocalisationLabel.empty());
    // The comparison counts as 0 or 1, which makes the sum the number of matching entries.
    firstLaunch += n.Type == NotificationTypeEnum::FirstSession;
    recurring += n.Type == NotificationTypeEnum::Recurring;
  }
  EXPECT_GE(firstLaunch, 1);
  EXPECT_GE(recurring, 1);
}

}  // namespace
