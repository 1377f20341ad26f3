/*
 * Registers builder functions that each assemble one popup's object tree under a root they are
 * given, wiring the popup component's references as they go. The builders draw on the public
 * helpers further down: BuildAnimatedShell makes the screen cover and the body, and AddText,
 * AddRichText, AddButton and Heading fill that body. Default sprites and the two animator
 * controllers are created on first use and then shared by the popups that ask for them. A name has
 * to be registered here before a popup can be loaded by it, and button callbacks reach their popup
 * through a handle, not a pointer.
 */
#include "frame/popups/PopupTemplates.h"

#include <map>
#include <string>

#include "engine/core/Scene.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/HorizontalScrollSnap.h"
#include "engine/ui/Layers.h"
#include "engine/ui/Image.h"
#include "engine/ui/PaginationManager.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "frame/popups/ActivityTextPopUp.h"
#include "frame/popups/FullscreenLayoutBlockPopup.h"
#include "frame/popups/GameCompletePopup.h"
#include "frame/popups/PopUpAnimationEventListener.h"
#include "frame/popups/PopupBasicPrefab.h"
#include "frame/popups/PopupEmptyPrefab.h"
#include "frame/popups/PopupWithImageOnLeftTextOnRightPrefab.h"
#include "frame/skins/RealmUiButton.h"
#include "frame/skins/RealmUiImage.h"
#include "frame/skins/RealmUiText.h"
#include "services/localization/LocalizedLabel.h"
#include "services/audio/components/ButtonSfx.h"

namespace OmrikVault::PopupTemplates {
namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

// Offsets below are taken from half the body, 450 x 280. A heading at y * 0.5 - 90 is thus at 190,
// and a bottom button at -y * 0.5 + 90 is at -190.
constexpr Vector2 kBodySize = cBodySize;

// Fill colour of a generated sprite. A name not listed here comes out opaque white. The blocker is
// black with alpha 160 of 255, about 63 percent, so the screen behind it is dimmed but still
// visible.
engine::Color32 DefaultColour(std::string_view name) {
  if (name == cPanelSprite) return {236, 236, 236, 255};
  if (name == cButtonSprite) return {70, 130, 200, 255};
  if (name == cButtonPressedSprite) return {40, 90, 150, 255};
  if (name == cBlockerSprite) return {0, 0, 0, 160};
  return {255, 255, 255, 255};
}

// The open and close transitions start from any state, so neither trigger depends on the popup
// having reached a particular state first. No transition leads back to Idle.
std::shared_ptr<engine::AnimatorController> MakeController(std::string name, bool closingEvent) {
  auto c = std::make_shared<engine::AnimatorController>(std::move(name));
  c->AddTrigger(AnimatedOmrikPopup::cOpenTrigger);
  c->AddTrigger(AnimatedOmrikPopup::cCloseTrigger);
  c->AddState("Idle");
  c->AddState("Open", cOpenClipLength);
  engine::AnimatorState& close = c->AddState("Close", cCloseClipLength);
  // The event sits at the very end of the clip, at 0.25 seconds. Only the body asks for it,
  // because only the body carries the listener component that receives it.
  if (closingEvent) close.AddEvent(cCloseClipLength, PopUpAnimationEventListener::cClosingAnimationFinish);
  c->AddAnyStateTransition("Open").AddCondition(engine::AnimatorConditionMode::If, AnimatedOmrikPopup::cOpenTrigger);
  c->AddAnyStateTransition("Close").AddCondition(engine::AnimatorConditionMode::If, AnimatedOmrikPopup::cCloseTrigger);
  return c;
}

// Adds an object under parent with a fixed size and position. The anchors stay as CreateObject
// left them; use Stretch for a rectangle that has to follow its parent.
RectTransform& Child(RectTransform& parent, std::string_view name, Vector2 position, Vector2 size) {
  RectTransform* rt = RectTransform::CreateObject(name, &parent);
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(position);
  return *rt;
}

// The default sprite is set before the skin component is added, so the name by which a skin
// replaces it is already in place.
engine::Image& SkinnedImage(GameObject& go, std::string_view sprite) {
  auto* image = go.AddComponent<engine::Image>();
  image->SetSprite(DefaultSprite(sprite));
  image->SetType(engine::Image::Type::Sliced);  // the skins keep their borders at their size
  go.AddComponent<RealmSpecificUiImage>();
  return *image;
}

void RegisterGenericTemplates() {
  // The button for the data-driven popups. It is built without a text id or a click listener,
  // since both differ per popup and come from the descriptor. AddButton is not used because the
  // root already exists here and the label is rich text.
  engine::TemplateCatalog::Register(PopupBasicPrefab::cButtonTemplate, [](GameObject& root) {
    RectTransform& rt = RectTransform::Ensure(root);
    root.SetLayer(engine::Layers::UI);
    // Both anchors lie on the parent's left edge at mid height, so a button's x is measured from
    // the left end of the row it is placed in.
    rt.SetAnchors({0, 0.5f}, {0, 0.5f});
    rt.SetSizeDelta({240, 90});
    auto* image = root.AddComponent<engine::Image>();
    image->SetSprite(DefaultSprite(cButtonSprite));
    image->SetType(engine::Image::Type::Sliced);
    auto* button = root.AddComponent<engine::Button>();
    button->SetTargetGraphic(image);
    button->SetTransition(engine::Selectable::Transition::SpriteSwap);
    engine::SpriteState state;
    state.pressedSprite = DefaultSprite(cButtonPressedSprite);
    button->SetSpriteState(state);
    root.AddComponent<RealmSpecificUiButton>();
    root.AddComponent<ButtonSfx>();
    RectTransform* label = RectTransform::CreateObject("Label", &rt);
    Stretch(label->gameObject());
    auto* text = label->gameObject().AddComponent<engine::RichTextLabel>();
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    text->SetFont(engine::FontAsset::Create(cLatinFamily));
    // 32 / 0.6 gives a recorded size of about 53.3, which the label's scaling brings back to 32 on
    // screen.
    text->SetFontSize(32 / kLabelScale);
    text->SetColor(cButtonLabelColour);
    label->gameObject().AddComponent<LocalizedLabelSkrivo>();
  });

  // Common content of the two basic bodies. Only the text column varies, through textX and
  // textWidth; the button row keeps the full 800 units and ignores both. The description covers y
  // from -80 to 160 and the button row from -250 to -130, so a taller description soon runs into
  // the buttons.
  auto basicBody = [](PopupBasicPrefab& popup, RectTransform& body, float textX, float textWidth) {
    popup.TextHeading = &AddRichText(body, "Heading", 48, {textX, kBodySize.y * 0.5f - 90}, {textWidth, 100});
    popup.HeadingLabel = popup.TextHeading->gameObject().AddComponent<LocalizedLabelSkrivo>();
    popup.TextDescription = &AddRichText(body, "Description", 32, {textX, 40}, {textWidth, 240});
    popup.DescriptionLabel = popup.TextDescription->gameObject().AddComponent<LocalizedLabelSkrivo>();
    popup.ButtonsArea = &Child(body, "ButtonsArea", {0, -kBodySize.y * 0.5f + 90}, {kBodySize.x - 100, 120});
  };
  // The helper is captured by value because the builder can run after this function has returned,
  // when a reference to the local would dangle.
  engine::TemplateCatalog::Register("PopUps/PopupGeneric", [basicBody](GameObject& root) {
    auto* popup = root.AddComponent<PopupBasicPrefab>();
    basicBody(*popup, BuildAnimatedShell(root, *popup, kBodySize), 0, kBodySize.x - 100);
  });
  engine::TemplateCatalog::Register("PopUps/PopupGeneric_ImageOnLeftTextOnRight", [basicBody](GameObject& root) {
    auto* popup = root.AddComponent<PopupWithImageOnLeftTextOnRightPrefab>();
    RectTransform& body = BuildAnimatedShell(root, *popup, kBodySize);
    // The text column is 500 wide around x = 150, so it runs from -100 to 400. The picture below
    // is 260 wide around -270, from -400 to -140, which leaves a gap of 40 between them. Change
    // the two together.
    basicBody(*popup, body, 150, kBodySize.x - 400);
    RectTransform& left = Child(body, "LeftSideImage", {-kBodySize.x * 0.5f + 180, 40}, {260, 260});
    popup->LeftSideImage = left.gameObject().AddComponent<engine::Image>();
  });
  engine::TemplateCatalog::Register("PopUps/PopupGeneric_Empty", [](GameObject& root) {
    auto* popup = root.AddComponent<PopupEmptyPrefab>();
    RectTransform& body = BuildAnimatedShell(root, *popup, kBodySize);
    // The panel covers the whole body and stays empty here; the popup gets it as the place for its
    // custom content.
    RectTransform* panel = RectTransform::CreateObject("Panel", &body);
    Stretch(panel->gameObject());
    popup->Panel = &panel->gameObject();
  });
}

void RegisterSharedPopups() {
  engine::TemplateCatalog::Register("PopUps/PopupActivityText", [](GameObject& root) {
    auto* popup = root.AddComponent<ActivityTextPopUp>();
    RectTransform& rt = Stretch(root);
    // The position is read from the component just added, so the component has to exist before the
    // panel is laid out. This popup has no shell: it gets neither an input blocker nor animators.
    RectTransform& panel = Child(rt, "Background", {0, popup->_TextAnchoredPositionY + 200}, {1200, 200});
    popup->BackgroundImage = &SkinnedImage(panel.gameObject(), cPanelSprite);
    popup->BackgroundTransform = &panel;
    RectTransform* textRect = RectTransform::CreateObject("Text", &panel);
    Stretch(textRect->gameObject());
    auto* text = textRect->gameObject().AddComponent<engine::Text>();
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    text->SetFontSize(40);
    textRect->gameObject().AddComponent<RealmSpecificUiText>();
    popup->_Text = text;
  });

  engine::TemplateCatalog::Register("PopUps/PopupCompleteGame", [](GameObject& root) {
    auto* popup = root.AddComponent<GameCompletePopup>();
    RectTransform& body = BuildAnimatedShell(root, *popup, kBodySize);
    Heading(body, "Activity_Complete");
    RectTransform& stars = Child(body, "StarParticles", {0, 0}, kBodySize);
    // Both particle objects and the play button are built inactive and handed to the popup, so
    // nothing of them shows until they are activated.
    stars.gameObject().SetActive(false);
    RectTransform& hearts = Child(body, "HeartParticles", {0, 0}, kBodySize);
    hearts.gameObject().SetActive(false);
    popup->_StarParticles = &stars.gameObject();
    popup->_HeartParticles = &hearts.gameObject();
    // A handle, not a raw pointer: a press that arrives after the popup is destroyed gets null
    // from Get and does nothing.
    engine::Handle<GameCompletePopup> self(popup);
    engine::Button& play = AddButton(body, "PlayButton", "Activity_PlayAgain", {0, -kBodySize.y * 0.5f + 90}, [self] {
      if (GameCompletePopup* p = self.Get()) p->OnClickPlayAgain();
    }, "OnClickPlayAgain");
    play.gameObject().SetActive(false);
    popup->_PlayButton = &play.gameObject();
  });

  // Laid out for the popup canvas's 1024 x 768 units: pages above, their dots, the close button.
  engine::TemplateCatalog::Register("PopUps/FullscreenLayoutBlockPopup", [](GameObject& root) {
    // Used for the pages and for the dots, so that their numbers agree. The page texts take the
    // ids FullscreenPopup_Page0 to FullscreenPopup_Page3, so a further page needs a further text.
    constexpr int kPages = 4;
    auto* popup = root.AddComponent<FullscreenLayoutBlockPopup>();
    RectTransform& rt = Stretch(root);
    popup->BackgroundImage = &SkinnedImage(root, cPanelSprite);
    // Vertically the view covers -200 to 320, the dots -255 to -215 and the close button -365 to
    // -275, which all fit in the canvas's -384 to 384.
    RectTransform& view = Child(rt, "ScrollView", {0, 60}, {940, 520});
    auto* scroll = view.gameObject().AddComponent<engine::ScrollRect>();
    scroll->SetMovementType(engine::ScrollRect::MovementType::Unrestricted);
    view.gameObject().AddComponent<engine::RectMask2D>();  // the pages beside the one shown stay hidden
    RectTransform* content = RectTransform::CreateObject("Content", &view);
    scroll->SetContent(content);
    for (int i = 0; i < kPages; ++i) {
      // All pages are created at the same position; no spacing between them is set in this
      // builder.
      RectTransform& page = Child(*content, "Page_" + std::to_string(i), {0, 0}, {940, 520});
      auto* element = page.gameObject().AddComponent<FullscreenPopupElement>();
      element->Text = &AddText(page, "Text", "FullscreenPopup_Page" + std::to_string(i), 30, {0, -200}, {880, 80});
      RectTransform& picture = Child(page, "Image", {0, 40}, {680, 360});
      element->Image = picture.gameObject().AddComponent<engine::RawImage>();
    }
    auto* snap = view.gameObject().AddComponent<engine::HorizontalScrollSnap>();
    RectTransform& dots = Child(rt, "Pagination", {0, -235}, {400, 40});
    auto* pagination = dots.gameObject().AddComponent<engine::PaginationManager>();
    for (int i = 0; i < kPages; ++i) {
      // Four dots, 60 apart, at x = -90, -30, 30 and 90, which centres the row. For another page
      // count the start of -90 has to change too.
      RectTransform& dot = Child(dots, "Toggle_" + std::to_string(i), {-90.0f + 60.0f * static_cast<float>(i), 0}, {36, 36});
      auto* image = dot.gameObject().AddComponent<engine::Image>();
      image->SetSprite(DefaultSprite(cButtonSprite));
      dot.gameObject().AddComponent<engine::Toggle>();
    }
    // The pagination and the scroll snap refer to each other, so the links are made once both
    // exist.
    pagination->SetScrollSnap(snap);
    snap->SetPagination(&dots.gameObject());
    popup->_PaginationManager = pagination;
    engine::Handle<FullscreenLayoutBlockPopup> self(popup);
    AddButton(rt, "CloseButton", "Popup_Close", {0, -320}, [self] {
      if (FullscreenLayoutBlockPopup* p = self.Get()) p->OnTapCloseButton();
    }, "OnTapCloseButton");
  });

  // The parents' corner information: a plain popup without a class of its own.
  engine::TemplateCatalog::Register("PopUps/PopupGameBenefits", [](GameObject& root) {
    // A GenericOmrikPopup has no animators to wire, so BuildAnimatedShell, which needs an
    // AnimatedOmrikPopup, does not apply. The body is built by hand and the button calls Hide
    // directly.
    auto* popup = root.AddComponent<GenericOmrikPopup>();
    RectTransform& rt = Stretch(root);
    RectTransform& body = Child(rt, "Body", {0, 0}, kBodySize);
    popup->BackgroundImage = &SkinnedImage(body.gameObject(), cPanelSprite);
    Heading(body, "ParentsCorner_GameBenefits");
    engine::Handle<GenericOmrikPopup> self(popup);
    AddButton(body, "CloseButton", "Popup_Close", {0, -kBodySize.y * 0.5f + 90}, [self] {
      if (GenericOmrikPopup* p = self.Get()) p->Hide();
    }, "Hide");
  });
}

}  // namespace

// The text is a text id, as in AddText. With the standard body the heading is 800 x 100, centred
// at y = 190; for a body of another size it still uses the standard measures.
engine::Text& Heading(engine::RectTransform& body, std::string_view text) {
  engine::Text& heading = AddText(body, "Heading", text, 48, {0, kBodySize.y * 0.5f - 90}, {kBodySize.x - 100, 100});
  heading.gameObject().AddComponent<RealmSpecificUiText>();
  return heading;
}

// The first call for a name paints a 32 x 32 texture and stores the sprite; later calls return the
// stored one. A change made to a returned sprite therefore shows wherever that name is used. The
// sprite carries its name because the skins replace pictures by name.
engine::SpritePtr DefaultSprite(std::string_view name) {
  static std::map<std::string, engine::SpritePtr, std::less<>> sprites;
  if (auto it = sprites.find(name); it != sprites.end()) return it->second;
  auto texture = engine::Texture2D::CreateFilled(name, 32, 32, DefaultColour(name));
  engine::SpritePtr sprite = engine::Sprite::Create(texture);
  sprite->SetName(name);
  sprites.emplace(std::string(name), sprite);
  return sprite;
}

// One controller serves the bodies of all popups built by BuildAnimatedShell, and it is const so
// that no popup can alter it for the others.
std::shared_ptr<const engine::AnimatorController> BodyController() {
  static const std::shared_ptr<const engine::AnimatorController> controller = MakeController("PopupBody", true);
  return controller;
}

// The same triggers and clip lengths as the body, so blocker and body can run in step, but without
// the closing event: a close is reported once, by the body.
std::shared_ptr<const engine::AnimatorController> InputBlockerController() {
  static const std::shared_ptr<const engine::AnimatorController> controller = MakeController("PopupInputBlocker", false);
  return controller;
}

// With the anchors on the parent's corners the size delta is the difference from the parent's
// size, so zero makes the rectangle match the parent and follow it when it resizes. It also puts
// the object on the UI layer.
engine::RectTransform& Stretch(engine::GameObject& go) {
  RectTransform& rt = RectTransform::Ensure(go);
  go.SetLayer(engine::Layers::UI);
  rt.SetAnchors({0, 0}, {1, 1});
  rt.SetSizeDelta({0, 0});
  rt.SetAnchoredPosition({0, 0});
  return rt;
}

// The blocker is made before the body and so comes first among the root's children. It gets no
// skin component, unlike the body's panel. The popup must be a component that outlives neither
// root nor its children, as it keeps references to both animators and to the panel image.
engine::RectTransform& BuildAnimatedShell(engine::GameObject& root, AnimatedOmrikPopup& popup, engine::Vector2 bodySize) {
  RectTransform& rt = Stretch(root);
  RectTransform* blocker = RectTransform::CreateObject("InputBlocker", &rt);
  Stretch(blocker->gameObject());
  auto* blockerImage = blocker->gameObject().AddComponent<engine::Image>();
  blockerImage->SetSprite(DefaultSprite(cBlockerSprite));
  popup._InputBlockerAnimator = blocker->gameObject().AddComponent<engine::Animator>(InputBlockerController());

  RectTransform& body = Child(rt, "Body", {0, 0}, bodySize);
  popup.BackgroundImage = &SkinnedImage(body.gameObject(), cPanelSprite);
  popup._PopUpAnimator = body.gameObject().AddComponent<engine::Animator>(BodyController());
  // The listener sits on the same object as the animator whose closing clip raises the event.
  body.gameObject().AddComponent<PopUpAnimationEventListener>();
  return body;
}

// An empty text gives a label without localisation, for callers that set the words themselves.
engine::Text& AddText(engine::RectTransform& parent, std::string_view name, std::string_view text, int fontSize,
                      engine::Vector2 position, engine::Vector2 size) {
  RectTransform& rt = Child(parent, name, position, size);
  auto* label = rt.gameObject().AddComponent<engine::Text>();
  label->SetText(text);
  label->SetFontSize(fontSize);
  label->SetAlignment(engine::TextAnchor::MiddleCenter);
  label->SetColor(engine::Color(0.15f, 0.15f, 0.2f, 1));
  // A text given at build time is a text id, shown in the current language when the label starts.
  if (!text.empty()) rt.gameObject().AddComponent<LocalizedLabel>()->TextID = std::string(text);
  return *label;
}

// Only the look is set: the caller adds the text and any localising component. A fontSize of 48 is
// recorded as 48 / 0.6 = 80.
engine::RichTextLabel& AddRichText(engine::RectTransform& parent, std::string_view name, float fontSize,
                                   engine::Vector2 position, engine::Vector2 size) {
  RectTransform& rt = Child(parent, name, position, size);
  auto* label = rt.gameObject().AddComponent<engine::RichTextLabel>();
  label->SetFont(engine::FontAsset::Create(cLatinFamily));
  label->SetFontSize(fontSize / kLabelScale);
  label->SetAlignment(engine::TextAnchor::MiddleCenter);
  label->SetColor(engine::Color(0.15f, 0.15f, 0.2f, 1));
  return *label;
}

// The label is a text id. onClick is stored in the button and can be called as long as the button
// exists, so it should capture handles to objects that may go earlier.
engine::Button& AddButton(engine::RectTransform& parent, std::string_view name, std::string_view label,
                          engine::Vector2 position, std::function<void()> onClick, std::string_view methodName) {
  RectTransform& rt = Child(parent, name, position, {240, 90});
  auto* image = rt.gameObject().AddComponent<engine::Image>();
  image->SetSprite(DefaultSprite(cButtonSprite));
  image->SetType(engine::Image::Type::Sliced);
  auto* button = rt.gameObject().AddComponent<engine::Button>();
  // The sprite swap acts on the target graphic, so the image has to be assigned for the pressed
  // sprite to show.
  button->SetTargetGraphic(image);
  button->SetTransition(engine::Selectable::Transition::SpriteSwap);
  engine::SpriteState state;
  state.pressedSprite = DefaultSprite(cButtonPressedSprite);
  button->SetSpriteState(state);
  button->onClick.AddPersistentListener(std::move(onClick), methodName);
  rt.gameObject().AddComponent<RealmSpecificUiButton>();
  rt.gameObject().AddComponent<ButtonSfx>();
  // AddText gives its usual dark blue-grey; the button colour then replaces it.
  AddText(rt, "Label", label, 32, {0, 0}, {240, 90}).SetColor(cButtonLabelColour);
  return *button;
}

// Call this before the first popup is loaded by name.
void RegisterPopupTemplates() {
  RegisterGenericTemplates();
  RegisterSharedPopups();
}

}  // namespace OmrikVault::PopupTemplates
