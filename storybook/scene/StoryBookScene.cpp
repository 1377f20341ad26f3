/*
 * Builds the storybook reading scene in code: camera, world-space canvas, book with its papers and
 * shadows, bookmark, zoom area, contents pages and the components that run them. Build creates the
 * objects in a fixed order and wires them through raw pointers, so a part must exist before the
 * one that points to it; the contents pages, for example, hang on the papers made earlier. Click
 * handlers that call a component hold a handle instead and test it on each click. Register sets up
 * the templates first and then two scene builders, which differ in the options they pass to Build.
 */
#include "storybook/scene/StoryBookScene.h"

#include <array>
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
#include "engine/ui/Text.h"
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
#include "storybook/contents/StoryBookChapterSelect.h"
#include "storybook/contents/StoryBookIndexPage.h"
#include "storybook/reader/StoryBookCameraZoom.h"
#include "storybook/reader/StoryBookContinueHandler.h"
#include "storybook/reader/StoryBookZoomHandler.h"

namespace OmrikVault {

namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

// Shared by the camera's lens and CanvasDistance, so a change here keeps the canvas filling the
// view.
constexpr float kVerticalFov = 60.0f;

// Where the canvas stands in front of the reading camera so that its 1024 x 768 units fill a
// 768-pixel-high view one unit a pixel.
float CanvasDistance() {
  // Half the canvas height over the tangent of half the angle: 384 / tan 30° is about 665 units.
  // The camera's far plane of 2000 has to stay beyond this.
  return (StoryBookScene::cCanvasSize.y * 0.5f) / std::tan(kVerticalFov * 0.5f * 3.14159265f / 180.0f);
}

// Anchors sit at the parent's centre, so position runs from there to the box's own pivot and the
// size is absolute: a 400 wide box at x 200 with the default pivot spans 0 to 400. Callers wanting
// another anchor set it afterwards.
RectTransform& Box(std::string_view name, RectTransform& parent, Vector2 size, Vector2 position, Vector2 pivot = {0.5f, 0.5f}) {
  RectTransform* rt = RectTransform::CreateObject(name, &parent);
  rt->gameObject().SetLayer(engine::Layers::UI);
  rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rt->SetPivot(pivot);
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(position);
  return *rt;
}

// With the anchors on the parent's opposite corners and both offsets zero, the rectangle follows
// the parent's size.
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
  // Replaces Box's centre anchor with the lower right (1, 0) or lower left (0, 0) corner of the
  // rectangle the shadow is parented to.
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
  // The realm tabs, shown while the bookmark is open.
  GameObject* tabs = nullptr;
  // Anchored x of the ribbon in each state. Build passes 450 and 420, so opening draws the ribbon
  // 30 units inward.
  float closedX = 0, openX = 0;

  // Polls the animator each frame instead of waiting for an event, so the ribbon and tabs follow
  // whoever fires the triggers.
  void Update() override {
    if (!animator || !ribbon) return;
    // The name has to match the state added in BookmarkController.
    const bool open = animator->currentStateName() == "Open";
    if (tabs && tabs->activeSelf() != open) tabs->SetActive(open);
    engine::Engine* e = engine::Engine::Current();
    const float dt = e ? e->time().deltaTime : 0.0f;
    Vector2 p = ribbon->anchoredPosition();
    const float target = open ? openX : closedX;
    // Covers a share of the remaining way each frame: at 60 frames a second that is 8 / 60, so
    // from 450 towards 420 the first step is 4 units. The cap at 1 makes a frame longer than an
    // eighth of a second land on the target instead of passing it.
    p.x += (target - p.x) * std::min(1.0f, dt * 8.0f);
    ribbon->SetAnchoredPosition(p);
  }
};

std::shared_ptr<engine::AnimatorController> BookmarkController() {
  // The lambda runs on the first call only; later calls share the same controller, so a change to
  // it reaches each bookmark using it.
  static std::shared_ptr<engine::AnimatorController> controller = [] {
    auto c = std::make_shared<engine::AnimatorController>("Bookmark");
    c->AddTrigger("Open");
    c->AddTrigger("Close");
    c->AddState("Closed", 0.5f);
    c->AddState("Open", 0.5f);
    // Triggers and states are named apart: the trigger Open leads to the state Open, but Close
    // leads to Closed. Any-state transitions let either trigger work whichever state the bookmark
    // is in.
    c->AddAnyStateTransition("Open").AddCondition(engine::AnimatorConditionMode::If, "Open");
    c->AddAnyStateTransition("Closed").AddCondition(engine::AnimatorConditionMode::If, "Close");
    return c;
  }();
  return controller;
}

}  // namespace

// Each template is a function that dresses the root object it is given. Build passes the reader
// just the template names, so these have to be registered before the reader asks for one.
void StoryBookScene::RegisterTemplates() {
  engine::TemplateCatalog::Register(StoryBookScene::cTextTemplate, [](GameObject& root) {
    root.SetLayer(engine::Layers::UI);
    RectTransform::Ensure(root);
    auto* label = root.AddComponent<engine::RichTextLabel>();
    label->SetFont(engine::FontAsset::Create(PopupTemplates::cLatinFamily));
    label->SetColor(engine::Color(0.16f, 0.12f, 0.10f, 1));
    // A tap on the words zooms onto them.
    root.AddComponent<engine::Button>();
    root.AddComponent<StoryBookCameraZoom>();
  });
  // One builder serves both picture templates; the raycast is off so that the picture doesn't take
  // taps meant for what lies beneath.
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
    // The pivot is at the top edge, a fifth in from the left, which is 14.4 of the 72 units. That
    // point hangs 78 units below the middle of the parent's bottom edge.
    rt.SetPivot({0.2f, 1.0f});
    rt.SetSizeDelta({72, 72});
    rt.SetAnchoredPosition({0, -78});
    auto* image = root.AddComponent<engine::Image>();
    image->SetSprite(Picture("Hand"));
    image->SetRaycastTarget(false);
  });
}

namespace {

// Loads stem0, stem1 and so on, cPageTurnPairs names in all. A clip that fails to load is left
// out, so the list can be shorter and an index in it need not equal the number in the name.
std::vector<engine::AudioClipPtr> Clips(std::string_view stem) {
  std::vector<engine::AudioClipPtr> clips;
  for (int k = 0; k < StoryBookScene::cPageTurnPairs; ++k)
    if (auto clip = engine::AudioClip::LoadResource(std::string(StoryBookScene::cPageTurnFolder) + std::string(stem) + std::to_string(k),
                                                    engine::AudioClipLoadType::DecompressOnLoad))
      clips.push_back(std::move(clip));
  return clips;
}


void SetLayerBelow(GameObject& root, int layer) {
  root.SetLayer(layer);
  for (engine::Transform* child : root.transform().children()) SetLayerBelow(child->gameObject(), layer);
}

// Sizing is automatic between 60 percent and the full fontSize, so a title of size 36 may shrink
// to 21.6 to fit its box. Raycasts are off, which lets a tap on a button's number reach the
// button.
engine::RichTextLabel& Words(RectTransform& parent, std::string_view name, Vector2 at, Vector2 size, float fontSize,
                             engine::TextAnchor align = engine::TextAnchor::MiddleCenter) {
  RectTransform& rt = Box(name, parent, size, at);
  auto* label = rt.gameObject().AddComponent<engine::RichTextLabel>();
  label->SetFont(engine::FontAsset::Create(PopupTemplates::cLatinFamily));
  label->SetColor(engine::Color(0.16f, 0.12f, 0.10f, 1));
  label->SetFontSize(fontSize);
  label->SetEnableAutoSizing(true);
  label->SetFontSizeMin(fontSize * 0.6f);
  label->SetFontSizeMax(fontSize);
  label->SetAlignment(align);
  label->SetRaycastTarget(false);
  return *label;
}

// A skinned button at the reader's smaller size, its label fitted inside.
engine::Button& SmallButton(engine::Button& b, Vector2 size = StoryBookScene::cSmallButtonSize) {
  b.gameObject().GetComponent<RectTransform>()->SetSizeDelta(size);
  if (engine::Transform* label = b.transform().Find("Label")) {
    // The label is 12 units narrower and 8 lower than the button: a 200 x 80 button gets a 188 x
    // 72 label.
    label->gameObject().GetComponent<RectTransform>()->SetSizeDelta(size - Vector2(12, 8));
    // The cast drops the fraction: a height of 80 gives 33.6 and so a font size of 33.
    if (auto* text = label->gameObject().GetComponent<engine::Text>()) text->SetFontSize(static_cast<int>(size.y * 0.42f));
  }
  return b;
}

// The chapter select on the contents spread: the chapter buttons, title and description on the
// left page (paper 0's back), the banner, preview, Read and Play on the right (paper 1's front).
StoryBookChapterSelect* BuildChapterSelect(engine::Scene&, Quiremo& book, engine::Animator& bookmarkAnimator,
                                           const std::vector<RealmID>&) {
  RectTransform& leftPage = *book.papers[0].Back;
  RectTransform& rightPage = *book.papers[1].Front;
  const Vector2 half{StoryBookScene::cPanelSize.x / 4, StoryBookScene::cPanelSize.y / 2};
  RectTransform& left = Box("ChapterSelectionLeft", leftPage, StoryBookScene::cPanelSize * Vector2(0.5f, 1), half);
  RectTransform& right = Box("ChapterSelectionRight", rightPage, StoryBookScene::cPanelSize * Vector2(0.5f, 1), half);
  left.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  left.SetAnchoredPosition({0, 0});
  right.SetAnchoredPosition({0, 0});

  auto* select = left.gameObject().AddComponent<StoryBookChapterSelect>();
  select->_Book = &book;
  select->ChapterSelectionRight = &right.gameObject();
  select->_BookmarkAnimator = &bookmarkAnimator;
  select->_ActiveChapterSprite = Picture("ChapterActive");
  select->_InactiveChapterSprite = Picture("ChapterInactive");
  select->_Title = &Words(left, "ChapterTitle", {0, 236}, {320, 56}, 36);
  // The listeners capture this handle by value and test it on each click, so a click after the
  // component is gone does nothing instead of using a dangling pointer.
  engine::Handle<StoryBookChapterSelect> self(select);
  for (int k = 0; k < StoryBookScene::cChapterSlots; ++k) {
    // Five buttons to a row: k = 7 gives column 2 and row 1, so x is -128 + 128 = 0 and y is 150 -
    // 68 = 82. The row relies on integer division.
    const Vector2 at{-128.0f + 64.0f * static_cast<float>(k % 5), 150.0f - 68.0f * static_cast<float>(k / 5)};
    RectTransform& slot = Box("ChapterButton_" + std::to_string(k + 1), left, {56, 56}, at);
    auto* image = slot.gameObject().AddComponent<engine::Image>();
    image->SetSprite(select->_InactiveChapterSprite);
    auto* button = slot.gameObject().AddComponent<engine::Button>();
    button->SetTargetGraphic(image);
    // Captures k by value, since the loop changes it. The listener passes the zero-based index
    // while the names and the numbers shown count from 1: ChapterButton_1 calls OnClickChapter(0).
    button->onClick.AddPersistentListener([self, k] {
      if (StoryBookChapterSelect* c = self.Get()) c->OnClickChapter(k);
    }, "OnClickChapter");
    Words(slot, "Number", {0, 0}, {48, 48}, 26).SetText(std::to_string(k + 1));
    select->_Chapters.push_back(button);
  }
  select->_Description = &Words(left, "ChapterDescription", {0, -110}, {320, 230}, 26, engine::TextAnchor::UpperCenter);

  select->_BannerTitle = &Words(right, "BannerTitle", {0, 236}, {320, 56}, 36);
  RectTransform& preview = Box("ChapterPreview", right, StoryBookScene::cPreviewSize, {0, 40});
  select->_ChapterPreviewImage = preview.gameObject().AddComponent<engine::Image>();
  select->_ChapterPreviewImage->SetRaycastTarget(false);
  // Read and Play stand on the right page but call the select component, which lives on the left
  // one.
  engine::Button& read = SmallButton(PopupTemplates::AddButton(right, "ReadButton", "Activity_Read", {-84, -190}, [self] {
    if (StoryBookChapterSelect* c = self.Get()) c->OnClickRead();
  }, "OnClickRead"));
  SmallButton(PopupTemplates::AddButton(right, "PlayButton", "Activity_Play", {84, -190}, [self] {
    if (StoryBookChapterSelect* c = self.Get()) c->OnClickPlay();
  }, "OnClickPlay"));
  select->_ReadButton = &read.gameObject();
  return select;
}

// The other contents design: five chapter entries on each contents page.
std::array<StoryBookIndexPage*, 2> BuildIndexPages(Quiremo& book) {
  std::array<StoryBookIndexPage*, 2> pages{};
  for (int p = 0; p < 2; ++p) {
    RectTransform& side = p == 0 ? *book.papers[0].Back : *book.papers[1].Front;
    RectTransform& list = Box(p == 0 ? "IndexPageLeft" : "IndexPageRight", side, {360, 560}, {0, 0});
    list.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    auto* page = list.gameObject().AddComponent<StoryBookIndexPage>();
    page->_Page = p;
    for (int k = 0; k < StoryBookScene::cIndexEntriesPerPage; ++k) {
      // Numbering runs on across the pages: with five entries a page, the third row on the right
      // is 1 * 5 + 2 = 7, shown as 8.
      const int chapter = p * StoryBookScene::cIndexEntriesPerPage + k;
      // Rows are 100 high at a step of 110; five of them sit at y 220 down to -220 and so reach
      // 270 either way, inside the list's 280.
      RectTransform& row = Box("IndexChapter_" + std::to_string(chapter + 1), list, {360, 100}, {0, 220.0f - 110.0f * static_cast<float>(k)});
      auto* entry = row.gameObject().AddComponent<StoryBookIndexChapter>();
      entry->_Quiremo = &book;
      entry->Chapter = chapter;
      RectTransform& icon = Box("Icon", row, {120, 90}, {-110, 0});
      entry->Icon = icon.gameObject().AddComponent<engine::Image>();
      entry->Icon->SetRaycastTarget(false);
      for (int t = 0; t < 5; ++t) {
        RectTransform& tick = Box("Progress_" + std::to_string(t), row, {24, 24}, {-26.0f + 28.0f * static_cast<float>(t), -30});
        auto* tickImage = tick.gameObject().AddComponent<engine::Image>();
        tickImage->SetSprite(Picture("TickBox"));
        tickImage->SetRaycastTarget(false);
        RectTransform& mark = Box("Tick", tick, {24, 24}, {0, 0});
        mark.gameObject().AddComponent<engine::Image>()->SetSprite(Picture("Tick"));
        mark.gameObject().GetComponent<engine::Image>()->SetRaycastTarget(false);
        // The entry keeps the box images, in order; each tick mark is reachable as the box's child
        // named Tick.
        entry->ProgressIcons.push_back(tickImage);
      }
      Words(row, "Title", {40, 24}, {180, 36}, 24).SetText(std::to_string(chapter + 1));
      auto button = [&](const std::string& name, std::string_view label) -> engine::Button& {
        // Both buttons go to the same spot in the row, so showing the two at once would overlap
        // them.
        return SmallButton(PopupTemplates::AddButton(row, name, label, {124, 0}, [] {}, "OnClick"), {108, 56});
      };
      entry->ReadButton = &button("IndexReadButton_" + std::to_string(chapter + 1), "Activity_Read");
      entry->PlayButton = &button("IndexPlayButton_" + std::to_string(chapter + 1), "Activity_Play");
      page->_StoryBookIndexChapters.push_back(entry);
    }
    pages[static_cast<std::size_t>(p)] = page;
  }
  return pages;
}

// The bookmark's realm tabs: one per realm with a book, in a column over the right page's outer
// edge while the bookmark is open. The current realm's tab closes the bookmark; another realm's
// opens that realm's book.
void RealmTabs(RectTransform& holder, BookmarkRibbon* slide, StoryBookChapterSelect* select, const std::vector<RealmID>& realms) {
  // A row over the book's top edge, clear of the back button and the ribbon.
  constexpr float kStep = 60;
  // Sixty units a tab plus a margin of 6 at either end: three realms make 192.
  const float width = kStep * static_cast<float>(realms.size()) + 12;
  // Right-aligned with the panel: for three realms the centre lies at 400 - 96 = 304, putting the
  // right edge at 400. The lower edge is at 340 - 36 = 304, 4 units above the book's top.
  RectTransform& column = Box("RealmTabs", holder, {width, 72}, {StoryBookScene::cPanelSize.x / 2 - width / 2, StoryBookScene::cPanelSize.y / 2 + 40});
  auto* back = column.gameObject().AddComponent<engine::Image>();
  back->SetSprite(Picture("RealmTabsPanel"));
  back->SetType(engine::Image::Type::Sliced);
  engine::Handle<StoryBookChapterSelect> self(select);
  for (std::size_t k = 0; k < realms.size(); ++k) {
    const RealmID realm = realms[k];
    const float x = -width / 2 + 6 + kStep / 2 + kStep * static_cast<float>(k);
    // The enumerator's name chooses the object name and the picture, so renaming a RealmID value
    // needs a RealmTab_ picture of the new name.
    const std::string name(engine::EnumName(realm));
    RectTransform& tabRt = Box("RealmTab_" + name, column, {56, 56}, {x, 0});
    auto* image = tabRt.gameObject().AddComponent<engine::Image>();
    image->SetSprite(Picture("RealmTab_" + name));
    auto* button = tabRt.gameObject().AddComponent<engine::Button>();
    button->SetTargetGraphic(image);
    button->onClick.AddPersistentListener([self, realm] {
      if (StoryBookChapterSelect* c = self.Get()) c->OnClickChapterButton(realm);
    }, "OnClickChapterButton");
  }
  // Starts hidden; BookmarkRibbon, which sits on the holder and not on this object, keeps updating
  // and can switch it on again.
  column.gameObject().SetActive(false);
  if (slide) slide->tabs = &column.gameObject();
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
  // Pivots are at the lower left corner: the left page starts at (-400, -300), the right one at
  // (0, -300), so with 400 x 600 each they meet at the spine, x = 0.
  RectTransform& leftPage = Box("LeftPageTransform", panel, {pw, ph}, {-pw, -ph / 2}, {0, 0});
  RectTransform& rightPage = Box("RightPageTransform", panel, {pw, ph}, {0, -ph / 2}, {0, 0});

  const engine::SpritePtr empty = Picture("EmptyPage");
  // Two papers give four sides, enough for the contents spread in the middle: paper 0's back on
  // the left and paper 1's front on the right.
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
    // Half the spot's own size is taken off the page corner, so the spot stays flush with the
    // outer and bottom edges whatever cHotSpotSize is.
    RectTransform& rt = Box(name, bookRt, cHotSpotSize,
                            {right ? pw - cHotSpotSize.x / 2 : -pw + cHotSpotSize.x / 2, -ph / 2 + cHotSpotSize.y / 2});
    auto* image = rt.gameObject().AddComponent<engine::Image>();
    // Alpha 0 hides the image while leaving it a raycast target, which is what lets the spot
    // receive the pointer.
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

  // The bookmark tab standing out of the book's right edge, near the top, in a holder of its own
  // (hiding the holder hides the bookmark, as a downloadable book does).
  RectTransform& holder = Box("BookmarkHolder", bookRt, cPanelSize, {0, 0});
  // Centre x 450 and width 120 make the ribbon span 390 to 510: 10 units over the page, the rest
  // beyond its edge. Open, it spans 360 to 480.
  RectTransform& ribbon = Box("Bookmark", holder, {120, 50}, {pw + 50, ph / 2 - 200});
  RectTransform& tab = Box("BookmarkTab", ribbon, {120, 50}, {0, 0});
  auto* tabImage = tab.gameObject().AddComponent<engine::Image>();
  tabImage->SetSprite(Picture("BookmarkTab"));
  auto* tabButton = tab.gameObject().AddComponent<engine::Button>();
  tabButton->SetTargetGraphic(tabImage);
  auto* tabAnimator = ribbon.gameObject().AddComponent<engine::Animator>(BookmarkController());
  auto* bookmark = tab.gameObject().AddComponent<StoryBookBookmarkButton>();
  bookmark->_BookmarkAnimator = tabAnimator;
  bookmark->Button = tabButton;
  auto* slide = holder.gameObject().AddComponent<BookmarkRibbon>();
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

  // The page-corner hint: a lift of two thirds of a second every few idle seconds.
  reader->AnimatePreview = true;
  reader->_Speed = 1.5f;

  // The zoom: the camera slides within these bounds; the area over the book takes the pointer
  // only while zoomed in (drags pan, a tap zooms out).
  RectTransform& zoomArea = Box("ZoomArea", bookRt, cPanelSize, {0, 0});
  auto* zoomImage = zoomArea.gameObject().AddComponent<engine::Image>();
  // Transparent like the hot spots: it is there to catch drags and taps. The handler switches its
  // raycast off in Start, so until a zoom the pages below get the pointer.
  zoomImage->SetColor(engine::Color(1, 1, 1, 0));
  auto* zoom = zoomArea.gameObject().AddComponent<StoryBookZoomHandler>();
  zoom->_CameraTransform = &cameraObject->transform();
  zoom->_Area = zoomImage;
  // The handler copies these four bounds in its Start, so they have to be set before that; a later
  // change has no effect on the clamping.
  zoom->_MinPositionX = -cZoomBounds.x;
  zoom->_MaxPositionX = cZoomBounds.x;
  zoom->_MinPositionY = -cZoomBounds.y;
  zoom->_MaxPositionY = cZoomBounds.y;
  reader->_ZoomHandler = zoom;
  parts.zoom = zoom;

  // The way out: back to the contents, and from there out of the book.
  engine::Handle<StoryBookManager> readerHandle(reader);
  // Hangs on the canvas and not on the book, so hiding the book leaves the way out in place.
  SmallButton(PopupTemplates::AddButton(*canvasRt, "BackButton", "StoryBook_Back", cBackButtonAt, [readerHandle] {
    if (StoryBookManager* r = readerHandle.Get()) r->OnClickReturnToRealmSelect();
  }, "OnClickReturnToRealmSelect"));

  // Play on a realm book's end spread.
  auto* continueHandler = scene.CreateObject("StoryBookContinueHandler")->AddComponent<StoryBookContinueHandler>();
  continueHandler->_Quiremo = book;
  engine::Handle<StoryBookContinueHandler> continueHandle(continueHandler);
  engine::Button& continuePlay = SmallButton(PopupTemplates::AddButton(bookRt, "ContinuePlayButton", "Activity_Play", {pw / 2, -ph / 2 + 110}, [continueHandle] {
    if (StoryBookContinueHandler* h = continueHandle.Get()) h->OnClickPlay();
  }, "OnClickPlay"), {200, 80});
  // Starts hidden: on the contents spread it would overlap the chapter select's own Play button.
  continuePlay.gameObject().SetActive(false);
  continueHandler->_PlayButton = &continuePlay.gameObject();
  parts.continueHandler = continueHandler;

  // Fills either chapterSelect or indexPages. The pages hang on the papers, so this comes after
  // the book; RealmTabs follows because its clicks go to the chapter select.
  if (options.contents == Contents::ChapterSelect) parts.chapterSelect = BuildChapterSelect(scene, *book, *tabAnimator, options.realms);
  else parts.indexPages = BuildIndexPages(*book);
  RealmTabs(holder, slide, parts.chapterSelect, options.realms);
  // Runs once the canvas tree is complete, so it also reaches the buttons made by PopupTemplates.
  // Children added later aren't covered; the templates registered above set the layer on their own
  // roots.
  SetLayerBelow(canvasRt->gameObject(), engine::Layers::UI);

  // Without openBook the scene stands ready but has no start component, and no realm book is
  // loaded.
  if (!options.openBook) return parts;
  // The start component last.
  StoryBookContentsPictures contents{Picture("ContentsLeft"), Picture("ContentsRight")};
  std::vector<StoryBookRealmData> rows;
  // A realm whose book can't be loaded is skipped, so rows may hold fewer entries than
  // options.realms, in the same order.
  for (RealmID realm : options.realms)
    if (std::optional<StoryBookData> data = StoryBookResources::LoadRealmBook(realm)) rows.push_back({realm, std::move(*data)});
  if (options.contents == Contents::ChapterSelect) {
    auto* start = scene.CreateObject("StoryBookInitialisationHandler")->AddComponent<StoryBookInitialisationHandler>();
    start->_Quiremo = book;
    start->_Contents = contents;
    start->_StoryBookChapterSelect = parts.chapterSelect;
    start->_StoryBookContinueHandler = continueHandler;
    start->RealmData = std::move(rows);
    parts.start = start;
  } else {
    auto* start = scene.CreateObject("StoryBookSelectRealmHandler")->AddComponent<StoryBookSelectRealmHandler>();
    start->_Quiremo = book;
    start->_Contents = contents;
    start->_StoryBookIndexPageLeft = parts.indexPages[0];
    start->_StoryBookIndexPageRight = parts.indexPages[1];
    start->RealmData = std::move(rows);
  }
  return parts;
}

void StoryBookScene::Register() {
  // Templates go first, so they are in the catalog before either scene can be built from it.
  RegisterTemplates();
  engine::SceneCatalog::Register(OmrikSceneManager::cStoryBook, [](engine::Scene& scene) { Build(scene, Options{}); });
  engine::SceneCatalog::Register(cIndexScene, [](engine::Scene& scene) {
    Options options;
    options.contents = Contents::IndexPages;
    Build(scene, options);
  });
}

}  // namespace OmrikVault
