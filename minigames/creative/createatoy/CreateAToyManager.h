/*
 * Declares the part categories, the lists the scene fills for them, and the manager that turns
 * those lists into palette entries. The public handles and lists have to be set before Start,
 * which reads them once; later changes to the lists have no effect on entries already made.
 * CreateAToyAStickerType ties it together: it keys the dictionary, names the buttons and selects
 * what is shown.
 */
#pragma once
// The create-a-toy game: a row of category buttons chooses which parts the palette shows
// (bodies first); parts are dragged onto the toy, and arms turn about their shoulders. Its parts
// are set in the scene, not in design tables.
#include <map>
#include <string>
#include <vector>

#include "engine/core/EnumNames.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "base/OmrikSingleton.h"
#include "base/RealmID.h"
#include "minigames/shared/GameScreenKit.h"

enum class CreateAToyAStickerType : int {
  Arms = 0,
  Bodies = 1,
  Eyebrows = 2,
  Eyes = 3,
  Mouths = 4,
  // The scene gives this type neither a list nor a button, so EntriesOf returns null for it.
  Hands = 5,
  Hats = 6,
  Items = 7,
  Shoes = 8,
};

// Stands outside OmrikVault because a specialization must be declared in a namespace that encloses
// the engine's template. A new category needs an entry here too, since EnumName supplies the
// button names and log texts.
template <>
struct engine::EnumTraits<CreateAToyAStickerType> {
  using E = CreateAToyAStickerType;
  static constexpr engine::EnumEntry<E> kEntries[] = {
      ENGINE_ENUM_ENTRY(E, Arms),  ENGINE_ENUM_ENTRY(E, Bodies), ENGINE_ENUM_ENTRY(E, Eyebrows),
      ENGINE_ENUM_ENTRY(E, Eyes),  ENGINE_ENUM_ENTRY(E, Mouths), ENGINE_ENUM_ENTRY(E, Hands),
      ENGINE_ENUM_ENTRY(E, Hats),  ENGINE_ENUM_ENTRY(E, Items),  ENGINE_ENUM_ENTRY(E, Shoes),
  };
};

namespace OmrikVault {

class CreateAToyGameDraggable;

// One category's parts. Each group of sprites has its own scale, so parts of one category can be
// placed at different sizes.
struct CreateAToyCategory {
  struct CreateAToySprites {
    float ScaleWhileActive = 1;
    std::vector<engine::SpritePtr> Sprites;
  };
  CreateAToyAStickerType Type = CreateAToyAStickerType::Bodies;
  // The layer the category's parts go to when placed; it decides what they cover.
  engine::Handle<engine::GameObject> PropRootWhileActive;
  std::vector<CreateAToySprites> Sprites;
};

struct CreateAToyArms {
  engine::Handle<engine::GameObject> PropRootWhileActive;
  float ScaleWhileActive = 1;
  std::vector<engine::SpritePtr> PreviewSprites;
  std::vector<std::string> Prefabs;  // template paths; entry i belongs to preview i
};

class CreateAToyGameSticker : public PaletteEntry<CreateAToyGameDraggable> {};

class CreateAToyGameCategoryButton : public engine::Component {
 public:
  CreateAToyAStickerType Category = CreateAToyAStickerType::Bodies;
  void Start() override;
};

class CreateAToyManager : public OmrikSingleton<CreateAToyManager> {
 public:
  // Used both to register the template and as the default of mStickerPrefab, so the two cannot
  // drift apart.
  static constexpr std::string_view kEntryTemplate = "CreateAToyGame/PartEntry";

  engine::Handle<engine::GameObject> _Buttons, _BackButton, mCharacterSelection, mLayoutGroup;
  std::string mStickerPrefab{kEntryTemplate};
  CreateAToyArms _Arms;
  CreateAToyCategory _Bodies, _Eyes, _Eyebrows, _Mouths, _Hair, _Items, _Feet;
  engine::Handle<engine::Camera> _ScreenShotCamera;

  void Start() override;
  void Update() override;
  void OnDisable() override;

  void SetActiveCategory(CreateAToyAStickerType type);
  void OnClickCategoryButton(const CreateAToyGameCategoryButton& button) { SetActiveCategory(button.Category); }
  void OnClickBack();
  void OnPressScreenShot();

  CreateAToyAStickerType ActiveCategory() const { return mActiveCategory; }
  // Null for a type that was never listed, an empty list for one listed without parts. The pointer
  // leads into the manager's own map, so it must not outlive the manager, and each handle still
  // needs a check.
  const std::vector<engine::Handle<engine::GameObject>>* EntriesOf(CreateAToyAStickerType type) const;
  int ScreenShots() const { return mScreenShots; }

 private:
  void PopulateStickerSet();
  engine::GameObject* MakeEntry(const engine::SpritePtr& picture, const std::string& templatePath,
                                const engine::Handle<engine::GameObject>& layer, float scale, bool standard);

  // Holds handles only; the entries themselves live under the palette content.
  std::map<CreateAToyAStickerType, std::vector<engine::Handle<engine::GameObject>>> mStickerDictionary;
  // A starting value only: Start switches to Bodies, and hiding the still hidden arms on the way
  // changes nothing.
  CreateAToyAStickerType mActiveCategory = CreateAToyAStickerType::Arms;
  RealmID mCurrentRealm = RealmID::Sabrae;
  float mTimePlaying = 0;
  bool mIsPlaying = false;
  int mScreenShots = 0;
};

}  // namespace OmrikVault
