#include "app/PlaceholderScenes.h"

#include "engine/core/Engine.h"
#include "frame/DebugUtils.h"
#include "frame/startup/StartupScenes.h"

namespace zorbel {
namespace {

class PlaceholderScene : public engine::Component {
 public:
  void Start() override {
    OmrikVault::DebugUtils::LogMessage(OmrikVault::MessageFilter::Scene, "Placeholder scene {0} is up",
                                       gameObject().scene()->name());
  }
};

}  // namespace

void RegisterPlaceholderScenes() {
  for (const std::string& name : OmrikVault::FeatureSceneNames()) {
    if (engine::SceneCatalog::Contains(name)) continue;  // a real scene is registered already
    engine::SceneCatalog::Register(name, [name](engine::Scene& s) {
      s.CreateObject(name)->AddComponent<PlaceholderScene>();
    });
  }
}

}  // namespace zorbel
