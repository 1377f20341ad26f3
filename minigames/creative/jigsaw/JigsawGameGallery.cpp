/*
 * Fills the jigsaw gallery with tiles for the current realm and starts a puzzle from the tile the
 * player taps. Start picks the picture table and sets up the tiles; a tap then goes from the tile
 * to the handler, which passes the picture to the puzzle controller, counts and reports the start,
 * and takes the gallery down. The chosen difficulty lives in JigsawUIManager, not here, so the
 * slider, the gallery and the puzzle read one value. The drag handler keeps the two rows aligned.
 */
#include "minigames/creative/jigsaw/JigsawGameGallery.h"

#include <cmath>

#include "base/DebugUtils.h"
#include "engine/core/GameObject.h"
#include "engine/io/Resources.h"
#include "frame/rewards/DailyRewardManager.h"
#include "frame/startup/LoadingScreen.h"
#include "minigames/creative/jigsaw/JigsawGameDataHandler.h"
#include "minigames/creative/jigsaw/JigsawPuzzleController.h"
#include "minigames/creative/jigsaw/JigsawUIManager.h"
#include "minigames/shared/MinigameRealm.h"
#include "minigames/shared/MinigameResources.h"
#include "minigames/shared/MinigameSounds.h"
#include "services/analytics/EventManagers.h"
#include "services/analytics/EventsManager.h"
#include "services/localization/LocalizationManager.h"

namespace OmrikVault {
namespace {

// "Hub/Hub_Jigsaw_01" gives "Hub_Jigsaw_01"; a path without a slash comes back whole.
std::string LastPart(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace

// The part after the folder must equal the puzzle's key in the layouts file, because the scene's
// registration cuts it out of this path and looks the pieces up by it.
std::string JigsawGameGalleryHandler::TemplateFor(Difficulty difficulty) {
  const char* name = nullptr;
  switch (difficulty) {
    case Difficulty::Easy: name = "ExamplePuzzle4Pieces"; break;
    case Difficulty::Medium: name = "ExamplePuzzle6Pieces"; break;
    case Difficulty::Hard: name = "ExamplePuzzle8Pieces"; break;
    case Difficulty::Experimental: name = "ExamplePuzzle20Pieces"; break;
  }
  return name ? std::string(cJigsawPath) + name : std::string();
}

void JigsawGameGalleryHandler::Start() {
  mButtons.clear();
  mCurrentRealm = CurrentMinigameRealm(_DebugRealmID);
  // The event realm shows the jigsaw rewards the player has earned.
  std::optional<JigsawGameTable> table;
  // The event realm doesn't read the table file. Without a DailyRewardManager its table stays
  // empty and ends in the error below.
  if (mCurrentRealm != RealmID::SarandorEvent) table = JigsawGameDataHandler::Load();
  else if (DailyRewardManager* rewards = DailyRewardManager::Get()) table = rewards->GetDailyRewardTracker().JigsawGameData;
  if (!table) {
    DebugUtils::LogError("Jigsaw game data has not been set up..");
    return;
  }
  const std::vector<ActivityPicture>* pictures = table->Find(mCurrentRealm);
  if (!pictures) {
    DebugUtils::LogError("Jigsaw game data doesnt contain key: {0}", engine::EnumName(mCurrentRealm));
    return;
  }
  // The slider takes over the stored difficulty without notifying; a normal change would run
  // OnDifficultyChanged, storing the value again and playing the click sound.
  if (engine::Slider* slider = _Slider.Get())
    if (JigsawUIManager* manager = JigsawUIManager::Get())
      slider->SetValueWithoutNotify(static_cast<float>(manager->SelectedDifficulty));
  SetUpGalleryPictures(*pictures);
}

// Returns null when the row is missing or the template can't be instantiated, and callers skip
// that tile. The tile is recorded in mButtons at once, since that list is what CleanMemory
// destroys.
engine::GameObject* JigsawGameGalleryHandler::AddTile(bool upper) {
  engine::GameObject* row = (upper ? _GalleryContentUpper : _GalleryContentLower).Get();
  if (!row) return nullptr;
  engine::GameObject* tile =
      engine::Resources::Instantiate(std::string(cJigsawPath) + std::string(cButtonPath), &row->transform());
  if (!tile) return nullptr;
  mButtons.emplace_back(tile);
  if (auto* button = tile->GetComponent<JigsawGameGalleryButton>()) {
    button->RealmId = mCurrentRealm;
    button->BackButton = _BackButton;
  }
  return tile;
}

void JigsawGameGalleryHandler::SetUpGalleryPictures(const std::vector<ActivityPicture>& pictures) {
  for (auto* row : {_GalleryContentUpper.Get(), _GalleryContentLower.Get()})
    if (row)
      for (engine::Transform* child : row->transform().children()) engine::GameObject::Destroy(&child->gameObject());
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    // The position in the list picks the row, so five pictures give three tiles above and two
    // below.
    engine::GameObject* tile = AddTile(i % 2 == 0);
    if (!tile) continue;
    const std::string& path = pictures[i].Path;
    tile->SetName(LastPart(path));
    if (auto* button = tile->GetComponent<JigsawGameGalleryButton>()) {
      button->Path = path;
      if (engine::RawImage* picture = button->Picture.Get())
        picture->SetTexture(MinigameResources::LoadTexture(std::string(JigsawGameDataHandler::cPictureFolder) + path));
    }
  }
  // Only the event realm goes on to the coming-soon tiles.
  if (mCurrentRealm != RealmID::SarandorEvent) return;
  DailyRewardManager* rewards = DailyRewardManager::Get();
  const std::vector<std::string> days = rewards ? rewards->CheckForComingSoonPictures(RewardType::Jigsaw) : std::vector<std::string>{};
  // Coming-soon tiles carry on the alternation where the pictures stopped. After five pictures the
  // parity is 1, so the first goes to the lower row; after four it is 0 and the first goes above.
  // The upper row thus never has fewer tiles than the lower, which matters because the upper row
  // alone sets how far the gallery scrolls.
  const std::size_t parity = pictures.size() % 2;
  for (std::size_t j = 0; j < days.size(); ++j) {
    engine::GameObject* tile = AddTile(j % 2 == parity);
    if (!tile) continue;
    tile->SetName("ComingSoon_" + days[j]);
    if (auto* button = tile->GetComponent<JigsawGameGalleryButton>()) {
      button->Path.clear();
      if (engine::RawImage* picture = button->Picture.Get())
        picture->SetTexture(MinigameResources::LoadTexture(std::string(JigsawGameDataHandler::cPictureFolder) +
                                                           std::string(cComingSoonPicture)));
      button->SetUpComingSoonText(days[j]);
    }
  }
}

void JigsawGameGalleryHandler::OnDifficultyChanged(float value) {
  // The slider's number is the Difficulty value itself, so 2.0 becomes the enumerator with value
  // 2.
  if (JigsawUIManager* manager = JigsawUIManager::Get())
    manager->SelectedDifficulty = static_cast<Difficulty>(static_cast<int>(std::floor(value)));
  PlayGameSound(GameSFX::SFX::CLICK);
}

// Opens the puzzle screen first and looks the controller up afterwards, then hands it the template
// path and the picture. A difficulty without a template skips the set-up, the count and the
// report, but the gallery is still unloaded.
void JigsawGameGalleryHandler::OnClickGalleryButton(const engine::Texture2DPtr& picture) {
  JigsawUIManager* manager = JigsawUIManager::Get();
  if (!manager) return;
  manager->LoadPuzzle();
  const Difficulty difficulty = manager->SelectedDifficulty;
  const std::string path = TemplateFor(difficulty);
  if (!path.empty()) {
    if (JigsawPuzzleController* controller = JigsawPuzzleController::Get()) controller->SetUpPuzzle(path, picture);
    // The counters are indexed by Difficulty, so its values have to run from 0 to 3 in this order.
    // The check for an empty path keeps other values away from the array.
    int* counters[] = {&manager->FourPiecesStarted, &manager->SixPiecesStarted, &manager->EightPiecesStarted,
                       &manager->TwentyPiecesStarted};
    // The increment comes first, so the reported number includes this game: the first one reports
    // 1.
    const int started = ++*counters[static_cast<int>(difficulty)];
    if (EventsManager* events = EventsManager::Get()) {
      const std::string name = picture ? picture->name() : std::string();
      if (mCurrentRealm == RealmID::SarandorEvent) {
        if (SarandorEventEventsManager* event = events->GetSarandorEventManager()) event->OnJigsawEntered();
      } else if (MinigamesEventsManager* games = events->GetMinigamesEventsManager()) {
        // The cast needs JigsawSize and Difficulty to list the sizes in the same order.
        games->AnalyticsJigsawGamesStartedOrCompleted(static_cast<MinigamesEventsManager::JigsawSize>(difficulty), started,
                                                      false, mCurrentRealm, name);
      }
    }
  }
  // The tiles, including the tapped one, go only after the picture has been handed over and its
  // name read.
  CleanMemory();
  manager->UnloadGallery();
}

// Only resets the analytics count; the back button's handler in the scene does the leaving.
void JigsawGameGalleryHandler::OnGoBack() {
  if (EventsManager* events = EventsManager::Get())
    if (MinigamesEventsManager* games = events->GetMinigamesEventsManager()) games->ResetJigsawCompleted();
}

void JigsawGameGalleryHandler::CleanMemory() {
  // A handle may already be empty if its tile was destroyed elsewhere, hence the check.
  for (const auto& tile : mButtons)
    if (engine::GameObject* go = tile.Get()) engine::GameObject::Destroy(go);
  mButtons.clear();
}

// The sound belongs to the pointer, so calling OnClick directly is silent, while a tap on a
// coming-soon tile still sounds.
void JigsawGameGalleryButton::OnPointerClick(engine::PointerEventData&) {
  PlayGameSound(GameSFX::SFX::BUTTON_CLICK_HIGH);
  OnClick();
}

void JigsawGameGalleryButton::OnClick() {
  // An ordinary tile's label sits in a band that is switched off, so it isn't active in the
  // hierarchy and the click goes on.
  if (engine::Text* day = _ComingSoonDay.Get(); day && day->gameObject().activeInHierarchy()) return;
  // The back button is locked first, so the player can't leave while the puzzle is being opened.
  if (engine::Button* back = BackButton.Get()) back->SetInteractable(false);
  if (LoadingScreen* loading = LoadingScreen::Get()) loading->QuickTransition();
  if (JigsawGameGalleryHandler* gallery = JigsawGameGalleryHandler::Get()) {
    engine::RawImage* picture = Picture.Get();
    gallery->OnClickGalleryButton(picture ? picture->texture() : nullptr);
  }
}

void JigsawGameGalleryButton::SetUpComingSoonText(std::string_view day) {
  engine::Text* label = _ComingSoonDay.Get();
  if (!label) return;
  // The label and the band it sits on.
  label->gameObject().SetActive(true);
  // OnClick tells a coming-soon tile by its label being active in the hierarchy, so the band must
  // be on too.
  if (engine::Transform* band = label->transform().parent()) band->gameObject().SetActive(true);
  // Without a LocalizationManager the text id itself is shown, as in "Event_Day 7".
  std::string text = "Event_Day";
  if (LocalizationManager* loc = LocalizationManager::Get()) text = loc->RequestText("Event_Day");
  // "Day 7"; a language that puts the number elsewhere marks its place with {0}.
  if (const std::size_t at = text.find("{0}"); at != std::string::npos)
    label->SetText(text.substr(0, at) + std::string(day) + text.substr(at + 3));
  else
    label->SetText(text + " " + std::string(day));
}

void JigsawGameGalleryDragHandler::Update() {
  engine::RectTransform* upper = _UpperRowRectTransform.Get();
  engine::RectTransform* lower = _LowerRowRectTransform.Get();
  if (!upper || !lower) return;
  // Only x is copied, so the lower row keeps its own height. World positions can be compared like
  // this because both rows are built with the same left anchor and pivot.
  engine::Vector3 at = lower->transform().position();
  at.x = upper->transform().position().x;
  lower->transform().SetPosition(at);
}

}  // namespace OmrikVault
