/*
 * Supplies a simple scene for each feature scene name that has none registered, so that loading by
 * name works everywhere. One function gathers the names from fixed constants and from the realm
 * and activity enums; the other walks that list and registers a builder for each name still free.
 * A builder runs when its scene is loaded and makes a root object, a component that logs the
 * scene's name, and a backdrop canvas with a colour derived from that name.
 */
#include "app/PlaceholderScenes.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/math/Color.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "base/DebugUtils.h"
#include "base/ActivityID.h"
#include "base/RealmID.h"
#include "frame/startup/OmrikSceneManager.h"
#include "realms/contexts/RealmContext.h"

namespace zorbel {
namespace {

// Sits on the root object and only logs, so a script can wait for the scene and then check the log
// for its name.
class PlaceholderScene : public engine::Component {
 public:
  void Start() override {
    OmrikVault::DebugUtils::LogMessage(OmrikVault::MessageFilter::Scene, "Placeholder scene {0} is up",
                                       gameObject().scene()->name());
  }
};

// Below every real interface, so that popups and the loading screen of other scenes cover it.
constexpr int kBackdropSortingOrder = -100;

// A soft colour of its own for each scene name (FNV-1a of the name picks the hue), so that a
// picture of a run shows at a glance which stand-in is up.
engine::Color SceneColour(std::string_view name) {
  std::uint32_t hash = 2166136261u;
  for (char c : name) {
    // The cast keeps bytes above 127 from being sign-extended, which would flip the upper bits of
    // the hash and change the colour with the platform's char type.
    hash ^= static_cast<unsigned char>(c);
    hash *= 16777619u;
  }
  // The remainder picks one of 360 hues: a hash of 725 leaves 5, and 5 / 360 gives a hue of about
  // 0.014. Two names may share a hue, since nothing checks for collisions.
  return engine::Color::HSVToRGB(static_cast<float>(hash % 360u) / 360.0f, 0.45f, 0.85f, false);
}

// Makes the object fill its parent: the anchors sit on the parent's corners, and a zero size delta
// and offset leave no margin, so it follows the canvas at any screen size.
engine::RectTransform& Stretched(engine::GameObject& go) {
  go.SetLayer(engine::Layers::UI);
  engine::RectTransform& rt = engine::RectTransform::Ensure(go);
  rt.SetAnchors(engine::Vector2(0, 0), engine::Vector2(1, 1));
  rt.SetSizeDelta(engine::Vector2(0, 0));
  rt.SetAnchoredPosition(engine::Vector2(0, 0));
  return rt;
}

// A screen-overlay canvas: the scene's colour over the whole screen and its name in the middle.
void BuildBackdrop(engine::Scene& scene, engine::GameObject& root, const std::string& name) {
  engine::GameObject* canvasObject = scene.CreateObject(name + " Canvas", &root);
  canvasObject->SetLayer(engine::Layers::UI);
  auto* canvas = canvasObject->AddComponent<engine::Canvas>();
  canvas->SetSortingOrder(kBackdropSortingOrder);
  auto* scaler = canvasObject->AddComponent<engine::CanvasScaler>();
  scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler->SetReferenceResolution(engine::Vector2(1024, 768));
  scaler->SetMatchWidthOrHeight(0.5f);

  const engine::Color colour = SceneColour(name);
  engine::GameObject* background = scene.CreateObject("Background", canvasObject);
  Stretched(*background);
  auto* image = background->AddComponent<engine::Image>();
  image->SetColor(colour);
  // Neither the background nor the label takes raycasts, so the backdrop does not catch taps meant
  // for something else.
  image->SetRaycastTarget(false);

  engine::GameObject* label = scene.CreateObject("SceneName", canvasObject);
  Stretched(*label);
  auto* text = label->AddComponent<engine::Text>();
  text->SetText(name);
  text->SetFontSize(72);
  text->SetAlignment(engine::TextAnchor::MiddleCenter);
  // Overflow both ways lets a long scene name run past its box at full size instead of being
  // wrapped or cut.
  text->SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
  text->SetVerticalOverflow(engine::VerticalWrapMode::Overflow);
  // Picks the text colour by contrast: a backdrop brighter than 0.5 in greyscale gets near-black
  // text, a darker one gets white.
  text->SetColor(colour.grayscale() > 0.5f ? engine::Color(0.08f, 0.08f, 0.1f, 1) : engine::Color::white);
  text->SetRaycastTarget(false);
}

}  // namespace

std::vector<std::string> FeatureSceneNames() {
  std::vector<std::string> names = {std::string(OmrikVault::OmrikSceneManager::cMainMenu),
                                    std::string(OmrikVault::OmrikSceneManager::cParentsCorner),
                                    std::string(OmrikVault::OmrikSceneManager::cCredits),
                                    std::string(OmrikVault::OmrikSceneManager::cHub),
                                    std::string(OmrikVault::OmrikSceneManager::cTV),
                                    std::string(OmrikVault::OmrikSceneManager::cStoryBook),
                                    std::string(OmrikVault::OmrikSceneManager::cDevScene),
                                    "PaintingGameLevelSelect",
                                    "PaintingGame"};
  for (const auto& realm : engine::EnumTraits<RealmID>::kEntries) {
    // The hub is in the fixed list already and gets no hidden-object scene of its own.
    if (realm.value == RealmID::Hub) continue;
    names.push_back(OmrikVault::RealmContext::SceneNameOf(realm.value));
    names.push_back("HiddenObjectGame" + std::string(realm.name));
  }
  for (const auto& activity : engine::EnumTraits<ActivityID>::kEntries) {
    // These two have no scene under their plain activity name here: the hidden-object game has one
    // per realm, added above, and the painting game is in the fixed list.
    if (activity.value == ActivityID::HiddenObjectGame || activity.value == ActivityID::PaintingGame) continue;
    names.emplace_back(activity.name);
  }
  return names;
}


void RegisterPlaceholderScenes() {
  for (const std::string& name : FeatureSceneNames()) {
    // Makes the order of calls matter: real scenes have to be registered before this runs, or
    // their names are taken by placeholders.
    if (engine::SceneCatalog::Contains(name)) continue;  // a real scene is registered already
    // The name is captured by copy, because the builder runs long after the loop and its list of
    // names are gone.
    engine::SceneCatalog::Register(name, [name](engine::Scene& s) {
      engine::GameObject* root = s.CreateObject(name);
      root->AddComponent<PlaceholderScene>();
      BuildBackdrop(s, *root, name);
    });
  }
}

}  // namespace zorbel
