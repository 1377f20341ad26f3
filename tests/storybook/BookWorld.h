#pragma once
// The reader's scene in a headless engine: the book, its reader and sounds, without the start
// component (tests build the book they need), a save manager in a throwaway data folder (the
// last turnable paper is set only when one exists) and the log's errors collected.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "frame/save/UserSaveDataManager.h"
#include "storybook/book/Quiremo.h"
#include "storybook/data/StoryBookData.h"
#include "storybook/data/StoryBookGlobalManager.h"
#include "storybook/data/StoryBookProgressManager.h"
#include "storybook/reader/StoryBookManager.h"
#include "storybook/scene/StoryBookScene.h"

namespace booktest {

// A realm book of n page sides, each naming no picture; side k carries the run "tag_k" unless
// it is listed in `withoutText`.
inline OmrikVault::StoryBookData RealmBook(int n, std::vector<int> withoutText = {}) {
  OmrikVault::StoryBookData book;
  for (int k = 0; k < n; ++k) {
    OmrikVault::StoryBookPageData page;
    if (std::find(withoutText.begin(), withoutText.end(), k) == withoutText.end()) {
      OmrikVault::StoryBookTextData run;
      run.TextTag = "tag_" + std::to_string(k);
      run.TextAnchors = std::vector<OmrikVault::TextBoxAnchor>{OmrikVault::TextBoxAnchor()};
      page.TextBoxes.push_back(run);
    }
    book.Pages.push_back(page);
  }
  return book;
}

class BookWorld : public ::testing::Test {
 protected:
  // `pageRows`, when given, are the page counts of a StoryBookProgressManager in the scene.
  explicit BookWorld(bool transparentPages = false,
                     OmrikVault::StoryBookScene::Contents contents = OmrikVault::StoryBookScene::Contents::ChapterSelect,
                     std::vector<OmrikVault::StoryBookProgressManager::RealmStoryBookData> pageRows = {}) {
    namespace fs = std::filesystem;
    folder_ = fs::temp_directory_path() / ("zorbel-book-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    previousPath_ = engine::Application::persistentDataPath();
    engine::Application::SetPersistentDataPath(folder_.string());
    engine::Screen::SetResolution(1024, 768);
    sink_ = engine::Log::AddSink([this](engine::LogLevel level, std::string_view text) {
      if (level == engine::LogLevel::Error) errors.emplace_back(text);
    });
    OmrikVault::StoryBookScene::RegisterTemplates();
    engine::SceneCatalog::Register("BookWorld", [this, transparentPages, contents, pageRows](engine::Scene& s) {
      OmrikVault::StoryBookScene::Options options;
      options.realms = {};
      options.openBook = false;
      options.transparentPages = transparentPages;
      options.contents = contents;
      if (!pageRows.empty())
        s.CreateObject("StoryBookProgressManager")->AddComponent<OmrikVault::StoryBookProgressManager>()->_RealmStoryBookPageInfo =
            pageRows;
      parts = OmrikVault::StoryBookScene::Build(s, options);
      global = s.CreateObject("StoryBookGlobalManager")->AddComponent<OmrikVault::StoryBookGlobalManager>();
      save = s.CreateObject("UserSaveDataManager")->AddComponent<OmrikVault::UserSaveDataManager>();
    });
    scene = engine.LoadSceneNow("BookWorld");
    engine.StepFrames(2);
  }
  ~BookWorld() override {
    engine::Log::RemoveSink(sink_);
    engine::Screen::Reset();
    engine::Application::SetPersistentDataPath(previousPath_);
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

  OmrikVault::Quiremo& book() { return *parts.book; }
  OmrikVault::StoryBookManager& reader() { return *parts.reader; }

  bool Logged(std::string_view part) const {
    for (const std::string& e : errors)
      if (e.find(part) != std::string::npos) return true;
    return false;
  }

  engine::Engine engine;
  engine::Scene* scene = nullptr;
  OmrikVault::StoryBookScene::Parts parts;
  OmrikVault::StoryBookGlobalManager* global = nullptr;
  OmrikVault::UserSaveDataManager* save = nullptr;
  std::vector<std::string> errors;

 private:
  std::filesystem::path folder_;
  std::string previousPath_;
  int sink_ = 0;
};

}  // namespace booktest
