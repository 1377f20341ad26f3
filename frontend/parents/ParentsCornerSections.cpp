/*
 * Carries out what a parent does in the parents' corner: each section reads its state into its
 * widgets, reacts to taps, stores the result and reports it to analytics. The play-time limit and
 * the storybook switch go to the player's save, the e-mail choice to the parents' settings.
 * Answers that come later, from the e-mail service and the permission request, are polled in
 * Update. Widgets are refreshed with the calls that do not notify, so that showing a state is not
 * taken for a tap.
 */
#include "frontend/parents/ParentsCornerSections.h"

#include <regex>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/io/Preferences.h"
#include "engine/io/Settings.h"
#include "engine/platform/UrlOpener.h"
#include "frame/popups/GamePopUps.h"
#include "frame/popups/OmrikPopUpHandler.h"
#include "frame/save/UserSaveDataManager.h"
#include "frame/startup/OmrikSceneManager.h"
#include "services/analytics/EventsManager.h"
#include "services/analytics/ScreensManager.h"
#include "services/localization/LocalizationManager.h"

namespace OmrikVault {
namespace {

using Preset = ParentsCornerSettings::GameLengthPreset;
using Registration = ParentsSettingHandler::EmailRegistration;

// Null when either manager is absent. Callers test the result, so missing analytics never stops
// the action itself.
ParentsCornerEventsManager* CornerEvents() {
  EventsManager* events = EventsManager::Get();
  return events ? events->GetParentsCornerEventsManager() : nullptr;
}

// Indexed like mToggles. AddListeners turns a toggle's index into a preset through this table, and
// UpdateToggles turns a stored preset back into an index by its number, so the table, the enum's
// values and the toggle fields must keep one order.
constexpr std::array<Preset, 4> kPresets = {Preset::Short, Preset::Normal, Preset::Long, Preset::UnlimitedTime};

}  // namespace

// --- play-time limit -------------------------------------------------------------------------

void ParentsCornerGameLengths::OnActive() {
  // The toggles are collected first because AddListeners walks mToggles. Listeners stay attached
  // between activations, and mListening keeps a second activation from adding them twice.
  UpdateToggles();
  AddListeners();
}

void ParentsCornerGameLengths::UpdateToggles() {
  mToggles = {mToggle01.Get(), mToggle02.Get(), mToggle03.Get(), mToggle04.Get()};
  if (UserSaveDataManager* save = UserSaveDataManager::Get()) {
    const int preset = static_cast<int>(save->UserSaveData().ParentGameLength);
    // A stored value of 2 selects mToggle03. A value outside 0 to 3 leaves the earlier choice as
    // it is, or no toggle lit if there was none.
    if (preset >= 0 && preset < 4) mActiveToggle = mToggles[static_cast<std::size_t>(preset)];
  }
  for (engine::Toggle* toggle : mToggles)
    if (toggle) toggle->SetIsOnWithoutNotify(toggle == mActiveToggle);
}

void ParentsCornerGameLengths::AddListeners() {
  if (mListening) return;
  for (std::size_t i = 0; i < mToggles.size(); ++i) {
    engine::Toggle* toggle = mToggles[i];
    if (!toggle) continue;
    // The listener may outlive the section or the toggle, so it holds handles to both and looks
    // them up when it fires.
    engine::Handle<ParentsCornerGameLengths> self(this);
    engine::Handle<engine::Toggle> handle(toggle);
    // Any change of the toggle, on or off, chooses its preset: tapping the one already on
    // chooses it again.
    mTokens[i] = toggle->onValueChanged.AddListener([self, handle, i](bool) {
      if (ParentsCornerGameLengths* section = self.Get()) section->OnToggle(handle.Get(), kPresets[i]);
    });
  }
  // Set even if some toggles were missing, so a toggle that turns up later gets no listener until
  // RemoveListeners has run.
  mListening = true;
}

void ParentsCornerGameLengths::RemoveListeners() {
  if (!mListening) return;
  for (std::size_t i = 0; i < mToggles.size(); ++i)
    if (mToggles[i] && engine::Handle<engine::Toggle>(mToggles[i])) mToggles[i]->onValueChanged.RemoveListener(mTokens[i]);
  mListening = false;
}

// Makes the four toggles act as one choice. A tap on the lit toggle turns it off by itself, and
// the loop below lights it again. The listeners are taken off for the duration, so nothing done in
// between can come back here as another tap.
void ParentsCornerGameLengths::OnToggle(engine::Toggle* toggle, Preset preset) {
  RemoveListeners();
  mActiveToggle = toggle;
  for (engine::Toggle* t : mToggles)
    if (t) t->SetIsOnWithoutNotify(t == mActiveToggle);
  SetGameLength(preset);
  if (ParentsCornerEventsManager* corner = CornerEvents()) corner->AnalyticsParentsCornerGameLengthInteractions();
  AddListeners();
}

// Stores the preset together with a new start time, so every choice begins a full period again,
// even when the same preset is picked twice. ParentsCornerManager compares exactly these two
// fields with the clock.
void ParentsCornerGameLengths::SetGameLength(Preset preset) {
  UserSaveDataManager* save = UserSaveDataManager::Get();
  if (!save) return;
  const engine::Clock& clock = engine::Clock::Current();
  // Read once, so that the stored time and its offset belong to the same instant.
  const engine::SystemTime now = clock.UtcNow();
  save->UserSaveData().ParentGameStartTime =
      engine::DateTime::FromSystemTime(now, engine::DateTimeKind::Local, clock.LocalOffset(now));
  save->UserSaveData().ParentGameLength = preset;
  save->SavePlayerData();
}

// --- e-mail ----------------------------------------------------------------------------------

void ParentsCornerEmailNotfications::OnActive() {
  if (engine::InputField* input = _EmailAddressInput.Get()) {
    ParentsSettingHandler* settings = ParentsSettingHandler::Get();
    // Set without notifying, as the change listener would otherwise treat the filled-in address as
    // typing.
    input->SetTextWithoutNotify(settings ? settings->Settings.EmailAddress : std::string());
  }
  HideSuccessAndFailMessages();
}

// The whole text must match, so an empty input or a trailing space fails. The part after the @
// needs at least one dot: a bare host name such as localhost is refused. Capital letters pass
// because the match ignores case.
bool ParentsCornerEmailNotfications::IsValidEmail(std::string_view address) {
  // Static, so the costly pattern is compiled on the first call only.
  static const std::regex pattern(
      R"((?:[a-z0-9!#$%&'*+/=?^_`{|}~-]+(?:\.[a-z0-9!#$%&'*+/=?^_`{|}~-]+)*@(?:[a-z0-9](?:[a-z0-9-]*[a-z0-9])?\.)+[a-z0-9](?:[a-z0-9-]*[a-z0-9])?))",
      std::regex::icase | std::regex::optimize);
  return std::regex_match(address.begin(), address.end(), pattern);
}

// With an empty id the text keeps the words it has; otherwise they are fetched in the current
// language. Both the text and its frame are switched on, because typing switches off the text
// itself and not just the frame.
void ParentsCornerEmailNotfications::ShowMessage(engine::Text* text, std::string_view textId) {
  if (!text) return;
  if (!textId.empty())
    if (LocalizationManager* loc = LocalizationManager::Get()) text->SetText(loc->RequestText(textId));
  text->gameObject().SetActive(true);
  if (engine::Transform* frame = text->transform().parent()) frame->gameObject().SetActive(true);
}

void ParentsCornerEmailNotfications::HideSuccessAndFailMessages() {
  for (engine::Text* text : {_InvalidEmailMessage.Get(), _EmailRegisterdTextMessage.Get(), _EmailStatusMessage.Get()})
    if (text)
      if (engine::Transform* frame = text->transform().parent()) frame->gameObject().SetActive(false);
  // Resetting these two makes Update ignore an answer still under way, so it cannot pop up after
  // the parent has begun to type again.
  mShown = Registration::None;
  mAwaitingAnswer = false;
}

void ParentsCornerEmailNotfications::OnEmailAddressInputChanged() {
  HideSuccessAndFailMessages();
  for (engine::Text* text : {_InvalidEmailMessage.Get(), _EmailRegisterdTextMessage.Get(), _EmailStatusMessage.Get()})
    if (text && text->gameObject().activeSelf()) text->gameObject().SetActive(false);
}

// An invalid address turns notifications off and is not handed on, so the address stored before
// stays. A valid one turns them on and is submitted, after which Update waits for the outcome.
void ParentsCornerEmailNotfications::OnEmailAddressSubmit() {
  ParentsSettingHandler* settings = ParentsSettingHandler::Get();
  engine::InputField* input = _EmailAddressInput.Get();
  if (!settings || !input) return;
  // Must come before mAwaitingAnswer is set below, since it clears that flag.
  HideSuccessAndFailMessages();
  if (!IsValidEmail(input->text())) {
    settings->Settings.AllowNotifications = false;
    settings->SaveSettings();
    ShowMessage(_InvalidEmailMessage.Get());
    return;
  }
  settings->Settings.AllowNotifications = true;
  // Stores the address and hands it to the e-mail service; the answer comes later.
  settings->SubmitEmailAddress(input->text());
  settings->SaveSettings();
  mAwaitingAnswer = true;
  // Called at once so that a status already known shows without waiting for the next frame.
  Update();
}

void ParentsCornerEmailNotfications::Update() {
  if (!mAwaitingAnswer) return;
  ParentsSettingHandler* settings = ParentsSettingHandler::Get();
  // Only a change of status goes further, so a message is not set again on every frame. After a
  // reset mShown is None, and None itself shows nothing.
  if (!settings || settings->Registration() == mShown) return;
  mShown = settings->Registration();
  // Pending waits on; every other answer is the last.
  mAwaitingAnswer = mShown == Registration::Pending;
  if (mShown == Registration::Registered) {
    // The pending message may still be up, and its frame lies in the same place as the success
    // message.
    if (_EmailStatusMessage.Get())
      if (engine::Transform* frame = _EmailStatusMessage->transform().parent()) frame->gameObject().SetActive(false);
    ShowMessage(_EmailRegisterdTextMessage.Get());
    if (ParentsCornerEventsManager* corner = CornerEvents()) corner->AnalyticsParentsCornerEmailsSuccesfull();
    return;
  }
  ShowMessage(_EmailStatusMessage.Get(), ParentsSettingHandler::RegistrationTextId(mShown));
}

// --- gallery permission ----------------------------------------------------------------------

void ParentsCornerUIPermissionsSection::CheckPhotoPermissions() {
  // The toggle mirrors what the device has granted, not what was tapped.
  if (engine::Toggle* toggle = _PhotoToggle.Get())
    toggle->SetIsOnWithoutNotify(engine::PhotoPermission::Status() == engine::PermissionStatus::Granted);
}

void ParentsCornerUIPermissionsSection::OnClickAllowPhotoStorageAccessToggle() {
  EnablePermissionsOnDevices();
  if (ParentsCornerEventsManager* corner = CornerEvents()) corner->AnalyticsParentsCornerPermissionChanged();
}

// Asks the device only when the toggle was turned on, permission is lacking and no request is
// open. The toggle is then set from the real status: it falls back to off while the question is
// open, and turning it off under a granted permission puts it back on, as nothing here withdraws a
// permission.
void ParentsCornerUIPermissionsSection::EnablePermissionsOnDevices() {
  engine::Toggle* toggle = _PhotoToggle.Get();
  if (toggle && toggle->isOn() && engine::PhotoPermission::Status() != engine::PermissionStatus::Granted && !mRequest)
    mRequest = engine::PhotoPermission::Request();
  CheckPhotoPermissions();
}

void ParentsCornerUIPermissionsSection::Update() {
  if (!mRequest || !mRequest->isDone()) return;
  // The status is copied out first because the request is dropped on the next line. Dropping it
  // also lets a later tap ask again.
  const engine::PermissionStatus answer = mRequest->status();
  mRequest.reset();
  switch (answer) {
    case engine::PermissionStatus::Granted: OnAllow(); break;
    case engine::PermissionStatus::DeniedForever: OnDenyAndNeverAskAgain(); break;
    default: OnDeny(); break;
  }
}

void ParentsCornerUIPermissionsSection::OnAllow() {
  // The value 1 is what ParentsCornerManager::GetPlayerPrefBool reads as true.
  engine::Preferences::SetInt(PHOTO_PERMISSIONS, 1);
  engine::Preferences::Save();
}

// --- storybook switch ------------------------------------------------------------------------

void ParentsCornerUnlockStorybook::Start() {
  engine::Toggle* toggle = _Toggle.Get();
  UserSaveDataManager* save = UserSaveDataManager::Get();
  if (!toggle) return;
  // Shown before the listener is attached and without notifying; a notification here would unlock
  // or reset the books merely by opening the screen.
  if (save) toggle->SetIsOnWithoutNotify(save->UserSaveData().StoryBookProgress.AllBooksUnlocked);
  engine::Handle<ParentsCornerUnlockStorybook> self(this);
  toggle->onValueChanged.AddListener([self](bool state) {
    if (ParentsCornerUnlockStorybook* section = self.Get()) section->OnChangeValue(state);
  });
}

// Turning the switch on unlocks the pages, and turning it off resets the book progress, so it is
// more than a display setting. RealmBookChapters is an optional hook that supplies a number for
// each realm; when unset, an empty map is passed.
void ParentsCornerUnlockStorybook::OnChangeValue(bool state) {
  UserSaveDataManager* save = UserSaveDataManager::Get();
  if (!save) return;
  if (state)
    save->UnlockAllPages(RealmBookChapters ? RealmBookChapters() : std::map<RealmID, int>{});
  else
    save->ResetBookProgress();
}

// --- social links ----------------------------------------------------------------------------

namespace {

void OpenSocial(std::string_view key, ParentsCornerEventsManager::SocialMedia media) {
  const std::string link = engine::Settings::Get(key);
  // Without a configured link nothing opens, yet the tap is still reported.
  if (!link.empty()) engine::UrlOpener::Open(link);
  if (ParentsCornerEventsManager* corner = CornerEvents()) corner->AnalyticsSocialMedia(media);
}

}  // namespace

void ParentsCornerSocial::OnPressTwitter() { OpenSocial("social.twitter_url", ParentsCornerEventsManager::SocialMedia::Twitter); }
void ParentsCornerSocial::OnPressFacebook() { OpenSocial("social.facebook_url", ParentsCornerEventsManager::SocialMedia::Facebook); }
void ParentsCornerSocial::OnPressYoutube() { OpenSocial("social.youtube_url", ParentsCornerEventsManager::SocialMedia::YouTube); }
void ParentsCornerSocial::OnPressInstagram() {
  OpenSocial("social.instagram_url", ParentsCornerEventsManager::SocialMedia::Instagram);
}

// --- the rest --------------------------------------------------------------------------------

void ParentsCornerTermsConditions::ShowTermsAndConditions() {
  const bool android = engine::Application::platform() == engine::RuntimePlatform::Android;
  if (engine::GameObject* a = AndroidTandC.Get()) a->SetActive(android);
  // Every platform other than Android shows the iOS text.
  if (engine::GameObject* i = iOSTandC.Get()) i->SetActive(!android);
}

void ParentsCornerParentsInfo::OnClickParentsInfo() {
  if (OmrikPopUpHandler* handler = OmrikPopUpHandler::Get())
    if (GameSpecificPopUps* popups = handler->GetTitleSpecificPopUps<GameSpecificPopUps>())
      if (GenericOmrikPopup* info = popups->LoadPopUp("PopupGameBenefits")) info->Show();
  // Reported even when the popup could not be loaded.
  if (ParentsCornerEventsManager* corner = CornerEvents()) corner->AnalyticsParentsCornerMoreInfoOpened();
}

void ParentsCornerRatetheGame::OnPressYes() {
  if (ParentsCornerEventsManager* corner = CornerEvents()) corner->AnalyticsParentsCornerRatedButtonsTapped();
}
void ParentsCornerRatetheGame::OnPressNo() {
  if (ParentsCornerEventsManager* corner = CornerEvents()) corner->AnalyticsParentsCornerRatedButtonsTapped();
}

void ParentsCornerCredits::OnClickCredits() {
  if (OmrikSceneManager* scenes = OmrikSceneManager::Get()) scenes->LoadScene(OmrikSceneManager::cCredits, true, true);
  if (EventsManager::Get()) {
    EventsManager::ReportScreen("Credits", ScreensManager::ScreenClass::Other);
    if (ParentsCornerEventsManager* corner = CornerEvents()) corner->AnalyticsParentsCornerCreditsOpened();
  }
}

void ParentsCornerBuildVersionSection::Awake() {
  // Does nothing unless a text sits on the same object.
  if (auto* text = gameObject().GetComponent<engine::Text>()) text->SetText("v1.0");
}

}  // namespace OmrikVault
