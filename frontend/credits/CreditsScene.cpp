/*
 * Registers the five line templates and the builder of the credits scene. The templates hold
 * layout and a CreditLineInstance component but no content; the roll fills them in when it
 * instantiates them by name. The builder makes a canvas with a backdrop, a masked frame carrying
 * the Credits component, and a back button wired to a CreditsHandler on the scene's root object.
 * Template names and child names are the link to the roll's code, so they have to change on both
 * sides together.
 */
#include "frontend/credits/CreditsScene.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layers.h"
#include "engine/ui/RectMask2D.h"
#include "frame/popups/PopupTemplates.h"
#include "frame/startup/OmrikSceneManager.h"
#include "frontend/credits/Credits.h"

namespace OmrikVault {
namespace {

using engine::RectTransform;
using engine::Vector2;

// Fits in the 880-wide roll frame with 30 units to spare on either side.
constexpr float kLineWidth = 820;
const engine::Color kInk(0.93f, 0.93f, 0.97f, 1);

// A line's root: anchored at the bottom centre of the roll, its pivot at its top, so that it
// comes in from below the frame.
RectTransform& LineRoot(engine::GameObject& root, float height) {
  root.SetLayer(engine::Layers::UI);
  RectTransform& rt = RectTransform::Ensure(root);
  rt.SetAnchors({0.5f, 0}, {0.5f, 0});
  // With the pivot at the top and position 0, the line hangs just below the roll's bottom edge.
  // Risen by its own height it is fully inside, which is what the fade-in and next-line timing
  // count on.
  rt.SetPivot({0.5f, 1});
  rt.SetSizeDelta({kLineWidth, height});
  rt.SetAnchoredPosition({0, 0});
  return rt;
}

engine::Text& LineText(RectTransform& parent, std::string_view name, int size, Vector2 at, Vector2 box,
                       engine::TextAnchor align) {
  engine::Text& text = PopupTemplates::AddText(parent, name, "", size, at, box);
  text.SetColor(kInk);
  text.SetAlignment(align);
  // Plain text takes no pointer hits.
  text.SetRaycastTarget(false);
  return text;
}

void RegisterLineTemplates() {
  engine::TemplateCatalog::Register("Credits/Title", [](engine::GameObject& root) {
    // The height given here is the spacing of the roll: the next line starts after this one has
    // risen by 64 units, or 0.64 s at speed 100.
    RectTransform& rt = LineRoot(root, 64);
    // The line component belongs on the root, since the roll looks for it on the instantiated
    // object itself.
    root.AddComponent<CreditLineInstanceTitle>();
    LineText(rt, "Text", 36, {0, 0}, {kLineWidth, 60}, engine::TextAnchor::MiddleCenter);
  });
  engine::TemplateCatalog::Register("Credits/SingleColumn", [](engine::GameObject& root) {
    RectTransform& rt = LineRoot(root, 44);
    root.AddComponent<CreditLineInstanceSingleColumn>();
    LineText(rt, "Text", 24, {0, 0}, {kLineWidth, 40}, engine::TextAnchor::MiddleCenter);
  });
  engine::TemplateCatalog::Register("Credits/TwoColumns", [](engine::GameObject& root) {
    RectTransform& rt = LineRoot(root, 44);
    root.AddComponent<CreditLineInstanceTwoColumns>();
    // The columns stand at -215 and 215 and are 390 wide, which leaves 430 - 390 = 40 units
    // between them. Right and left alignment bring the two texts towards that gap.
    LineText(rt, "header", 24, {-kLineWidth * 0.25f - 10, 0}, {kLineWidth * 0.5f - 20, 40}, engine::TextAnchor::MiddleRight);
    LineText(rt, "text", 24, {kLineWidth * 0.25f + 10, 0}, {kLineWidth * 0.5f - 20, 40}, engine::TextAnchor::MiddleLeft);
  });
  engine::TemplateCatalog::Register("Credits/Image", [](engine::GameObject& root) {
    RectTransform& rt = LineRoot(root, 120);
    root.AddComponent<CreditLineInstanceImage>();
    RectTransform* picture = RectTransform::CreateObject("Picture", &rt);
    // Anchored to all corners with no extra size, the picture follows the root when the line takes
    // on the loaded texture's height.
    picture->SetAnchors({0, 0}, {1, 1});
    picture->SetSizeDelta({0, 0});
    auto* image = picture->gameObject().AddComponent<engine::Image>();
    // The picture keeps its proportions inside the fixed line width.
    image->SetPreserveAspect(true);
    image->SetRaycastTarget(false);
  });
  engine::TemplateCatalog::Register("Credits/Space", [](engine::GameObject& root) {
    // Nothing to draw, but the root still needs a height: it is what delays the next line and so
    // makes the gap.
    LineRoot(root, 36);
    root.AddComponent<CreditLineInstanceSpace>();
  });
}

void BuildCredits(engine::Scene& scene) {
  engine::GameObject* root = scene.CreateObject("Credits");
  engine::GameObject* canvasObject = scene.CreateObject("CreditsCanvas", root);
  canvasObject->SetLayer(engine::Layers::UI);
  RectTransform& canvas = RectTransform::Ensure(*canvasObject);
  // Over the parents' corner, below the popups.
  canvasObject->AddComponent<engine::Canvas>()->SetSortingOrder(10);
  auto* scaler = canvasObject->AddComponent<engine::CanvasScaler>();
  scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  // Sizes and positions below are in units of this 1024 by 768 layout; the match of 1 makes the
  // scale follow the screen's height.
  scaler->SetReferenceResolution(Vector2(1024, 768));
  scaler->SetMatchWidthOrHeight(1.0f);
  canvasObject->AddComponent<engine::GraphicRaycaster>();

  RectTransform* backdrop = RectTransform::CreateObject("Backdrop", &canvas);
  backdrop->SetAnchors({0, 0}, {1, 1});
  backdrop->SetSizeDelta({0, 0});
  backdrop->gameObject().AddComponent<engine::Image>()->SetColor(engine::Color(0.1f, 0.12f, 0.22f, 1));

  RectTransform* frame = RectTransform::CreateObject("CreditsRoll", &canvas);
  frame->SetSizeDelta({880, 600});
  frame->SetAnchoredPosition({0, -40});
  // Clips the lines to the frame, hiding them while they are still below it.
  frame->gameObject().AddComponent<engine::RectMask2D>();
  auto* roll = frame->gameObject().AddComponent<Credits>();
  // In the order of CreditType's values 0 to 4, by which spawnNext picks the template.
  roll->lineTemplates = {"Credits/Title", "Credits/SingleColumn", "Credits/TwoColumns", "Credits/Image", "Credits/Space"};

  // The button's callback holds a handle and not a raw pointer, so a click after the handler is
  // gone does nothing.
  engine::Handle<CreditsHandler> handler(root->AddComponent<CreditsHandler>());
  engine::Button& back = PopupTemplates::AddButton(canvas, "CreditsBackButton", "PC_Back", {-400, 330}, [handler] {
    if (CreditsHandler* h = handler.Get()) h->OnClickBack();
  }, "OnClickBack");
  back.gameObject().GetComponent<RectTransform>()->SetSizeDelta({160, 60});
  // Relies on the button having a child named "Label"; the result of Find is used without a test.
  back.transform().Find("Label")->gameObject().GetComponent<RectTransform>()->SetSizeDelta({150, 60});
}

}  // namespace

void RegisterCreditsScene() {
  RegisterLineTemplates();
  engine::SceneCatalog::Register(std::string(OmrikSceneManager::cCredits), [](engine::Scene& s) { BuildCredits(s); });
}

}  // namespace OmrikVault
