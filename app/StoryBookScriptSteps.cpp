#include "app/StoryBookScriptSteps.h"

#include "app/ScriptRunner.h"
#include "base/RealmID.h"
#include "base/StoryBookID.h"
#include "frame/contexts/GameContextManager.h"
#include "realms/contexts/RealmManager.h"
#include "storybook/data/StoryBookGlobalManager.h"

namespace zorbel {

void RegisterStoryBookScriptSteps() {
  using namespace OmrikVault;
  ScriptRunner::RegisterStep(
      "context-Storybook",
      [](const ScriptStep& s) -> std::string {
        if (s.args.size() == 1 && (engine::EnumParse<RealmID>(s.args[0]) || engine::EnumParse<StoryBookID>(s.args[0])))
          return {};
        return "context Storybook takes a realm (Sabrae) or a StoryBookID member name (Sabrae_TheLostLantern)";
      },
      [](const ScriptStep& s) -> std::string {
        GameContextManager* contexts = GameContextManager::Get();
        if (!contexts) return "no context manager is running";
        StoryBookGlobalManager* books = StoryBookGlobalManager::Get();
        RealmManager* realms = RealmManager::Get();
        if (auto realm = engine::EnumParse<RealmID>(s.args[0])) {
          if (realms) realms->SetCurrentRealm(*realm);
          if (books) books->NonRealmStoryBookInProgress = false;
        } else {
          if (!books) return "no storybook manager is running";
          if (realms) realms->SetCurrentRealm(RealmID::Hub);
          books->ShowNonRealmStoryBook(*engine::EnumParse<StoryBookID>(s.args[0]));
        }
        contexts->ChangeContext(GameContextId::Storybook, true);
        return {};
      });
}

}  // namespace zorbel
