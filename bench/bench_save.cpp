// Writing and reading the player save, beside the bare pugixml parse and print of the same
// bytes: what the record serialiser, the map form and the header cost on top of the XML
// library. The release form adds the DES pass; the file case adds the atomic replace with its
// flush to disk.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <pugixml.hpp>
#include <string>

#include "engine/core/Application.h"
#include "base/DebugUtils.h"
#include "frame/save/Serialization.h"
#include "frame/save/UserSaveDataManager.h"

using namespace OmrikVault;

namespace {

// A played-in save: the fresh record with some scores and popups seen.
const UserSaveData& TypicalRecord() {
  static const UserSaveData record = [] {
    DebugUtils::SetFilter(MessageFilter::None);
    UserSaveData r = UserSaveData::CreateNewSaveData();
    for (int i = 0; i < 20; ++i) r.HighScores.Set("Activity" + std::to_string(i), 100 + i);
    r.EventPopUpShown->Set("Christmas", true);
    r.SessionCount = 37;
    return r;
  }();
  return record;
}

std::string Encoded(bool encrypted) {
  const auto body = engine::XmlSerialize(TypicalRecord(), SerializationBase::WriteOptions(encrypted));
  return *SerializationBase::EncodeDocument(*body, "UserSaveData.xml", UserSaveDataManager::CREATOR_TYPE, "",
                                            encrypted);
}

void BM_SaveWrite(benchmark::State& state) {
  const bool encrypted = state.range(0) != 0;
  std::size_t bytes = 0;
  for (auto _ : state) {
    const auto body = engine::XmlSerialize(TypicalRecord(), SerializationBase::WriteOptions(encrypted));
    auto file = SerializationBase::EncodeDocument(*body, "UserSaveData.xml", UserSaveDataManager::CREATOR_TYPE, "",
                                                  encrypted);
    bytes = file->size();
    benchmark::DoNotOptimize(file);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
  state.SetLabel(encrypted ? "release" : "development");
}
BENCHMARK(BM_SaveWrite)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_SaveRead(benchmark::State& state) {
  const bool encrypted = state.range(0) != 0;
  const std::string file = Encoded(encrypted);
  for (auto _ : state) {
    auto record = SerializationBase::ReadFromBytes<UserSaveData>(file, encrypted);
    if (!record) state.SkipWithError(record.Error().c_str());
    benchmark::DoNotOptimize(record);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.size()));
  state.SetLabel(encrypted ? "release" : "development");
}
BENCHMARK(BM_SaveRead)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The record walk alone, over one parsed document of the development-build bytes: the share of
// BM_SaveRead/0 that is not the XML library's parse.
void BM_SaveWalk(benchmark::State& state) {
  std::string file = Encoded(false);
  pugi::xml_document document;
  std::string error;
  const pugi::xml_node root = engine::xml_detail::ParseDocumentInPlace(document, file, error);
  for (auto _ : state) {
    std::string noError;
    auto record = engine::xml_detail::ReadDocument<UserSaveData>(root, noError);
    if (!record) state.SkipWithError(record.Error().c_str());
    benchmark::DoNotOptimize(record);
  }
}
BENCHMARK(BM_SaveWalk)->Unit(benchmark::kMicrosecond);

// The same development-build bytes through pugixml alone.
void BM_PugixmlParse(benchmark::State& state) {
  const std::string file = Encoded(false);
  for (auto _ : state) {
    pugi::xml_document document;
    benchmark::DoNotOptimize(document.load_buffer(file.data(), file.size()));
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.size()));
}
BENCHMARK(BM_PugixmlParse)->Unit(benchmark::kMicrosecond);

struct StringSink : pugi::xml_writer {
  std::string text;
  void write(const void* data, std::size_t size) override { text.append(static_cast<const char*>(data), size); }
};

void BM_PugixmlWrite(benchmark::State& state) {
  const std::string file = Encoded(false);
  pugi::xml_document document;
  document.load_buffer(file.data(), file.size(), pugi::parse_default | pugi::parse_comments | pugi::parse_declaration);
  for (auto _ : state) {
    StringSink sink;
    sink.text.reserve(file.size());
    document.save(sink, "\t");
    benchmark::DoNotOptimize(sink.text);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.size()));
}
BENCHMARK(BM_PugixmlWrite)->Unit(benchmark::kMicrosecond);

// The whole save as SavePlayerData does it, into a temporary data folder.
void BM_SaveFile(benchmark::State& state) {
  const auto folder = std::filesystem::temp_directory_path() / ("zorbel-bench-save-" + std::to_string(::getpid()));
  engine::Application::SetPersistentDataPath(folder.string());
  engine::Application::SetDevelopmentBuild(state.range(0) == 0);
  for (auto _ : state) {
    if (!Serialization::WriteFileToXML(TypicalRecord(), UserSaveDataManager::mFilePath,
                                       UserSaveDataManager::CREATOR_TYPE))
      state.SkipWithError("the save could not be written");
  }
  state.SetLabel(state.range(0) ? "release" : "development");
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SaveFile)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
