/*
 * Builds the parents' corner screen in code and registers the builder under its scene name. Small
 * helpers make boxes, fills, labels, buttons and ticks; BuildParentsCorner places them in two
 * columns and gives each section component the widgets it works with. Taps travel from a widget's
 * listener through an engine handle to a method of the section, which does the actual work. The
 * sections for the play-time limit and the storybook attach their toggle listeners themselves.
 */
#include "frontend/parents/ParentsCornerScene.h"

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layers.h"
#include "frame/popups/PopupTemplates.h"
#include "frame/startup/OmrikSceneManager.h"
#include "frontend/parents/ParentsCornerBackButton.h"
#include "frontend/parents/ParentsCornerSections.h"
#include "frontend/parents/ParentsCornerUIHandler.h"
#include "services/localization/LocalizedLabel.h"

namespace OmrikVault {
namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using namespace PopupTemplates;

const engine::Color kInk(0.12f, 0.14f, 0.2f, 1);
const engine::Color kPanel(0.95f, 0.93f, 0.86f, 1);

// Every box is put on the UI layer here, so helpers built on Box need not set it. The position is
// an offset within the parent, so moving a section moves its contents along.
RectTransform& Box(RectTransform& parent, std::string_view name, Vector2 at, Vector2 size) {
  RectTransform* rt = RectTransform::CreateObject(name, &parent);
  rt->gameObject().SetLayer(engine::Layers::UI);
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(at);
  return *rt;
}

engine::Image& Fill(RectTransform& rt, engine::Color colour) {
  auto* image = rt.gameObject().AddComponent<engine::Image>();
  image->SetColor(colour);
  // Fills are decoration by default and let taps through to what lies behind; a fill that must be
  // tapped has to turn this on again, as the e-mail field does.
  image->SetRaycastTarget(false);
  return *image;
}

// A screen-overlay canvas over the whole screen, laid out for 1024x768.
RectTransform& ScreenCanvas(engine::Scene& scene, GameObject& root, std::string_view name) {
  GameObject* canvasObject = scene.CreateObject(std::string(name), &root);
  canvasObject->SetLayer(engine::Layers::UI);
  RectTransform& rt = RectTransform::Ensure(*canvasObject);
  canvasObject->AddComponent<engine::Canvas>();
  auto* scaler = canvasObject->AddComponent<engine::CanvasScaler>();
  scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler->SetReferenceResolution(Vector2(1024, 768));
  // By height: the screens are laid out in a 4:3 box, which wider screens show whole.
  scaler->SetMatchWidthOrHeight(1.0f);
  canvasObject->AddComponent<engine::GraphicRaycaster>();
  RectTransform& background = Box(rt, "Background", {0, 0}, {0, 0});
  // Anchored to all four corners with a size delta of zero, the background always takes the
  // canvas's size, also on screens wider than the reference.
  background.SetAnchors({0, 0}, {1, 1});
  Fill(background, kPanel);
  return rt;
}

engine::Text& Label(RectTransform& parent, std::string_view name, std::string_view textId, int size, Vector2 at,
                    Vector2 box, engine::TextAnchor align = engine::TextAnchor::MiddleLeft) {
  engine::Text& text = AddText(parent, name, textId, size, at, box);
  text.SetColor(kInk);
  text.SetAlignment(align);
  return text;
}

// Resizes both the button and its caption, since AddButton takes no size. It relies on AddButton
// making a child called "Label" with a text on it; the lookup is not checked for null, so renaming
// that child breaks every button here.
engine::Button& SmallButton(RectTransform& parent, std::string_view name, std::string_view textId, Vector2 at,
                            Vector2 size, std::function<void()> press, std::string_view method, int fontSize = 24) {
  engine::Button& b = AddButton(parent, name, textId, at, std::move(press), method);
  b.gameObject().GetComponent<RectTransform>()->SetSizeDelta(size);
  auto* label = b.transform().Find("Label")->gameObject().GetComponent<RectTransform>();
  // Five units are kept free on each side of the caption.
  label->SetSizeDelta({size.x - 10, size.y});
  label->gameObject().GetComponent<engine::Text>()->SetFontSize(fontSize);
  return b;
}

// A box with a tick that shows while on, and its label to the right.
engine::Toggle& Tick(RectTransform& parent, std::string_view name, std::string_view textId, Vector2 at, float width) {
  RectTransform& rt = Box(parent, name, at, {width, 48});
  // Added directly and not through Fill, because this image is the toggle's tap area and Fill
  // would turn its raycasts off. It covers the whole row, so tapping the label works as well as
  // tapping the square.
  auto* hit = rt.gameObject().AddComponent<engine::Image>();
  hit->SetColor(engine::Color(1, 1, 1, 0.55f));
  auto* toggle = rt.gameObject().AddComponent<engine::Toggle>();
  toggle->SetTargetGraphic(hit);
  // The square's centre sits 26 units in from the left edge. With a width of 226 that is -113 + 26
  // = -87, so it spans -105 to -69, and the label, 162 wide around 28, starts at -53 and clears
  // it.
  RectTransform& square = Box(rt, "Box", {-width * 0.5f + 26, 0}, {36, 36});
  Fill(square, engine::Color(0.3f, 0.35f, 0.45f, 1));
  RectTransform& tick = Box(square, "Checkmark", {0, 0}, {24, 24});
  // The toggle shows and hides this inner square with its state; the darker box around it stays
  // visible.
  toggle->SetGraphic(&Fill(tick, engine::Color(0.2f, 0.75f, 0.35f, 1)));
  Label(rt, "Label", textId, 22, {28, 0}, {width - 64, 44});
  return *toggle;
}

// Makes a section's box and puts its component on it. The component is returned for wiring, while
// the box goes out through `out` as the parent for the section's widgets.
template <class T>
T& Section(RectTransform& parent, std::string_view name, Vector2 at, Vector2 size, RectTransform** out) {
  RectTransform& rt = Box(parent, name, at, size);
  *out = &rt;
  return *rt.gameObject().AddComponent<T>();
}

// The tree is root, canvas, then a 1000x760 screen object that carries the handler, with every
// section as a direct child of it. Listeners capture engine handles and not raw pointers, and test
// them on each call, so a tap that arrives after a section is gone does nothing.
void BuildParentsCorner(engine::Scene& scene) {
  GameObject* root = scene.CreateObject("ParentsCorner");
  RectTransform& canvas = ScreenCanvas(scene, *root, "ParentsCornerCanvas");
  RectTransform& screen = Box(canvas, "ParentsCornerUIHandler", {0, 0}, {1000, 760});
  screen.gameObject().AddComponent<ParentsCornerUIHandler>();
  Label(screen, "Title", "PC_Title", 36, {60, 340}, {600, 60}, engine::TextAnchor::MiddleCenter);

  // The button needs its callback before the back component can exist, as that component is added
  // to the button's own object. The shared handle bridges the gap: the callback holds it empty at
  // first, and it is filled right after the button is made.
  auto backHandle = std::make_shared<engine::Handle<ParentsCornerBackButton>>();
  engine::Button& back = SmallButton(screen, "BackButton", "PC_Back", {-410, 340}, {160, 60}, [backHandle] {
    if (ParentsCornerBackButton* b = backHandle->Get()) b->OnClickBack();
  }, "OnClickBack");
  *backHandle = back.gameObject().AddComponent<ParentsCornerBackButton>();

  // Repointed by each Section call below, so widgets must be added to a section before the next
  // one is made.
  RectTransform* rt = nullptr;
  // Left column: the play-time limit, e-mail, the gallery permission, the books.
  auto& lengths = Section<ParentsCornerGameLengths>(screen, "GameLength", {-250, 210}, {480, 170}, &rt);
  Label(*rt, "Heading", "PC_GameLength_Title", 26, {0, 62}, {460, 40});
  // The order of these four is a contract with ParentsCornerGameLengths, which pairs them by
  // position with Short, Normal, Long and UnlimitedTime. Swapping two would save the wrong limit.
  lengths.mToggle01 = &Tick(*rt, "GameLength_Short", "PC_GameLength_Short", {-118, 12}, 226);
  lengths.mToggle02 = &Tick(*rt, "GameLength_Normal", "PC_GameLength_Normal", {118, 12}, 226);
  lengths.mToggle03 = &Tick(*rt, "GameLength_Long", "PC_GameLength_Long", {-118, -48}, 226);
  lengths.mToggle04 = &Tick(*rt, "GameLength_Unlimited", "PC_GameLength_Unlimited", {118, -48}, 226);

  auto& email = Section<ParentsCornerEmailNotfications>(screen, "Email", {-250, 20}, {480, 190}, &rt);
  Label(*rt, "Heading", "PC_Email_Title", 26, {0, 72}, {460, 40});
  Label(*rt, "Text", "PC_Email_Text", 18, {0, 36}, {460, 36});
  RectTransform& field = Box(*rt, "EmailInput", {0, -10}, {460, 52});
  // The field must receive taps to get the focus, so the raycast that Fill turned off is turned on
  // again.
  Fill(field, engine::Color::white).SetRaycastTarget(true);
  auto* input = field.gameObject().AddComponent<engine::InputField>();
  engine::Text& typed = Label(field, "Text", "", 24, {0, 0}, {440, 48});
  input->SetTextComponent(&typed);
  input->SetCharacterLimit(254);
  engine::Text& hint = Label(field, "Placeholder", "PC_Email_Placeholder", 22, {0, 0}, {440, 48});
  hint.SetColor(engine::Color(0.35f, 0.37f, 0.42f, 1));
  input->SetPlaceholder(&hint);
  email._EmailAddressInput = input;
  engine::Handle<ParentsCornerEmailNotfications> emailHandle(&email);
  input->onSubmit.AddListener([emailHandle](const std::string&) {
    if (auto* e = emailHandle.Get()) e->OnEmailAddressSubmit();
  });
  input->onValueChanged.AddListener([emailHandle](const std::string&) {
    if (auto* e = emailHandle.Get()) e->OnEmailAddressInputChanged();
  });
  // Makes one message line inside a frame of its own. The frame starts hidden while the text in it
  // stays active, and the section shows or hides the line through the text's parent. All three
  // frames lie in the same place, so only one should be visible at a time. The lambda reads `rt`
  // by reference and must run while it still points to the e-mail section.
  auto message = [&](std::string_view name, std::string_view textId) {
    RectTransform& frame = Box(*rt, std::string(name) + "Frame", {0, -66}, {460, 52});
    engine::Text& text = Label(frame, name, textId, 18, {0, 0}, {450, 50});
    frame.gameObject().SetActive(false);
    return &text;
  };
  email._InvalidEmailMessage = message("InvalidEmailMessage", "ParentsCorner_EmailInvalid");
  email._EmailRegisterdTextMessage = message("EmailRegisteredMessage", "ParentsCorner_EmailRegistered");
  email._EmailStatusMessage = message("EmailStatusMessage", "");

  auto& photos = Section<ParentsCornerUIPermissionsSection>(screen, "Permissions", {-250, -130}, {480, 90}, &rt);
  Label(*rt, "Heading", "PC_Permissions_Title", 26, {0, 24}, {460, 40});
  photos._PhotoToggle = &Tick(*rt, "PhotoToggle", "PC_Permissions_Toggle", {0, -22}, 460);
  engine::Handle<ParentsCornerUIPermissionsSection> photosHandle(&photos);
  // The new value is ignored because the section reads the toggle itself and may set it back.
  photos._PhotoToggle->onValueChanged.AddListener([photosHandle](bool) {
    if (auto* p = photosHandle.Get()) p->OnClickAllowPhotoStorageAccessToggle();
  });

  auto& books = Section<ParentsCornerUnlockStorybook>(screen, "Storybook", {-250, -240}, {480, 90}, &rt);
  Label(*rt, "Heading", "PC_Storybook_Title", 26, {0, 24}, {460, 40});
  books._Toggle = &Tick(*rt, "StorybookToggle", "PC_Storybook_Toggle", {0, -22}, 460);

  // Right column: the studio's pages, terms, information, rating, credits.
  auto& social = Section<ParentsCornerSocial>(screen, "Social", {250, 230}, {480, 110}, &rt);
  Label(*rt, "Heading", "PC_Social_Title", 26, {0, 32}, {460, 40});
  engine::Handle<ParentsCornerSocial> socialHandle(&social);
  const struct {
    const char* name;
    const char* label;
    void (ParentsCornerSocial::*press)();
  } networks[] = {{"FacebookButton", "PC_Social_Facebook", &ParentsCornerSocial::OnPressFacebook},
                  {"TwitterButton", "PC_Social_Twitter", &ParentsCornerSocial::OnPressTwitter},
                  {"YoutubeButton", "PC_Social_Youtube", &ParentsCornerSocial::OnPressYoutube},
                  {"InstagramButton", "PC_Social_Instagram", &ParentsCornerSocial::OnPressInstagram}};
  // The centres fall at -180, -60, 60 and 180. With buttons 112 wide that leaves gaps of 8, and
  // the row spans -236 to 236 inside the 480 wide section.
  for (int i = 0; i < 4; ++i) {
    // Copied so that the callback does not refer to the local table, which is gone once the
    // builder returns.
    auto press = networks[i].press;
    SmallButton(*rt, networks[i].name, networks[i].label, {-180.0f + 120.0f * static_cast<float>(i), -18}, {112, 52},
                [socialHandle, press] {
                  if (auto* s = socialHandle.Get()) (s->*press)();
                },
                networks[i].name, 18);
  }

  auto& terms = Section<ParentsCornerTermsConditions>(screen, "Terms", {250, 120}, {480, 90}, &rt);
  Label(*rt, "Heading", "PC_Terms_Title", 26, {0, 26}, {460, 36});
  // Both texts occupy the same spot; ShowTermsAndConditions leaves just one of them switched on.
  terms.iOSTandC = &Label(*rt, "iOSTandC", "PC_Terms_iOS", 16, {0, -16}, {460, 50}).gameObject();
  terms.AndroidTandC = &Label(*rt, "AndroidTandC", "PC_Terms_Android", 16, {0, -16}, {460, 50}).gameObject();

  auto& info = Section<ParentsCornerParentsInfo>(screen, "ParentsInfo", {250, 30}, {480, 70}, &rt);
  engine::Handle<ParentsCornerParentsInfo> infoHandle(&info);
  SmallButton(*rt, "ParentsInfoButton", "PC_ParentsInfo", {0, 0}, {400, 56}, [infoHandle] {
    if (auto* s = infoHandle.Get()) s->OnClickParentsInfo();
  }, "OnClickParentsInfo");

  auto& rate = Section<ParentsCornerRatetheGame>(screen, "Rate", {250, -70}, {480, 110}, &rt);
  Label(*rt, "Question", "PC_Rate_Question", 22, {0, 28}, {460, 44}, engine::TextAnchor::MiddleCenter);
  engine::Handle<ParentsCornerRatetheGame> rateHandle(&rate);
  SmallButton(*rt, "RateYesButton", "PC_Rate_Yes", {-80, -22}, {140, 52}, [rateHandle] {
    if (auto* s = rateHandle.Get()) s->OnPressYes();
  }, "OnPressYes");
  SmallButton(*rt, "RateNoButton", "PC_Rate_No", {80, -22}, {140, 52}, [rateHandle] {
    if (auto* s = rateHandle.Get()) s->OnPressNo();
  }, "OnPressNo");

  auto& credits = Section<ParentsCornerCredits>(screen, "Credits", {250, -180}, {480, 70}, &rt);
  engine::Handle<ParentsCornerCredits> creditsHandle(&credits);
  SmallButton(*rt, "CreditsButton", "PC_Credits", {0, 0}, {300, 56}, [creditsHandle] {
    if (auto* s = creditsHandle.Get()) s->OnClickCredits();
  }, "OnClickCredits");

  engine::Text& version = Label(screen, "BuildVersion", "", 18, {400, -350}, {160, 30}, engine::TextAnchor::MiddleRight);
  // Added after the label, because the component looks for a text on its own object when it wakes.
  version.gameObject().AddComponent<ParentsCornerBuildVersionSection>();
}

}  // namespace

// Has to run before the scene is asked for by this name. The name comes from OmrikSceneManager, so
// that registration and loading cannot drift apart.
void RegisterParentsCornerScenes() {
  engine::SceneCatalog::Register(std::string(OmrikSceneManager::cParentsCorner),
                                 [](engine::Scene& scene) { BuildParentsCorner(scene); });
}

}  // namespace OmrikVault
