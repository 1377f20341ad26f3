#include "storybook/reader/StoryBookManager.h"

#include <cstdlib>

#include "base/DebugUtils.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RichTextLabel.h"
#include "frame/save/UserSaveDataManager.h"
#include "frame/skins/RealmUiLoader.h"
#include "services/analytics/EventManagers.h"
#include "services/analytics/EventsManager.h"
#include "services/localization/FontManager.h"
#include "services/localization/LocalizationManager.h"
#include "storybook/data/StoryBookGlobalManager.h"
#include "storybook/data/StoryBookPictures.h"
#include "storybook/reader/StoryBookAudio.h"

namespace OmrikVault {

namespace {

using engine::GameObject;
using engine::RectTransform;

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

}  // namespace

void StoryBookManager::Awake() {
  OmrikSingleton<StoryBookManager>::Awake();
  // Downloaded books' pictures decode as the interface skins' do.
  RealmSpecificUiLoader::RegisterSkinDecoders();
}

void StoryBookManager::Start() {
  // No hint before a book is built.
  mTimeTilNextAnim = 2147483648.0f;
  if (_Camera) mCameraDefaultFOV = _Camera->fieldOfView();
  if (_ContinueText) _ContinueText->SetActive(false);
  mIsSkipingPage = false;
}

int StoryBookManager::PageCount() const {
  if (mIsUsingAssetBundle) return AssetBundleBookData ? static_cast<int>(AssetBundleBookData->Pages.size()) : 0;
  return RealmBookData ? static_cast<int>(RealmBookData->Pages.size()) : 0;
}

int StoryBookManager::GetChapters() const {
  const int n = PageCount();
  return n % 10 >= 2 ? n / 10 + 1 : n / 10;
}

int StoryBookManager::NumberOfPagesLastChapter() const { return (PageCount() % 10) / 2; }

void StoryBookManager::InitialiseBook(const StoryBookData& storyBookData, RealmID realmId) {
  RealmBookData = storyBookData;
  AssetBundleBookData.reset();
  mIsUsingAssetBundle = false;
  mRealmId = realmId;
  mTimeTilNextAnim = _InitialTimeBeforePageAnim;
  for (int i = 0; i < PageCount() / 2 + 2; ++i) {
    if (i > 0) AddElement(i);
    SetUpPageDebug(_Book->Pages[static_cast<std::size_t>(i + 1)], i);
  }
  // The last turnable paper: the spread after it is the end spread (N/2 + 2).
  if (UserSaveDataManager::Get()) _Book->EndFlippingPaper = PageCount() / 2 + 1;
  if (EventsManager* events = EventsManager::Get(); events && events->GetStoryBookEventsManager())
    events->GetStoryBookEventsManager()->AnalyticsStoryBookOpened(engine::EnumName(realmId));
  if (Audio) Audio->PlayRealmSpecificAudio();
}

void StoryBookManager::InitialiseBook(const StoryBookAssetBundleData& data, std::shared_ptr<engine::Bundle> bundle) {
  AssetBundleBookData = data;
  RealmBookData.reset();
  mCurrentAssetBundle = std::move(bundle);
  mIsUsingAssetBundle = true;
  mTimeTilNextAnim = _InitialTimeBeforePageAnim;
  for (int i = 0; i < PageCount() / 2 + 2; ++i) {
    if (i >= 2) AddElement(i);
    SetUpPageDebug(_Book->Pages[static_cast<std::size_t>(i)], i);
  }
  _Book->EndFlippingPaper -= 2;
  if (EventsManager* events = EventsManager::Get(); events && events->GetStoryBookEventsManager()) {
    const StoryBookID id = StoryBookGlobalManager::Get() ? StoryBookGlobalManager::Get()->CurrentStoryBookID : StoryBookID{};
    events->GetStoryBookEventsManager()->AnalyticsStoryBookOpened(engine::EnumName(id));
  }
}

Paper StoryBookManager::AddElement(int i) {
  auto copyOf = [&](RectTransform& from, const std::string& name) -> RectTransform* {
    RectTransform* page = RectTransform::CreateObject(name, &_Book->transform());
    page->gameObject().SetLayer(from.gameObject().layer());
    page->transform().SetPosition(from.transform().position());
    page->SetAnchors(from.anchorMin(), from.anchorMax());
    page->SetSizeDelta(from.sizeDelta());
    page->SetPivot(from.pivot());
    page->SetAnchoredPosition(from.anchoredPosition());
    page->SetLocalScale(from.localScale());
    page->gameObject().AddComponent<engine::Image>()->SetSprite(_EmptyPageImage);
    page->gameObject().AddComponent<engine::Mask>()->SetShowMaskGraphic(true);
    page->gameObject().AddComponent<engine::CanvasGroup>();
    return page;
  };
  Paper paper;
  paper.Back = copyOf(*_Book->RightPageTransform, "Page " + std::to_string(i + 2) + " Back");
  paper.Front = copyOf(*_Book->LeftPageTransform, "Page " + std::to_string(i + 2) + " Front");
  _Book->Pages.push_back(paper);
  _Book->EndFlippingPaper += 1;
  _Book->UpdatePages();
  return paper;
}

void StoryBookManager::SetUpPageDebug(const Paper& paper, int i) {
  const int n = PageCount();
  if (1 <= 2 * i - 1 && 2 * i - 1 < n) SetUpPageWithData(*paper.Front, 2 * i - 1, false);
  else SetUpEmptyPage(*paper.Front);
  if (2 * i < n) SetUpPageWithData(*paper.Back, 2 * i, true);
  else SetUpEmptyPage(*paper.Back);
  if (i == 0) {
    SetUpTapAnim(*paper.Back);
  } else if (i == 1) {
    const std::vector<StoryBookTextData>* first = TextRuns(0);
    if (!first || first->empty()) SetUpTapAnim(*paper.Front);
  }
}

void StoryBookManager::SetUpEmptyPage(RectTransform& page) {
  if (auto* image = page.gameObject().GetComponent<engine::Image>()) image->SetSprite(_EmptyPageImage);
}

void StoryBookManager::SetUpTapAnim(RectTransform& page) {
  StoryBookGlobalManager* global = StoryBookGlobalManager::Get();
  if (global && global->HelperHandShown) return;
  for (engine::Transform* child : page.transform().children()) {
    if (!Contains(child->gameObject().name(), cTextNameContains)) continue;
    engine::Engine* e = engine::Engine::Current();
    mHelperHandObject = e ? e->Instantiate(_TapAnimPrefab, child) : nullptr;
    return;
  }
}

const std::vector<StoryBookTextData>* StoryBookManager::TextRuns(int pageIndex) const {
  if (pageIndex < 0 || pageIndex >= PageCount()) return nullptr;
  if (mIsUsingAssetBundle) return &AssetBundleBookData->Pages[static_cast<std::size_t>(pageIndex)].TextBoxes;
  return &RealmBookData->Pages[static_cast<std::size_t>(pageIndex)].TextBoxes;
}

engine::SpritePtr StoryBookManager::LoadPicture(const std::string& resourcePath) {
  if (auto it = mPictures.find(resourcePath); it != mPictures.end()) return it->second;
  engine::SpritePtr sprite = StoryBookPictures::Load(resourcePath);
  mPictures[resourcePath] = sprite;
  return sprite;
}

void StoryBookManager::SetUpPageWithData(RectTransform& page, int pageIndex, bool isLeftPage) {
  engine::Engine* e = engine::Engine::Current();
  if (!e) return;
  GameObject* picture = e->Instantiate(isLeftPage ? _LeftPageImagePrefab : _RightPageImagePrefab, &page.transform());
  const std::vector<StoryBookTextData>* runs = TextRuns(pageIndex);
  if (picture) {
    auto* image = picture->GetComponent<engine::Image>();
    engine::SpritePtr sprite;
    std::string name;
    if (mIsUsingAssetBundle) {
      const std::string& wanted = AssetBundleBookData->Pages[static_cast<std::size_t>(pageIndex)].BackgroundImageName;
      if (mCurrentAssetBundle && wanted != StoryBookAssetBundlePageData::cGenericEndPage) {
        auto loaded = mCurrentAssetBundle->LoadAsset<engine::Sprite>(wanted);
        if (loaded) sprite = loaded.value;
        else DebugUtils::LogError("Storybook picture {0} does not load: {1}", wanted, loaded.Message());
      }
      name = sprite ? sprite->name() : "page";
      if (wanted == StoryBookAssetBundlePageData::cGenericEndPage) {
        sprite = _GenericEndPage;
        name = _GenericEndPage ? _GenericEndPage->name() : "page";
      }
    } else {
      const std::string& path = RealmBookData->Pages[static_cast<std::size_t>(pageIndex)].BackgroundImage;
      name = path.empty() ? "Page" : path.substr(path.rfind('/') + 1);
      // The paper this side lies on: the front of paper (s + 3) / 2, or the back of s / 2 + 1.
      const int paper = pageIndex % 2 == 1 ? (pageIndex + 3) / 2 : pageIndex / 2 + 1;
      if (!path.empty() && image) {
        if (std::abs(paper - (_Book ? _Book->currentPaper : 1)) <= cPictureWindow) sprite = LoadPicture(path);
        else mPending.push_back({engine::Handle<engine::Image>(image), path, paper});
      }
    }
    if (image) image->SetSprite(sprite);
    picture->SetName(name);
    picture->transform().SetAsFirstSibling();
  }
  if (auto* own = page.gameObject().GetComponent<engine::Image>()) own->SetSprite(_EmptyPageImage);
  if (!runs) return;

  LocalizationManager* localization = LocalizationManager::Get();
  FontManager* fonts = FontManager::Get();
  for (const StoryBookTextData& run : *runs) {
    std::string text;
    if (!localization) {
      text = std::string(cNoLocalization) + run.TextTag;
    } else {
      text = localization->RequestText(run.TextTag);
      if (!text.empty() && text.front() == '[') text = std::string(cMissingTag) + run.TextTag;
    }
    if (!run.TextAnchors) continue;
    engine::RichTextLabel* previous = nullptr;
    for (std::size_t k = 0; k < run.TextAnchors->size(); ++k) {
      const TextBoxAnchor& anchor = (*run.TextAnchors)[k];
      GameObject* box = e->Instantiate(_TextPrefab, &page.transform());
      if (!box) continue;
      box->SetName(std::string(cTextNameContains) + "_" + std::to_string(pageIndex) + "_" + std::to_string(k));
      RectTransform& rt = RectTransform::Ensure(*box);
      rt.SetAnchors(anchor.TextMinAnchor.ToVector2(), anchor.TextMaxAnchor.ToVector2());
      rt.SetOffsetMin(engine::Vector2(0, 0));
      rt.SetOffsetMax(engine::Vector2(0, 0));
      auto* label = box->GetComponent<engine::RichTextLabel>();
      if (!label) continue;
      label->SetAlignment(run.Alignment);
      label->SetEnableAutoSizing(false);
      label->SetFontSize(run.FontSize);
      if (fonts && fonts->IsDyslexicMode()) {
        if (run.UseCalculatedDyslexicFontSize) {
          fonts->ModifyFont(*label, label->fontSize(), label->font(), true, 0);
        } else {
          fonts->ModifyFont(*label, label->fontSize(), label->font(), false, 0);
          label->SetFontSize(run.DyslexicFontSize);
        }
      }
      label->SetOverflowMode(engine::TextOverflowModes::Linked);
      if (k == 0) label->SetText(text);
      else if (previous) previous->SetLinkedTextComponent(label);
      if (run.TextColor == StoryBookTextColor::White) label->SetColor(engine::Color::white);
      previous = label;
    }
  }
}

void StoryBookManager::Update() {
  if (_Book && _Book->currentPaper != mDecodedAround) DecodePicturesAround(_Book->currentPaper);
}

void StoryBookManager::DecodePicturesAround(int paper) {
  mDecodedAround = paper;
  for (std::size_t i = 0; i < mPending.size();) {
    if (std::abs(mPending[i].paper - paper) > cPictureWindow) {
      ++i;
      continue;
    }
    // A picture whose object has gone since is forgotten.
    if (engine::Image* image = mPending[i].image.Get()) image->SetSprite(LoadPicture(mPending[i].path));
    mPending[i] = std::move(mPending.back());
    mPending.pop_back();
  }
}

void StoryBookManager::OnPageFlipped() {
  if (Audio) Audio->PlayPageFlipEndClip();
  mTimeTilNextAnim = _DelayAfterPageTurnBeforeNextAnim;
  if (!_Book) return;
  _Book->isPageReleasing = false;
  if (!_Book->IsLastPage() || mBookFinished) return;
  mBookFinished = true;
  EventsManager* events = EventsManager::Get();
  if (!events || !events->GetStoryBookEventsManager()) return;
  if (mIsUsingAssetBundle) {
    const StoryBookID id = StoryBookGlobalManager::Get() ? StoryBookGlobalManager::Get()->CurrentStoryBookID : StoryBookID{};
    events->GetStoryBookEventsManager()->AnalyticsStoryBookRead(engine::EnumName(id));
  } else {
    events->GetStoryBookEventsManager()->AnalyticsStoryBookRead(engine::EnumName(mRealmId));
  }
}

void StoryBookManager::ShowContinuePage() {
  if (!mIsUsingAssetBundle && _ContinueText) _ContinueText->SetActive(true);
}

void StoryBookManager::HideContinueText() {
  if (_ContinueText) _ContinueText->SetActive(false);
}

}  // namespace OmrikVault
