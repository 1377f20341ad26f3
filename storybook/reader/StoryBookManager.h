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
#include "engine/core/Event.h"
#include "frame/input/SwipeParameters.h"
#include "engine/io/Bundle.h"
#include "engine/math/AnimationCurve.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "storybook/book/Quiremo.h"
#include "storybook/data/StoryBookData.h"

namespace OmrikVault {

class AutoFlip;
class OmrikInputGuestureBase;
class StoryBookAudio;
class StoryBookBookmarkButton;
class StoryBookZoomHandler;

class StoryBookManager : public OmrikSingleton<StoryBookManager> {
 public:
  static constexpr std::string_view cTextNameContains = "StoryBookText";
  static constexpr std::string_view cMissingTag = "Text Tag not in dictionary - ";
  static constexpr std::string_view cNoLocalization = "LocalizationManager is null - ";
  // How far the camera's field of view may be from its default and still count as not zoomed.
  static constexpr float cFovTolerance = 0.01f;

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
  // The field of view's ease over the zoom's progress (0 to 1).
  engine::AnimationCurve _CameraEaseCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
  StoryBookZoomHandler* _ZoomHandler = nullptr;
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
  // 1 while the zoom heads in, -1 while it heads out, 0 at rest.
  int mCameraZoomModifier = 0;
  float mTimeTilNextAnim = 0.0f;
  float mCameraDefaultFOV = 60.0f;
  // 0 until the first zoom.
  float mCameraTargetFOV = 0.0f;
  float mCameraZoomProgress = 0.0f;
  // The page-corner hint is lifting the corner.
  bool mHintRunning = false;
  float mHintProgress = 0.0f;
  RealmID mRealmId = RealmID::Hub;
  bool mIsUsingAssetBundle = false;
  bool mIsSkipingPage = false;
  bool mBookFinished = false;
  engine::GameObject* mHelperHandObject = nullptr;
  std::shared_ptr<engine::Bundle> mCurrentAssetBundle;

  void Awake() override;
  void Start() override;
  // Listens to the app's swipe recogniser while enabled.
  void OnEnable() override;
  void OnDisable() override;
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

  // A finished swipe: Left turns to the next spread, Right to the previous one. Refused, changing
  // nothing, while the bookmark is open or when the finger did not move; refused, clearing only
  // the book's automatic release, while a turn, a drag, a release motion or a zoom is under way;
  // a swipe that starts no turn clears IsSwiping.
  void OnSwipe(OmrikInputGuestureBase* sender, const SwipeGestureEventArgs& e);

  // A jump from the contents spread to spread i (2 for the first chapter, else chapter * 5 + 3)
  // that the child sees as one page turn: the spread the turn reveals is dressed with spread
  // i's pictures (texts hidden), and once the turn ends the book moves to i and every picture
  // the dressing replaced gets its own back (each picture object keeps its own, so sides with
  // no picture or several come back as they were). False, turning nothing, for a spread the book
  // does not have.
  bool SkipToPage(int i);
  void ResetPages(int i);
  // The way back to the contents spread, also seen as one page turn: from spread 2 an ordinary
  // turn back; from further on, the spread the turn reveals is dressed with the contents'
  // pictures and the book then moves to spread 1, every dressed picture getting its own back.
  void ReturnToContentsPage();
  void ResetPagesOnReturnToContents();
  // The back button: on the contents spread, leaves for the realm when the child came from one
  // (the last context left), else for the main menu; elsewhere closes the bookmark and turns
  // back to the contents.
  void OnClickReturnToRealmSelect();

  // End of a scripted swipe turn: the end clip, the hint's pause, and the read event the first
  // time the book reaches its last spread this way (a realm book by the realm's member name, as
  // its opened event; a downloadable one by its title).
  void OnPageFlipped();

  // The end spread of a realm book, dressed when a turn starts from the last turnable paper
  // (nothing during a chapter jump or the way back, nor for a downloadable book): the right
  // side gets the generic end page (a picture named after the realm + "_EndPage", placed once),
  // and for an even number of sides the left side the continue picture, its texts hidden.
  void ShowContinuePage();
  void HideContinueText();

  // The page-corner hint: while AnimatePreview is set, every _TimeBetweenEachAnim seconds (later
  // while the book is busy, never on the last spread) the right page's corner lifts from
  // _StartPoint to _EndPoint at _Speed and falls back; the book ignores the pointer meanwhile.
  void AnimatePageCorner();

  // The right hot spots stand only while a page is left to turn.
  void UpdateInteractivity();
  // Hides the pictures and texts of `parent` and places a copy of the template under it.
  engine::GameObject* SetUpContents(const std::string& templatePath, engine::RectTransform& parent);

  // A tap on a text: zooms towards `position` (world) when the book is idle; a second call while
  // zoomed zooms out. Nothing while the bookmark is open. Either way the tap hint goes for good.
  void ZoomInCamera(const engine::Vector3& position);
  void ResetCamera();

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
  // Every picture child of a page side shows `sprite` (the side itself without one); its texts hide.
  void DressPageSide(engine::RectTransform& page, const engine::SpritePtr& sprite);
  std::map<std::string, engine::SpritePtr> mPictures;
  engine::EventToken mSwipeToken{};
  // The pictures a chapter jump dressed, each with the sprite it showed before.
  struct ParkedPicture {
    engine::Handle<engine::Image> image;
    engine::SpritePtr sprite;
  };
  std::vector<ParkedPicture> mSprites;
  // The page sides whose texts the dressing hid.
  std::vector<engine::Handle<engine::RectTransform>> mDressedSides;
  void RestoreDressing();
  void StepHint(float dt);
  void StepZoom(float dt);
  void ShowHotSpots(bool shown);
  void ParkAndShow(engine::RectTransform& side, const engine::SpritePtr& target);
  struct PendingPicture {
    engine::Handle<engine::Image> image;
    std::string path;
    int paper = 0;
  };
  std::vector<PendingPicture> mPending;
  int mDecodedAround = -1000;
};

}  // namespace OmrikVault
