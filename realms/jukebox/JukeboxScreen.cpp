/*
 * Builds the jukebox canvas in code: a scroll view whose content holds one card per track, and a
 * confirm button below it. The carousel component on the view later collects the cards from the
 * content and moves that content sideways, so card spacing, card order and indexes here have to
 * agree with what it computes.
 */
#include "realms/jukebox/JukeboxScreen.h"

#include <string>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "frame/popups/PopupTemplates.h"
#include "realms/jukebox/Jukebox.h"

namespace OmrikVault {

void AddJukeboxScreen(engine::Scene&, engine::GameObject& root) {
  using engine::RectTransform;
  RectTransform* canvasRect = RectTransform::CreateObject("JukeBoxCanvas", &root.transform());
  engine::GameObject& ui = canvasRect->gameObject();
  ui.SetLayer(engine::Layers::UI);
  ui.AddComponent<engine::Canvas>()->SetSortingOrder(20);
  auto* scaler = ui.AddComponent<engine::CanvasScaler>();
  scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler->SetReferenceResolution({1024, 768});
  scaler->SetMatchWidthOrHeight(0.5f);
  ui.AddComponent<engine::GraphicRaycaster>();

  RectTransform* view = RectTransform::CreateObject("ScrollView", canvasRect);
  view->gameObject().SetLayer(engine::Layers::UI);
  // The view is wider than one card on purpose: with a card centred, the next begins 325 from the
  // middle and the edge lies at 512, so 187 units of it show.
  view->SetSizeDelta({1024, 340});
  view->SetAnchoredPosition({0, 40});
  RectTransform* content = RectTransform::CreateObject("Content", view);
  content->gameObject().SetLayer(engine::Layers::UI);
  content->SetSizeDelta({450, 300});
  // It sits on the same object as ScrollViewSnap, which looks for it there, and needs its content
  // set before that component starts.
  auto* scroll = view->gameObject().AddComponent<engine::ScrollRect>();
  scroll->SetContent(content);
  // The carousel moves by swipes and taps, never by dragging the content.
  scroll->SetHorizontal(false);
  scroll->SetVertical(false);
  // The content is one card wide, yet the carousel shifts it as far as -2200 for the fifth card.
  // Unrestricted movement keeps the scroll view from pulling it back into bounds.
  scroll->SetMovementType(engine::ScrollRect::MovementType::Unrestricted);

  struct Track {
    GameAudio::Music music;
    const char* name;
    const char* text;
    engine::Color colour;
  };
  // The order here is the order on screen, and the first entry is the card the carousel opens on.
  const Track tracks[] = {
      {GameAudio::Music::Hub, "Hub", "JukeBox_Hub", engine::Color(0.95f, 0.55f, 0.3f)},
      {GameAudio::Music::SummerDay, "SummerDay", "JukeBox_SummerDay", engine::Color(0.95f, 0.8f, 0.3f)},
      {GameAudio::Music::Quenmoor, "Quenmoor", "JukeBox_Quenmoor", engine::Color(0.5f, 0.5f, 0.75f)},
      {GameAudio::Music::BrundoAndSabrae, "BrundoAndSabrae", "JukeBox_BrundoAndSabrae", engine::Color(0.85f, 0.45f, 0.6f)},
      {GameAudio::Music::Forest, "Forest", "JukeBox_Forest", engine::Color(0.35f, 0.65f, 0.35f)},
  };
  int index = 0;
  for (const Track& t : tracks) {
    RectTransform* card = RectTransform::CreateObject(std::string("Card_") + t.name, content);
    card->gameObject().SetLayer(engine::Layers::UI);
    card->SetSizeDelta({450, 300});
    // The step of 550 is ScrollViewSnap's _ElementWidth plus _ElementsSpacing, 450 + 100. Change
    // them together, or cards will stop off centre.
    card->SetAnchoredPosition({550.0f * static_cast<float>(index), 0});
    card->gameObject().AddComponent<engine::Image>()->SetColor(t.colour);
    auto* track = card->gameObject().AddComponent<SoundTrackHandler>();
    track->_Music = t.music;
    // Counts up with the order of creation, so it equals the card's place in the carousel's list.
    track->_Index = index++;
    engine::Text& label = PopupTemplates::AddText(*card, "Label", t.text, 44, {0, -90}, {420, 90});
    label.SetColor(PopupTemplates::cButtonLabelColour);
    // A round "record" on the card.
    RectTransform* disc = RectTransform::CreateObject("Record", card);
    disc->gameObject().SetLayer(engine::Layers::UI);
    disc->SetSizeDelta({150, 150});
    disc->SetAnchoredPosition({0, 40});
    auto* image = disc->gameObject().AddComponent<engine::Image>();
    image->SetColor(engine::Color(0.15f, 0.12f, 0.12f));
    // Lets a press on the disc reach the card behind it, which handles the tap.
    image->SetRaycastTarget(false);
  }
  auto* snap = view->gameObject().AddComponent<ScrollViewSnap>();
  snap->_FirstActiveElement = 0;

  auto* manager = ui.AddComponent<GramophoneManager>();
  // The button's callback keeps a handle, so a press does nothing once the manager is gone.
  engine::Handle<GramophoneManager> self(manager);
  engine::Button& confirm = PopupTemplates::AddButton(*canvasRect, "ConfirmButton", "JukeBox_Confirm", {0, -280}, [self] {
    if (GramophoneManager* m = self.Get()) m->ConfirmMusic();
  }, "ConfirmMusic");
  (void)confirm;
}

}  // namespace OmrikVault
