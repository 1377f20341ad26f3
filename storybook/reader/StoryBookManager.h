#pragma once
// The reader: turns a book's page records into papers of the page-curl book. The scene holds two
// papers; building adds the rest, gives every page side to the front or back of a paper, lays
// out its picture and localised text boxes, sets the last turnable paper, places the one-time tap
// hint and reports the opening.
//
// Paper and page-side mapping (N page sides, i a data index, 0 <= i <= N/2 + 1):
//                      realm book                     downloadable book
//   papers             N/2 + 3                        N/2 + 2
//   paper for i        i + 1                          i
//   its front          side 2i - 1 when 1 <= 2i - 1 < N, else the empty page
//   its back           side 2i when 2i < N, else the empty page
//   paper 0            the contents spread            front empty, back side 0
//   EndFlippingPaper   N/2 + 1                        scene value + N/2 - 2
// so spread p shows sides 2p - 4 and 2p - 3 of a realm book, 2p - 2 and 2p - 1 of a downloadable
// one, and the spread after EndFlippingPaper is the end spread. (Counting the realm book's last
// paper from its chapters, 5 x chapters + spreads of the last chapter - 4, loses a chapter's
// spreads when N mod 10 is 0 or 1: 90 sides would end at 41 and never show sides 82 to 89.)
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/OmrikSingleton.h"
#include "base/RealmID.h"
#include "engine/io/Bundle.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "storybook/book/Quiremo.h"
#include "storybook/data/StoryBookData.h"

namespace OmrikVault {

class AutoFlip;
class StoryBookAudio;
class StoryBookBookmarkButton;

class StoryBookManager : public OmrikSingleton<StoryBookManager> {
 public:
  static constexpr std::string_view cTextNameContains = "StoryBookText";
  static constexpr std::string_view cMissingTag = "Text Tag not in dictionary - ";
  static constexpr std::string_view cNoLocalization = "LocalizationManager is null - ";

  // --- scene-set ---
  // The sounds (the record's StoryBookAudio field).
  StoryBookAudio* Audio = nullptr;
  StoryBookBookmarkButton* BookMark = nullptr;
  Quiremo* _Book = nullptr;
  AutoFlip* _AutoFlip = nullptr;
  engine::SpritePtr _EmptyPageImage;
  engine::SpritePtr _GenericEndPage;
  // Template paths.
  std::string _TextPrefab;
  std::string _RightPageImagePrefab;
  std::string _LeftPageImagePrefab;
  std::string _TapAnimPrefab;
  std::vector<engine::GameObject*> _LeftHotSpots;
  std::vector<engine::GameObject*> _RightHotSpots;
  engine::GameObject* _ContinueText = nullptr;
  engine::GameObject* _EndText = nullptr;
  engine::SpritePtr _ContinueLeftPageSprite;
  engine::Camera* _Camera = nullptr;
  float _CameraZoomSpeed = 1.0f;
  float _CameraZoomFOV = 45.0f;
  float _Speed = 0.0f;
  engine::Vector3 _StartPoint{364.7f, -287.2f, 0};
  engine::Vector3 _EndPoint{262.3f, -225.7f, 0};
  float _InitialTimeBeforePageAnim = 5.0f;
  float _TimeBetweenEachAnim = 3.0f;
  float _DelayAfterPageTurnBeforeNextAnim = 10.0f;
  bool AnimatePreview = false;

  // --- state ---
  // The open realm book or downloadable book.
  std::optional<StoryBookData> RealmBookData;
  std::optional<StoryBookAssetBundleData> AssetBundleBookData;
  bool IsSwiping = false;
  bool IsZoomedIn = false;
  float mTimeTilNextAnim = 0.0f;
  float mCameraDefaultFOV = 60.0f;
  RealmID mRealmId = RealmID::Hub;
  bool mIsUsingAssetBundle = false;
  bool mIsSkipingPage = false;
  bool mBookFinished = false;
  engine::GameObject* mHelperHandObject = nullptr;
  std::shared_ptr<engine::Bundle> mCurrentAssetBundle;

  void Awake() override;
  void Start() override;
  // Decodes the pictures of the papers near the shown spread when the book moves on.
  void Update() override;

  void InitialiseBook(const StoryBookAssetBundleData& data, std::shared_ptr<engine::Bundle> storyBookAssetBundle);
  void InitialiseBook(const StoryBookData& storyBookData, RealmID realmId);

  Paper AddElement(int i);
  void SetUpPageDebug(const Paper& paper, int i);
  void SetUpPageWithData(engine::RectTransform& page, int pageIndex, bool isLeftPage);
  void SetUpEmptyPage(engine::RectTransform& page);
  void SetUpTapAnim(engine::RectTransform& page);
  int GetChapters() const;
  int NumberOfPagesLastChapter() const;

  // End of a scripted swipe turn: the end clip, the hint's pause, and the read event the first
  // time the book reaches its last spread this way (a realm book by the realm's member name, as
  // its opened event; a downloadable one by its title).
  void OnPageFlipped();

  // The end spread's texts (the book asks before turning from the last turnable paper).
  void ShowContinuePage();
  void HideContinueText();

  // Page sides of the open book.
  int PageCount() const;

  // A realm book's picture by resource path (a PNG under the resource folder), decoded once; the
  // empty picture when it is missing or does not decode.
  engine::SpritePtr LoadPicture(const std::string& resourcePath);

  // A realm book's pictures are decoded when their paper comes within this many papers of the
  // shown spread (at build for the first spreads), so that building a long book decodes only
  // what the child can reach soon.
  static constexpr int cPictureWindow = 2;
  // Decodes the waiting pictures of papers within the window around `paper`.
  void DecodePicturesAround(int paper);
  // Pictures named but not yet decoded.
  int PendingPictureCount() const { return static_cast<int>(mPending.size()); }

 private:
  const std::vector<StoryBookTextData>* TextRuns(int pageIndex) const;
  std::map<std::string, engine::SpritePtr> mPictures;
  struct PendingPicture {
    engine::Handle<engine::Image> image;
    std::string path;
    int paper = 0;
  };
  std::vector<PendingPicture> mPending;
  int mDecodedAround = -1000;
};

}  // namespace OmrikVault
