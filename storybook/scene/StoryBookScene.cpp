#include "storybook/scene/StoryBookScene.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Font.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layers.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RichTextLabel.h"
#include "frame/popups/PopupTemplates.h"
#include "frame/startup/OmrikSceneManager.h"
#include "storybook/book/AutoFlip.h"
#include "storybook/book/Quiremo.h"
#include "storybook/book/StoryBookHotSpot.h"
#include "storybook/data/StoryBookPictures.h"
#include "storybook/reader/StoryBookAudio.h"
#include "storybook/reader/StoryBookBookmarkButton.h"
#include "storybook/reader/StoryBookInitialisationHandler.h"
#include "storybook/reader/StoryBookManager.h"

namespace OmrikVault {

namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

constexpr float kVerticalFov = 60.0f;

// Where the canvas stands in front of the reading camera so that its 1024 x 768 units fill a
// 768-pixel-high view one unit a pixel.
float CanvasDistance() {
  return (StoryBookScene::cCanvasSize.y * 0.5f) / std::tan(kVerticalFov * 0.5f * 3.14159265f / 180.0f);
}

RectTransform& Box(std::string_view name, RectTransform& parent, Vector2 size, Vector2 position, Vector2 pivot = {0.5f, 0.5f}) {
  RectTransform* rt = RectTransform::CreateObject(name, &parent);
  rt->gameObject().SetLayer(engine::Layers::UI);
  rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rt->SetPivot(pivot);
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(position);
  return *rt;
}

void StretchOver(RectTransform& rt) {
  rt.SetAnchors({0, 0}, {1, 1});
  rt.SetOffsetMin({0, 0});
  rt.SetOffsetMax({0, 0});
}

engine::SpritePtr Picture(std::string_view name) { return StoryBookPictures::Load(std::string(StoryBookScene::cCommon) + std::string(name)); }

// One page object: its picture, a mask that still draws it, and a canvas group.
RectTransform& PageObject(std::string_view name, RectTransform& panel, const RectTransform& like) {
  RectTransform& rt = Box(name, panel, like.sizeDelta(), like.anchoredPosition(), like.pivot());
  rt.gameObject().AddComponent<engine::Image>();
  rt.gameObject().AddComponent<engine::Mask>()->SetShowMaskGraphic(true);
  rt.gameObject().AddComponent<engine::CanvasGroup>();
  return rt;
}

// A shadow resting on a page at the spine: on a left-hand side its anchor is the page's lower
// right corner, on a right-hand side the lower left, with the dark edge at the anchor.
engine::Image* ShadowImage(std::string_view name, RectTransform& panel, const engine::SpritePtr& sprite, bool onLeftSide) {
  RectTransform& rt = Box(name, panel, {400, 921}, {0, 0});
  rt.SetAnchors({onLeftSide ? 1.0f : 0.0f, 0}, {onLeftSide ? 1.0f : 0.0f, 0});
  auto* image = rt.gameObject().AddComponent<engine::Image>();
  image->SetSprite(sprite);
  image->SetRaycastTarget(false);
  rt.gameObject().SetActive(false);
  return image;
}

// Pulls the bookmark ribbon onto the page while its animator stands in "Open", back to the
// book's edge otherwise.
class BookmarkRibbon : public engine::Component {
 public:
  engine::Animator* animator = nullptr;
  RectTransform* ribbon = nullptr;
  float closedX = 0, openX = 0;

  void Update() override {
    if (!animator || !ribbon) return;
    const bool open = animator->currentStateName() == "Open";
    engine::Engine* e = engine::Engine::Current();
    const float dt = e ? e->time().deltaTime : 0.0f;
    Vector2 p = ribbon->anchoredPosition();
    const float target = open ? openX : closedX;
    p.x += (target - p.x) * std::min(1.0f, dt * 8.0f);
    ribbon->SetAnchoredPosition(p);
  }
};

std::shared_ptr<engine::AnimatorController> BookmarkController() {
  static std::shared_ptr<engine::AnimatorController> controller = [] {
    auto c = std::make_shared<engine::AnimatorController>("Bookmark");
    c->AddTrigger("Open");
    c->AddTrigger("Close");
    c->AddState("Closed", 0.5f);
    c->AddState("Open", 0.5f);
    c->AddAnyStateTransition("Open").AddCondition(engine::AnimatorConditionMode::If, "Open");
    c->AddAnyStateTransition("Closed").AddCondition(engine::AnimatorConditionMode::If, "Close");
    return c;
  }();
  return controller;
}

}  // namespace

void StoryBookScene::RegisterTemplates() {
  engine::TemplateCatalog::Register(StoryBookScene::cTextTemplate, [](GameObject& root) {
    root.SetLayer(engine::Layers::UI);
    RectTransform::Ensure(root);
    auto* label = root.AddComponent<engine::RichTextLabel>();
    label->SetFont(engine::FontAsset::Create(PopupTemplates::cLatinFamily));
    label->SetColor(engine::Color(0.16f, 0.12f, 0.10f, 1));
    label->SetRaycastTarget(false);
  });
  auto picture = [](GameObject& root) {
    root.SetLayer(engine::Layers::UI);
    StretchOver(RectTransform::Ensure(root));
    root.AddComponent<engine::Image>()->SetRaycastTarget(false);
  };
  engine::TemplateCatalog::Register(StoryBookScene::cLeftPictureTemplate, picture);
  engine::TemplateCatalog::Register(StoryBookScene::cRightPictureTemplate, picture);
  engine::TemplateCatalog::Register(StoryBookScene::cTapHintTemplate, [](GameObject& root) {
    root.SetLayer(engine::Layers::UI);
    RectTransform& rt = RectTransform::Ensure(root);
    // Under the words (below the second box of three lines), its finger pointing up at them.
    rt.SetAnchors({0.5f, 0}, {0.5f, 0});
    rt.SetPivot({0.2f, 1.0f});
    rt.SetSizeDelta({72, 72});
    rt.SetAnchoredPosition({0, -78});
    auto* image = root.AddComponent<engine::Image>();
    image->SetSprite(Picture("Hand"));
    image->SetRaycastTarget(false);
  });
}

namespace {

std::vector<engine::AudioClipPtr> Clips(std::string_view stem) {
  std::vector<engine::AudioClipPtr> clips;
  for (int k = 0; k < StoryBookScene::cPageTurnPairs; ++k)
    if (auto clip = engine::AudioClip::LoadResource(std::string(StoryBookScene::cPageTurnFolder) + std::string(stem) + std::to_string(k),
                                                    engine::AudioClipLoadType::DecompressOnLoad))
      clips.push_back(std::move(clip));
  return clips;
}

}  // namespace

StoryBookScene::Parts StoryBookScene::Build(engine::Scene& scene, const Options& options) {
  Parts parts;
  // The reading camera: the main camera, perspective, at depth 0 looking along +z.
  GameObject* cameraObject = scene.CreateObject("ReadingCamera");
  cameraObject->SetTag("MainCamera");
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  camera->SetFieldOfView(kVerticalFov);
  camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
  // The desk the book lies on: the camera's clear colour, which costs nothing to draw.
  camera->SetBackgroundColor(engine::Color(0.47f, 0.31f, 0.20f, 1));
  camera->SetFarClipPlane(2000);
  parts.camera = camera;

  // The reader first, so that it starts before the start component.
  GameObject* readerObject = scene.CreateObject("StoryBookManager");
  auto* reader = readerObject->AddComponent<StoryBookManager>();
  auto* audio = readerObject->AddComponent<StoryBookAudio>();
  audio->_PageFlipStartClips = Clips("PageFlipStart_");
  audio->_PageFlipEndClips = Clips("PageFlipEnd_");
  reader->Audio = audio;
  reader->_Camera = camera;
  parts.reader = reader;

  // The world-space canvas in front of the camera.
  RectTransform* canvasRt = &RectTransform::Ensure(*scene.CreateObject("StoryBookCanvas"));
  canvasRt->gameObject().SetLayer(engine::Layers::UI);
  auto* canvas = canvasRt->gameObject().AddComponent<engine::Canvas>();
  canvas->SetRenderMode(engine::RenderMode::WorldSpace);
  canvas->SetWorldCamera(camera->canvasCamera());
  canvasRt->gameObject().AddComponent<engine::GraphicRaycaster>();
  canvasRt->SetSizeDelta(cCanvasSize);
  canvasRt->transform().SetPosition({0, 0, CanvasDistance()});

  // The book and its panel: 800 x 600 in the middle.
  RectTransform& bookRt = Box("Book", *canvasRt, cPanelSize, {0, 0});
  RectTransform& panel = Box("BookPanel", bookRt, cPanelSize, {0, 0});
  const float pw = cPanelSize.x / 2, ph = cPanelSize.y;
  RectTransform& leftPage = Box("LeftPageTransform", panel, {pw, ph}, {-pw, -ph / 2}, {0, 0});
  RectTransform& rightPage = Box("RightPageTransform", panel, {pw, ph}, {0, -ph / 2}, {0, 0});

  const engine::SpritePtr empty = Picture("EmptyPage");
  std::vector<Paper> papers;
  for (int i = 0; i < 2; ++i) {
    Paper paper;
    paper.Front = &PageObject("Page " + std::to_string(i) + " Front", panel, leftPage);
    paper.Back = &PageObject("Page " + std::to_string(i) + " Back", panel, rightPage);
    paper.Front->gameObject().GetComponent<engine::Image>()->SetSprite(empty);
    paper.Back->gameObject().GetComponent<engine::Image>()->SetSprite(empty);
    papers.push_back(paper);
  }

  RectTransform& clip = Box("ClippingPlane", panel, {2 * pw + ph, 3 * ph}, {0, 0}, {1, 0.35f});
  auto* clipImage = clip.gameObject().AddComponent<engine::Image>();
  clipImage->SetRaycastTarget(false);
  clip.gameObject().AddComponent<engine::Mask>()->SetShowMaskGraphic(false);
  clip.gameObject().SetActive(false);

  const engine::SpritePtr shadow = Picture("PageShadow"), shadowLtr = Picture("PageShadowLTR");
  auto* book = bookRt.gameObject().AddComponent<Quiremo>();
  book->BookPanel = &panel;
  book->ClippingPlane = clipImage;
  book->Shadow = ShadowImage("Shadow", panel, shadow, true);
  book->ShadowLTR = ShadowImage("ShadowLTR", panel, shadowLtr, false);
  book->LeftPageShadow = ShadowImage("LeftPageShadow", panel, shadow, true);
  book->RightPageShadow = ShadowImage("RightPageShadow", panel, shadowLtr, false);
  book->LeftPageTransform = &leftPage;
  book->RightPageTransform = &rightPage;
  book->papers = papers;
  book->currentPaper = 1;
  book->StartFlippingPaper = 1;
  book->EndFlippingPaper = 1;
  book->hasTransparentPages = options.transparentPages;
  reader->_Book = book;
  parts.book = book;
  // Scripted turns (swipes, chapter jumps, the way back to the contents), one second each.
  auto* autoFlip = bookRt.gameObject().AddComponent<AutoFlip>();
  autoFlip->ControledBook = book;
  autoFlip->PageFlipTime = 1.0f;
  reader->_AutoFlip = autoFlip;
  parts.autoFlip = autoFlip;

  // The hot spots on the outer bottom corners, above the pages.
  auto hotSpot = [&](std::string_view name, bool right) {
    RectTransform& rt = Box(name, bookRt, cHotSpotSize,
                            {right ? pw - cHotSpotSize.x / 2 : -pw + cHotSpotSize.x / 2, -ph / 2 + cHotSpotSize.y / 2});
    auto* image = rt.gameObject().AddComponent<engine::Image>();
    image->SetColor(engine::Color(1, 1, 1, 0));
    auto* spot = rt.gameObject().AddComponent<StoryBookHotSpot>();
    spot->_Book = book;
    spot->_IsRightPage = right;
    (right ? reader->_RightHotSpots : reader->_LeftHotSpots).push_back(&rt.gameObject());
  };
  hotSpot("LeftHotSpot", false);
  hotSpot("RightHotSpot", true);

  // The end spread's text (shown when the last page is turned to; dressed by the navigation).
  RectTransform& continueText = Box("ContinueText", bookRt, {300, 80}, {pw / 2, 0});
  continueText.gameObject().AddComponent<engine::RichTextLabel>()->SetFont(engine::FontAsset::Create(PopupTemplates::cLatinFamily));
  reader->_ContinueText = &continueText.gameObject();

  // The bookmark tab standing out of the book's right edge, near the top.
  RectTransform& ribbon = Box("Bookmark", bookRt, {120, 50}, {pw + 50, ph / 2 - 200});
  RectTransform& tab = Box("BookmarkTab", ribbon, {120, 50}, {0, 0});
  auto* tabImage = tab.gameObject().AddComponent<engine::Image>();
  tabImage->SetSprite(Picture("BookmarkTab"));
  auto* tabButton = tab.gameObject().AddComponent<engine::Button>();
  tabButton->SetTargetGraphic(tabImage);
  auto* tabAnimator = ribbon.gameObject().AddComponent<engine::Animator>(BookmarkController());
  auto* bookmark = tab.gameObject().AddComponent<StoryBookBookmarkButton>();
  bookmark->_BookmarkAnimator = tabAnimator;
  bookmark->Button = tabButton;
  auto* slide = ribbon.gameObject().AddComponent<BookmarkRibbon>();
  slide->animator = tabAnimator;
  slide->ribbon = &ribbon;
  slide->closedX = pw + 50;
  slide->openX = pw + 20;
  reader->BookMark = bookmark;

  reader->_EmptyPageImage = empty;
  reader->_GenericEndPage = Picture("GenericEndPage");
  reader->_ContinueLeftPageSprite = Picture("ContinuePage");
  reader->_TextPrefab = std::string(cTextTemplate);
  reader->_LeftPageImagePrefab = std::string(cLeftPictureTemplate);
  reader->_RightPageImagePrefab = std::string(cRightPictureTemplate);
  reader->_TapAnimPrefab = std::string(cTapHintTemplate);

  if (!options.openBook) return parts;
  // The start component last.
  auto* start = scene.CreateObject("StoryBookInitialisationHandler")->AddComponent<StoryBookInitialisationHandler>();
  start->_Quiremo = book;
  start->_Contents = {Picture("ContentsLeft"), Picture("ContentsRight")};
  for (RealmID realm : options.realms)
    if (std::optional<StoryBookData> data = StoryBookResources::LoadRealmBook(realm))
      start->RealmData.push_back({realm, std::move(*data)});
  parts.start = start;
  return parts;
}

void StoryBookScene::Register() {
  RegisterTemplates();
  engine::SceneCatalog::Register(OmrikSceneManager::cStoryBook, [](engine::Scene& scene) { Build(scene, Options{}); });
}

}  // namespace OmrikVault
