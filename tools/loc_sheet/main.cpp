// loc_sheet [--table NAME] [--out DIR] [--settings FILE] [--timeout SECONDS]: fetches one sheet of
// the localisation spreadsheet through the configured web service and writes its text tables
// (one per language) into DIR, by default the resource folder's XML/Localization. The endpoint and
// the spreadsheet id are the settings localization.web_service_url and
// localization.spread_sheet_id (or ZORBEL_LOCALIZATION_WEB_SERVICE_URL and
// ZORBEL_LOCALIZATION_SPREAD_SHEET_ID); they are never printed.
#include <CLI/CLI.hpp>
#include <curl/curl.h>

#include <cstdio>
#include <chrono>
#include <string>
#include <thread>

#include "GoogleSheetConnector.h"
#include "GoogleSheetsToXmlCommand.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "engine/io/Settings.h"

int main(int argc, char** argv) {
  CLI::App app{"Fetches a sheet of the localisation spreadsheet and writes its text tables"};
  std::string table(OmrikVault::GoogleSheetsToXmlCommand::cMainSheet);
  std::string out;
  std::string settingsFile;
  double timeout = 120;
  app.add_option("--table", table, "the sheet to fetch (LocalizedText: the main tables)");
  app.add_option("--out", out, "the folder of the tables (default: the resource folder's XML/Localization)");
  app.add_option("--settings", settingsFile, "a settings file over the shipped one");
  app.add_option("--timeout", timeout, "seconds to wait for the reply")->check(CLI::Range(1.0, 3600.0));
  CLI11_PARSE(app, argc, argv);

  engine::Log::EnableConsole(engine::LogLevel::Info);
  std::string error;
  if (!engine::Settings::Load(engine::Resources::root() + "/settings.json", settingsFile, &error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  const std::string url = engine::Settings::Get("localization.web_service_url");
  const std::string id = engine::Settings::Get("localization.spread_sheet_id");
  if (url.empty() || id.empty()) {
    std::fprintf(stderr, "set localization.web_service_url and localization.spread_sheet_id first\n");
    return 2;
  }
  if (out.empty()) out = engine::Resources::root() + "/XML/Localization";

  curl_global_init(CURL_GLOBAL_DEFAULT);
  int code = 1;
  {
    engine::Engine engine;
    engine.CreateScene("LocalizationSheetTool");
    OmrikVault::GoogleSheetConnector& connector = OmrikVault::GoogleSheetConnector::Instance();
    bool received = false;
    connector.processedResponseCallback.Add(
        [&](OmrikVault::GoogleSheetConnector::eQueryType, const std::vector<std::string>& names,
            const std::vector<std::string>& data) {
          received = true;
          for (std::size_t i = 0; i < names.size(); ++i) {
            if (names[i] != table) continue;
            std::string why;
            auto tables = OmrikVault::GoogleSheetsToXmlCommand::ParseSheet(data[i], &why);
            if (!why.empty() || !OmrikVault::GoogleSheetsToXmlCommand::WriteTables(tables, table, out, &why)) {
              std::fprintf(stderr, "%s\n", why.c_str());
              return;
            }
            std::printf("wrote %zu tables of sheet %s to %s\n", tables.size(), table.c_str(), out.c_str());
            code = 0;
          }
        });
    OmrikVault::GoogleSheetsToXmlCommand(table, url, id).Execute();
    const long long frames = static_cast<long long>(timeout * 60);
    for (long long i = 0; i < frames && connector.PendingRequests() > 0; ++i) {
      engine.Step();
      // A person waits on the network here, so the tool runs at the display rate, not flat out.
      if (connector.PendingRequests() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
    if (connector.PendingRequests() > 0) std::fprintf(stderr, "no reply within %.0f seconds\n", timeout);
    else if (!received) std::fprintf(stderr, "%s\n", connector.CurrentStatus().c_str());
  }
  curl_global_cleanup();
  return code;
}
