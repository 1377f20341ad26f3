// content_server [--work DIR] [--settings-out FILE] [--store-dies-after BYTES] [-- COMMAND ARGS...]
//
// Starts the local object store (s3rver) and the identity and public-content stand-in on
// loopback, packs the sample storybook and activity bundles under samples/ (with the bundle
// packer that bundle_pack runs), seeds them, and prints the settings file that points the app at
// them. With a command it runs the command while the servers live and exits with its code;
// otherwise it serves until interrupted. With --store-dies-after the app reaches the store
// through a relay that kills the store once that many bytes of an object have passed.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <iostream>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/io/BundlePacker.h"
#include "engine/io/Files.h"
#include "engine/net/HttpClient.h"
#include "tools/content-server/IdentityStandIn.h"
#include "tools/content-server/S3rverProcess.h"
#include "tools/content-server/StoreRelay.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kPool = "us-east-1:7c1d2e3f-4a5b-4c6d-8e9f-0a1b2c3d4e5f";
constexpr const char* kBucket = "zorbel-storybooks";
volatile sig_atomic_t gStop = 0;

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Local stand-ins of the content services, on loopback"};
  std::string work = (fs::temp_directory_path() / ("zorbel-content-" + std::to_string(::getpid()))).string();
  std::string settingsOut;
  std::vector<std::string> command;
  app.add_option("--work", work, "folder for the store's files and the packed bundles");
  app.add_option("--settings-out", settingsOut, "also write the settings file here");
  long long storeDiesAfter = -1;
  app.add_option("--store-dies-after", storeDiesAfter,
                 "kill the object store once this many bytes of an object's body have reached the app");
  app.add_option("command", command, "a command to run while the servers live (after --)");
  CLI11_PARSE(app, argc, argv);

  const fs::path samples = fs::path(ZORBEL_TOOLS_DIR) / "content-server" / "samples";
  fs::create_directories(fs::path(work) / "s3");
  fs::create_directories(fs::path(work) / "public");

  contentserver::S3rverProcess store;
  if (!store.Start(ZORBEL_TOOLS_DIR, (fs::path(work) / "s3").string(), {kBucket})) {
    std::fprintf(stderr, "%s\n", store.error().c_str());
    return 1;
  }
  contentserver::IdentityStandIn identity;
  identity.pools = {kPool};
  identity.publicFolder = (fs::path(work) / "public").string();
  if (identity.Start() <= 0) {
    std::fprintf(stderr, "cannot start the identity stand-in\n");
    return 1;
  }

  // Storybooks go into the bucket under their object keys; activities into the public folder.
  {
    engine::Engine engine;
    engine::HttpClient http(engine);
    for (const auto& book : fs::directory_iterator(samples / "storybooks")) {
      const std::string name = book.path().filename().string();
      auto packed = engine::PackBundleFolder(book.path().string(), name);
      if (!packed) {
        std::fprintf(stderr, "cannot pack %s: %s\n", name.c_str(), packed.Message().c_str());
        return 1;
      }
      const std::string bytes(packed.value.bytes.begin(), packed.value.bytes.end());
      const std::string error =
          contentserver::PutObject(http, store.Url(), kBucket, "storybooks/android/qentra_2019_4_23/" + name, bytes);
      if (!error.empty()) {
        std::fprintf(stderr, "cannot seed %s: %s\n", name.c_str(), error.c_str());
        return 1;
      }
    }
    for (const auto& activity : fs::directory_iterator(samples / "activities"))
      for (const auto& realm : fs::directory_iterator(activity.path())) {
        const fs::path out = fs::path(work) / "public" / "activities" / activity.path().filename() / realm.path().filename();
        fs::create_directories(out.parent_path());
        auto packed = engine::PackBundle(realm.path().string(), out.string(),
                                         activity.path().filename().string() + "_" + realm.path().filename().string());
        if (!packed) {
          std::fprintf(stderr, "cannot pack %s: %s\n", out.c_str(), packed.Message().c_str());
          return 1;
        }
      }
  }

  contentserver::StoreRelay relay;
  std::string storeUrl = store.Url();
  if (storeDiesAfter >= 0) {
    relay.onDeath = [&store] { store.Kill(); };
    if (relay.Start(store.port(), static_cast<std::uint64_t>(storeDiesAfter)) <= 0) {
      std::fprintf(stderr, "cannot start the store relay\n");
      return 1;
    }
    storeUrl = relay.Url();
  }

  nlohmann::ordered_json values = {
      {"app.is_prod", true},
      {"cloud.region_prod", "us-east-1"},
      {"cloud.identity_pool_prod", kPool},
      {"cloud.bucket_prod", kBucket},
      {"cloud.bucket", std::string(kBucket) + "-dev"},
      {"cloud.identity_endpoint", identity.Url("/")},
      {"cloud.storage_endpoint", storeUrl},
      {"content.activity_endpoint", identity.Url("/public/")},
      {"internet_monitor.probe_address", "127.0.0.1"},
      {"net.loopback_counts_as_network", true},
  };
  const std::string settings = nlohmann::ordered_json{{"values", values}}.dump(2) + "\n";
  std::cout << settings << std::flush;
  if (!settingsOut.empty())
    if (auto r = engine::WriteFileAtomic(settingsOut, settings); !r) {
      std::fprintf(stderr, "cannot write %s: %s\n", settingsOut.c_str(), r.error.c_str());
      return 1;
    }

  if (!command.empty()) {
    pid_t child = ::fork();
    if (child == 0) {
      std::vector<char*> args;
      for (auto& a : command) args.push_back(a.data());
      args.push_back(nullptr);
      ::execvp(args[0], args.data());
      ::_exit(127);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
  }
  std::fprintf(stderr, "Serving; interrupt to stop.\n");
  ::signal(SIGINT, [](int) { gStop = 1; });
  ::signal(SIGTERM, [](int) { gStop = 1; });
  while (!gStop) ::pause();
  return 0;
}
