/*
 * Registers three storybook steps, each with two functions: the first checks the step's arguments,
 * the second acts on them. Both answer with an empty string for success or a message for the
 * problem. The second functions parse the arguments again without testing the result, so they rely
 * on the first having accepted them. Managers are looked up when a step acts, not at registration.
 */
#include "app/StoryBookScriptSteps.h"

#include <string>

#include "engine/core/Engine.h"

#include "app/ScriptRunner.h"
#include "storybook/book/Quiremo.h"
#include "storybook/reader/StoryBookManager.h"
#include "base/RealmID.h"
#include "base/StoryBookID.h"
#include "frame/contexts/GameContextManager.h"
#include "realms/contexts/RealmManager.h"
#include "storybook/data/StoryBookGlobalManager.h"
#include "storybook/scene/StoryBookScene.h"
#include "frame/skins/RealmUiLoader.h"
#include "frame/startup/OmrikSceneManager.h"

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
        // The realm is tried first, so a word that named both a realm and a book would open the
        // realm's book.
        if (auto realm = engine::EnumParse<RealmID>(s.args[0])) {
          if (realms) realms->SetCurrentRealm(*realm);
          // Clears what an earlier step with a downloadable title may have left set.
          if (books) books->NonRealmStoryBookInProgress = false;
        } else {
          if (!books) return "no storybook manager is running";
          if (realms) realms->SetCurrentRealm(RealmID::Hub);
          // The dereference holds because the check accepted the word and it is not a realm, which
          // leaves only a StoryBookID.
          books->ShowNonRealmStoryBook(*engine::EnumParse<StoryBookID>(s.args[0]));
        }
        // Comes last, so the realm and the title are already in place when the context changes.
        contexts->ChangeContext(GameContextId::Storybook, true);
        return {};
      });
  // The index design's scene, which no context opens: in place of the reader's own scene, for
  // the realm named (made current).
  ScriptRunner::RegisterStep(
      "open-index",
      [](const ScriptStep& s) -> std::string {
        if (s.args.size() == 1 && engine::EnumParse<RealmID>(s.args[0])) return {};
        return "open-index takes the realm whose book the index shows (Sabrae)";
      },
      [](const ScriptStep& s) -> std::string {
        OmrikSceneManager* scenes = OmrikSceneManager::Get();
        if (!scenes) return "no scene manager is running";
        const RealmID realm = *engine::EnumParse<RealmID>(s.args[0]);
        if (RealmManager* realms = RealmManager::Get()) realms->SetCurrentRealm(realm);
        RealmSpecificUiLoader::OnChangeRealm(realm);
        // The reader's scene is unloaded only if it is loaded, so the step also works with no book
        // open.
        if (engine::Engine* e = engine::Engine::Current(); e && e->FindLoadedScene(OmrikSceneManager::cStoryBook))
          scenes->UnloadAdditiveScene(OmrikSceneManager::cStoryBook);
        scenes->LoadSceneAdditivelyAsync(StoryBookScene::cIndexScene, true);
        return {};
      });
  ScriptRunner::RegisterStep(
      "expect-spread",
      [](const ScriptStep& s) -> std::string {
        // Digits only and at most five of them, so the largest value is 99999 and std::stoi below
        // can neither throw nor overflow. "-1" is refused for its sign.
        if (s.args.size() == 1 && !s.args[0].empty() && s.args[0].find_first_not_of("0123456789") == std::string::npos &&
            s.args[0].size() < 6)
          return {};
        return "expect spread takes the paper number the open book should show";
      },
      [](const ScriptStep& s) -> std::string {
        StoryBookManager* reader = StoryBookManager::Get();
        if (!reader || !reader->_Book) return "no storybook is open";
        const int want = std::stoi(s.args[0]);
        const int found = reader->_Book->currentPaper;
        // The right number is not enough, since the book must also be at rest: wanting 3 while
        // paper 3 is still turning gives "expected the book at spread 3, found 3 with a page
        // moving".
        if (found == want && !reader->_Book->pageDragging && !reader->_Book->tweening) return {};
        return "expected the book at spread " + s.args[0] + ", found " + std::to_string(found) +
               (reader->_Book->pageDragging ? " with a page lifted" : reader->_Book->tweening ? " with a page moving" : "");
      });
}

}  // namespace zorbel
