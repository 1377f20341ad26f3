// The game thread while a storybook bundle downloads, is checked and is cached: the worst frame
// (the game thread's CPU time inside Engine::Step, and its wall time beside it) and the resident
// memory above idle, for a 20 MiB bundle and
// for a zip bomb (a 200 KB archive whose entry inflates to 200 MiB and fails its manifest's
// hash, so the whole entry must be inflated before it is refused). The store is a cpp-httplib
// server on loopback and the identity service the content server's stand-in.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <ctime>
#include <thread>

#include <httplib.h>

#include "base/StoryBookID.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/WorkerPool.h"
#include "engine/io/BundlePacker.h"
#include "engine/io/Crypto.h"
#include "engine/io/Settings.h"
#include "engine/net/HttpClient.h"
#include "services/cloud/OmrikAWSCognitoClient.h"
#include "services/cloud/OmrikAWSS3Client.h"
#include "services/downloads/AssetBundleDownloader.h"
#include "tools/content-server/IdentityStandIn.h"

namespace {

namespace fs = std::filesystem;
using namespace OmrikVault;
constexpr const char* kPool = "us-east-1:0b5e1a6c-3d2f-4e8a-9c71-2f6d8e4a1b3c";
constexpr StoryBookID kBook = StoryBookID::Sabrae_TheLostLantern;

long ResidentBytes() {
  long pages = 0, resident = 0;
  std::ifstream("/proc/self/statm") >> pages >> resident;
  return resident * ::sysconf(_SC_PAGESIZE);
}

// The game thread's own CPU time: what a frame costs it, whatever else the machine is doing (a
// frame's wall time also holds the time the thread waited to be scheduled).
double ThreadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

std::string BigBundle() {
  const fs::path folder = fs::temp_directory_path() / ("zorbel-bench-net-" + std::to_string(::getpid())) /
                          LowerBookName(kBook);
  fs::create_directories(folder);
  std::mt19937_64 random(20240229);
  for (int page = 0; page < 4; ++page) {
    std::string bytes(5u << 20, '\0');
    for (std::size_t i = 0; i + 8 <= bytes.size(); i += 8) {
      const std::uint64_t v = random();
      std::memcpy(&bytes[i], &v, 8);
    }
    std::ofstream(folder / ("page" + std::to_string(page) + ".bin"), std::ios::binary) << bytes;
  }
  auto packed = engine::PackBundleFolder(folder.string(), LowerBookName(kBook));
  fs::remove_all(folder.parent_path());
  return std::string(packed.value.bytes.begin(), packed.value.bytes.end());
}

std::string ZipBomb() {
  engine::BundleManifest manifest;
  manifest.name = LowerBookName(kBook);
  manifest.assets.push_back({"page01", "data", "page01.bin", engine::Sha256Hex(std::string_view("not these bytes"))});
  const std::string json = manifest.ToJson();
  std::vector<engine::BundleArchiveEntry> entries(2);
  entries[0] = {"manifest.json", std::vector<std::uint8_t>(json.begin(), json.end())};
  entries[1] = {"page01.bin", std::vector<std::uint8_t>(200u << 20, 0)};
  auto archive = engine::WriteBundleArchive(entries);
  return std::string(archive.value.begin(), archive.value.end());
}

void Download(benchmark::State& state, const std::string& body, bool expectSuccess) {
  contentserver::IdentityStandIn identity;
  identity.pools = {kPool};
  identity.Start();
  httplib::Server store;
  // Served straight from the one copy of the bytes, so the store adds no memory of its own.
  store.Get("/.*", [&](const httplib::Request&, httplib::Response& res) {
    res.set_content_provider(body.size(), "application/octet-stream",
                             [&](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                               return sink.write(body.data() + offset, std::min<std::size_t>(length, 1u << 16));
                             });
  });
  const int port = store.bind_to_any_port("127.0.0.1");
  std::thread serving([&] { store.listen_after_bind(); });
  while (!store.is_running()) std::this_thread::yield();

  const fs::path data = fs::temp_directory_path() / ("zorbel-bench-net-data-" + std::to_string(::getpid()));
  engine::Settings::Set("app.is_prod", "true");
  engine::Settings::Set("cloud.region_prod", "us-east-1");
  engine::Settings::Set("cloud.identity_pool_prod", kPool);
  engine::Settings::Set("cloud.bucket_prod", "zorbel-books");
  engine::Settings::Set("cloud.identity_endpoint", identity.Url("/"));
  engine::Settings::Set("cloud.storage_endpoint", "http://127.0.0.1:" + std::to_string(port));
  double worstMs = 0, worstWallMs = 0, peakMiB = 0;
  bool succeeded = false;
  for (auto _ : state) {
    fs::remove_all(data);
    fs::create_directories(data);
    engine::Application::SetPersistentDataPath(data.string());
    engine::Engine engine;
    engine::HttpClient http(engine);
    engine::WorkerPool workers(engine);
    auto& scene = engine.CreateScene("managers");
    auto* clients = scene.CreateObject("CloudClients");
    clients->AddComponent<AWS::OmrikAWSCognitoClient>();
    clients->AddComponent<AWS::OmrikAWSS3Client>();
    auto* downloader = scene.CreateObject("AssetBundleDownloader")->AddComponent<AssetBundleDownloader>();
    engine.StepFrames(3);
    malloc_trim(0);
    const long idle = ResidentBytes();
    std::atomic<long> peak{idle};
    std::atomic<bool> sampling{true};
    std::thread sampler([&] {
      while (sampling) {
        const long now = ResidentBytes();
        if (now > peak) peak = now;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
    });
    std::optional<AssetBundleDownloader::Response> result;
    downloader->DownloadAssetBundle(kBook, [&](const AssetBundleDownloader::Response& r) { result = r; });
    double worst = 0, worstWall = 0;
    while (!result) {
      const auto start = std::chrono::steady_clock::now();
      const double cpuStart = ThreadCpuMs();
      engine.Step();
      worst = std::max(worst, ThreadCpuMs() - cpuStart);
      worstWall = std::max(worstWall, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
      std::this_thread::sleep_for(std::chrono::milliseconds(2));  // the rest of a frame's time
    }
    sampling = false;
    sampler.join();
    worstMs = std::max(worstMs, worst);
    worstWallMs = std::max(worstWallMs, worstWall);
    peakMiB = std::max(peakMiB, static_cast<double>(peak - idle) / (1 << 20));
    succeeded = result->Data;
  }
  state.counters["worst_frame_ms"] = worstMs;
  state.counters["worst_frame_wall_ms"] = worstWallMs;
  state.counters["rss_above_idle_MiB"] = peakMiB;
  if (succeeded != expectSuccess) state.SkipWithError(expectSuccess ? "the download failed" : "the bomb was accepted");
  store.stop();
  serving.join();
  fs::remove_all(data);
}

void BM_Download20MiBBundle(benchmark::State& state) {
  static const std::string bundle = BigBundle();
  malloc_trim(0);
  Download(state, bundle, true);
}
BENCHMARK(BM_Download20MiBBundle)->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_DownloadZipBombRefused(benchmark::State& state) {
  static const std::string bomb = ZipBomb();
  malloc_trim(0);
  Download(state, bomb, false);
}
BENCHMARK(BM_DownloadZipBombRefused)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
