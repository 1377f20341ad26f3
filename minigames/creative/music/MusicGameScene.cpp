/*
 * Builds the music scene and one board template per realm from the two tables below. The scene
 * itself holds just a back button and a stretched box with the loader; when that starts, it
 * instantiates the current realm's template, which runs BuildBoard. BuildBoard wires the parts by
 * hand: the controller gets the colours and the list of buttons, and each button gets its source,
 * clips and note effect. Template names and the loader share one prefix, so the two must change
 * together.
 */
#include "minigames/creative/music/MusicGameScene.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "frame/contexts/GameContextManager.h"
#include "frame/popups/PopupTemplates.h"
#include "minigames/creative/music/MusicGameController.h"
#include "minigames/shared/GameScreenKit.h"
#include "minigames/shared/MinigameArt.h"
#include "minigames/shared/MinigameResources.h"

namespace OmrikVault {
namespace {

using engine::Color;
using engine::Vector2;

struct Board {
  RealmID realm;
  Color backdrop;
  // A button's track index selects from this list, so it has room for three loops at most; a
  // fourth would get the black that GetColor returns out of range.
  Color colours[4];  // silent, loop 1, 2, 3
};
const Board kBoards[] = {
    {RealmID::Hub, Color(0.95f, 0.9f, 0.97f, 1), {Color::white, Color(0.95f, 0.6f, 0.8f, 1), Color(0.7f, 0.55f, 0.95f, 1), Color(0.5f, 0.8f, 0.95f, 1)}},
    {RealmID::Sabrae, Color(0.88f, 0.95f, 0.86f, 1), {Color::white, Color(0.55f, 0.85f, 0.45f, 1), Color(0.95f, 0.8f, 0.35f, 1), Color(0.9f, 0.55f, 0.35f, 1)}},
    {RealmID::Ulvenne, Color(0.86f, 0.93f, 0.98f, 1), {Color::white, Color(0.45f, 0.7f, 0.95f, 1), Color(0.4f, 0.9f, 0.85f, 1), Color(0.95f, 0.85f, 0.5f, 1)}},
    {RealmID::Orvessa, Color(0.84f, 0.95f, 0.95f, 1), {Color::white, Color(0.3f, 0.8f, 0.8f, 1), Color(0.95f, 0.6f, 0.55f, 1), Color(0.6f, 0.75f, 0.95f, 1)}},
    {RealmID::Zamirel, Color(0.99f, 0.93f, 0.82f, 1), {Color::white, Color(0.95f, 0.7f, 0.3f, 1), Color(0.85f, 0.45f, 0.35f, 1), Color(0.5f, 0.75f, 0.4f, 1)}},
    {RealmID::Sarandor, Color(0.9f, 0.93f, 0.98f, 1), {Color::white, Color(0.75f, 0.5f, 0.3f, 1), Color(0.35f, 0.55f, 0.85f, 1), Color(0.9f, 0.8f, 0.4f, 1)}},
};

struct Instrument {
  const char* name;
  int loops;
};
// Each name is used twice, for the button's sprite and for its clip files: Drums with 2 loops
// loads Drums_1 and Drums_2 from the realm's folder. The button loop in BuildBoard counts to 4 and
// must follow the length of this table.
const Instrument kInstruments[] = {{"Drums", 2}, {"Bass", 2}, {"Chords", 2}, {"Tune", 3}};

void BuildBoard(engine::GameObject& root, const Board& board) {
  engine::RectTransform& rt = engine::RectTransform::Ensure(root);
  rt.SetAnchors(Vector2(0, 0), Vector2(1, 1));
  rt.SetSizeDelta(Vector2(0, 0));
  auto* backdrop = root.AddComponent<engine::Image>();
  backdrop->SetColor(board.backdrop);
  // The backdrop fills the whole board and is only decoration, so it is kept out of pointer hits.
  backdrop->SetRaycastTarget(false);
  auto* controller = root.AddComponent<MusicGameController>();
  controller->_Colors.assign(std::begin(board.colours), std::end(board.colours));
  const std::string folder = "Audio/MusicGame/" + std::string(engine::EnumName(board.realm)) + "/";
  for (int i = 0; i < 4; ++i) {
    const Instrument& instrument = kInstruments[i];
    // Centres fall at -360, -120, 120 and 360, symmetric about the middle; with buttons 200 wide
    // this leaves gaps of 40.
    const float x = -360.0f + 240.0f * static_cast<float>(i);
    engine::RectTransform* box =
        AnchoredBox("MusicButton_" + std::to_string(i + 1), &rt, Vector2(0.5f, 0.5f), Vector2(x, 0), Vector2(200, 200));
    box->SetPivot(Vector2(0.5f, 0.5f));
    auto* image = box->gameObject().AddComponent<engine::Image>();
    image->SetSprite(MinigameResources::LoadSprite(std::string("MusicGame/") + instrument.name));
    image->SetColor(board.colours[0]);
    auto* button = box->gameObject().AddComponent<engine::Button>();
    button->SetTargetGraphic(image);
    auto* source = box->gameObject().AddComponent<engine::AudioSource>();
    source->SetLoop(true);
    // Four loops together stay below full scale.
    source->SetVolume(0.35f);
    auto* music = box->gameObject().AddComponent<MusicGameButton>();
    // Set here, so the button's Start keeps this source and does not search for one.
    music->AudioSource = source;
    // A clip that does not load is skipped and the later ones move up, which shortens the button's
    // cycle by one tap.
    for (int k = 1; k <= instrument.loops; ++k)
      if (auto clip = engine::AudioClip::LoadResource(folder + instrument.name + "_" + std::to_string(k),
                                                      engine::AudioClipLoadType::DecompressOnLoad))
        music->AudioClips.push_back(clip);
    // Notes over the button while it plays, in the loop's colour.
    engine::RectTransform* notesBox = AnchoredBox("Notes", box, Vector2(0.5f, 1), Vector2(0, 10), Vector2(160, 70));
    notesBox->SetPivot(Vector2(0.5f, 0));
    engine::Text* notes = TextLabel(notesBox, 56, Color::white);
    notes->SetText("\u266A \u266B");
    // Buttons begin silent, so the notes stay hidden until a tap turns a loop on.
    notesBox->gameObject().SetActive(false);
    // The other two effect handles stay empty on these boards, and SetUpParticles skips them.
    music->_MusicNotesParticles = notes;
    for (int k = 1; k <= 3; ++k) {
      // Starts at 1 to leave out the silent colour, so loop 1 is at index 0 here, which is why
      // OnClick passes the track index minus one. Each channel is darkened to 55 percent, for
      // example 0.6 to 0.33.
      Color c = board.colours[k];
      music->_NotesColors.push_back(Color(c.r * 0.55f, c.g * 0.55f, c.b * 0.55f, 1));
    }
    // The controller rewinds only the buttons in this list; one left out would not restart with
    // the cycle.
    controller->_Buttons.emplace_back(music);
  }
}

void BuildMusicGame(engine::Scene& scene) {
  GameScreen screen = BuildGameScreen(scene, "MusicGame", Color(0.95f, 0.95f, 0.95f, 1));
  StretchedBox("Board", screen.canvas)->gameObject().AddComponent<MusicGameLoader>();
  IconButton("BackButton", screen.canvas, Vector2(0, 1), Vector2(16, -16), Vector2(88, 88), kArtBackButton, [] {
    if (GameContextManager* contexts = GameContextManager::Get()) contexts->GoToPreviousContext();
  });
}

}  // namespace

void RegisterMusicGameScene() {
  // The builder runs later and keeps a reference to its board. That holds because kBoards has
  // static storage; looping over copies would leave the reference dangling.
  for (const Board& board : kBoards)
    engine::TemplateCatalog::Register(std::string(MusicGameLoader::cPrefabPrefix) + std::string(engine::EnumName(board.realm)),
                                      [&board](engine::GameObject& root) { BuildBoard(root, board); });
  engine::SceneCatalog::Register("MusicGame", BuildMusicGame);
}

}  // namespace OmrikVault
