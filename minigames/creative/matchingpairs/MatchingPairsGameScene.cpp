/*
 * Builds the matching-pairs scene and the two templates its controller instantiates, the card and
 * the empty placeholder. The scene builder creates the backdrops, card grid, stack, slider and
 * blocker and stores them in the controller's fields, then loads the sounds. Everything the
 * controller's Start reads has to be filled in here. Taps and slider changes reach the game
 * through listeners that hold handles.
 */
#include "minigames/creative/matchingpairs/MatchingPairsGameScene.h"

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "frame/contexts/GameContextManager.h"
#include "minigames/creative/matchingpairs/MatchingPairsCardHandler.h"
#include "minigames/creative/matchingpairs/MatchingPairsController.h"
#include "minigames/shared/DifficultySlider.h"
#include "minigames/shared/GameScreenKit.h"
#include "minigames/shared/MinigameArt.h"
#include "minigames/shared/MinigameResources.h"

namespace OmrikVault {
namespace {

using engine::Color;
using engine::Vector2;

// Cards, placeholders and grid cells share this size, so a dealt card fills its cell exactly.
constexpr float kCell = 120;
constexpr std::string_view kSounds = "Audio/SFX/MatchingPairs/";

// Each realm's own look: the backdrop behind the cards and the colour of the cards' backs.
struct RealmLook {
  RealmID realm;
  Color backdrop, card;
};
// Each entry becomes one backdrop, of which the controller shows the one for its realm. A realm
// added to the game needs an entry here to get a backdrop.
const RealmLook kLooks[] = {
    {RealmID::Hub, Color(0.93f, 0.9f, 0.98f, 1), Color(0.55f, 0.45f, 0.8f, 1)},
    {RealmID::Sabrae, Color(0.88f, 0.95f, 0.86f, 1), Color(0.3f, 0.6f, 0.35f, 1)},
    {RealmID::Ulvenne, Color(0.86f, 0.93f, 0.98f, 1), Color(0.25f, 0.5f, 0.8f, 1)},
    {RealmID::Orvessa, Color(0.84f, 0.95f, 0.95f, 1), Color(0.15f, 0.55f, 0.6f, 1)},
    {RealmID::Zamirel, Color(0.99f, 0.93f, 0.82f, 1), Color(0.8f, 0.5f, 0.2f, 1)},
    {RealmID::Sarandor, Color(0.9f, 0.93f, 0.98f, 1), Color(0.6f, 0.35f, 0.2f, 1)},
};

std::vector<engine::AudioClipPtr> Clips(const std::string& folder, const char* name, int count) {
  std::vector<engine::AudioClipPtr> clips;
  // Files are numbered from 1, as in Deal_1 and Deal_2. A clip that does not load is left out, so
  // the list may be shorter than count; an empty list makes the controller refuse to deal.
  for (int i = 1; i <= count; ++i)
    if (auto clip = engine::AudioClip::LoadResource(folder + name + std::to_string(i), engine::AudioClipLoadType::DecompressOnLoad))
      clips.push_back(clip);
  return clips;
}

MatchingPairsRealmAudio SoundSet(RealmID realm, const std::string& folderName) {
  const std::string folder = std::string(kSounds) + folderName + "/";
  MatchingPairsRealmAudio set;
  set.realmID = realm;
  set.CardDealClips = Clips(folder, "Deal_", 2);
  set.CardFlipFaceUpClips = Clips(folder, "FlipUp_", 2);
  set.CardFlipFaceDownClips = Clips(folder, "FlipDown_", 1);
  set.PairMatched = engine::AudioClip::LoadResource(folder + "Pair", engine::AudioClipLoadType::DecompressOnLoad);
  return set;
}

void BuildCard(engine::GameObject& root) {
  engine::RectTransform& rt = engine::RectTransform::Ensure(root);
  rt.SetSizeDelta(Vector2(kCell, kCell));
  auto* body = root.AddComponent<engine::Image>();
  body->SetSprite(MinigameResources::LoadSprite("MatchingPairsGame/CardBack"));
  auto* card = root.AddComponent<MatchingPairsCardHandler>();
  card->_CardImage = body;
  engine::RectTransform* pictureBox = StretchedBox("Picture", &rt);
  // The picture is 14 smaller than the card both ways, 106 of 120, so a rim of the card stays
  // visible around it.
  pictureBox->SetSizeDelta(Vector2(-14, -14));
  auto* picture = pictureBox->gameObject().AddComponent<engine::Image>();
  picture->SetPreserveAspect(true);
  // Taps have to reach the card body, which is the button's target, and not stop at the picture.
  picture->SetRaycastTarget(false);
  // Cards start face down; the handler raises this alpha when the card turns up.
  picture->SetAlpha(0);
  card->_IdImage = picture;
  auto* button = root.AddComponent<engine::Button>();
  button->SetTargetGraphic(body);
  engine::Handle<MatchingPairsCardHandler> self(card);
  button->onClick.AddListener([self] {
    if (MatchingPairsCardHandler* c = self.Get()) c->OnCardClicked();
  });
}

void BuildPlaceholder(engine::GameObject& root) {
  engine::RectTransform::Ensure(root).SetSizeDelta(Vector2(kCell, kCell));
  // The controller fetches this image to make the placeholder transparent. It takes no raycasts,
  // so it cannot catch taps in the card's place.
  auto* image = root.AddComponent<engine::Image>();
  image->SetRaycastTarget(false);
}

void BuildMatchingPairsGame(engine::Scene& scene) {
  GameScreen screen = BuildGameScreen(scene, "MatchingPairsGame", Color(0.93f, 0.93f, 0.95f, 1));
  // Cards are dealt and stacked in screen pixels.
  screen.canvas->gameObject().GetComponent<engine::Canvas>()->SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
  auto* controller = screen.root->AddComponent<MatchingPairsController>();
  engine::Handle<MatchingPairsController> game(controller);

  for (const RealmLook& look : kLooks) {
    engine::RectTransform* backdrop = StretchedBox("Backdrop_" + std::string(engine::EnumName(look.realm)), screen.canvas);
    auto* image = backdrop->gameObject().AddComponent<engine::Image>();
    image->SetColor(look.backdrop);
    image->SetRaycastTarget(false);
    MatchingPairsRealmUiItem item;
    item.realmID = look.realm;
    // The backdrop stands in as the realm's misc object, so the controller's realm switch shows or
    // hides it. The particles and slider handle stay unset, which that switch tolerates.
    item.MiscObjects = &backdrop->gameObject();
    controller->_RealmCanvas.push_back(item);
  }

  // The area has to hold each difficulty at its card scale. Hard, at scale 1, needs 6 x 120 + 5 x
  // 12 = 780 by 516; Medium, at 1.2, about 619 by 461; Easy, at 1.5, 576 by 378.
  engine::RectTransform* grid =
      AnchoredBox("CardsRoot", screen.canvas, Vector2(0.5f, 0.5f), Vector2(40, 50), Vector2(820, 580));
  grid->SetPivot(Vector2(0.5f, 0.5f));
  auto* layout = grid->gameObject().AddComponent<engine::GridLayoutGroup>();
  layout->SetCellSize(Vector2(kCell, kCell));
  layout->SetSpacing(Vector2(12, 12));
  layout->SetChildAlignment(engine::TextAnchor::MiddleCenter);
  controller->_CardsRoot = &grid->gameObject();
  controller->_GridLayout = layout;
  engine::RectTransform* stack = AnchoredBox("InitialCardsRoot", screen.canvas, Vector2(0, 0), Vector2(40, 30), Vector2(kCell, kCell));
  controller->_InitialCardsRoot = &stack->gameObject();

  // The labels are the card counts of the controller's default sizes, 2 x 3, 3 x 4 and 4 x 6, and
  // must change along with them.
  engine::Slider* slider = BuildDifficultySlider(screen.canvas, Vector2(40, 60), {"6", "12", "24"});
  slider->onValueChanged.AddListener([game](float value) {
    if (MatchingPairsController* c = game.Get()) c->OnDifficultyChanged(value);
  });
  controller->_DifficultySlider = slider;

  // Over the cards while two face-up cards are compared.
  engine::RectTransform* blocker = StretchedBox("Blocker", screen.canvas);
  // Fully transparent, yet still an image that takes raycasts, which is how it stops taps while
  // active.
  blocker->gameObject().AddComponent<engine::Image>()->SetColor(Color(1, 1, 1, 0));
  blocker->gameObject().SetActive(false);
  controller->_Blocker = &blocker->gameObject();

  // Created after the blocker and so drawn above it, which keeps the way back usable while two
  // cards are compared.
  IconButton("BackButton", screen.canvas, Vector2(0, 1), Vector2(16, -16), Vector2(88, 88), kArtBackButton, [] {
    if (GameContextManager* contexts = GameContextManager::Get()) contexts->GoToPreviousContext();
  });

  // Only the clips of this set are used. They serve any realm without a set of its own, which
  // includes Hub, as the loop below leaves it out.
  const MatchingPairsRealmAudio defaults = SoundSet(RealmID::Hub, "Default");
  controller->_CardDealClips = defaults.CardDealClips;
  controller->_CardFlipFaceUpClips = defaults.CardFlipFaceUpClips;
  controller->_CardFlipFaceDownClips = defaults.CardFlipFaceDownClips;
  controller->_PairMatched = defaults.PairMatched;
  for (RealmID realm : {RealmID::Sabrae, RealmID::Ulvenne, RealmID::Orvessa, RealmID::Zamirel, RealmID::Sarandor})
    controller->_RealmSpecificAudio.push_back(SoundSet(realm, std::string(engine::EnumName(realm))));
}

}  // namespace

// Must run before the scene is opened, since the controller instantiates both templates by these
// paths during its first deal.
void RegisterMatchingPairsGameScene() {
  engine::TemplateCatalog::Register(MatchingPairsController::cCardPath, BuildCard);
  engine::TemplateCatalog::Register(MatchingPairsController::cEmptyCardPath, BuildPlaceholder);
  engine::SceneCatalog::Register("MatchingPairsGame", BuildMatchingPairsGame);
}

}  // namespace OmrikVault
