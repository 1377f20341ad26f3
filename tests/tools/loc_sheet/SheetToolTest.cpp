/*
 * Runs the sheet connector and the sheet-to-XML command against a small HTTP server on the
 * loopback address. The fixture points the connector at that server and records what its two
 * callbacks deliver. A test starts a request, steps the engine until none is pending, and then
 * checks the status text, the recorded events and the bodies the server saw. One test carries a
 * table further, through parsing and writing, to the localization manager reading it back. The
 * last test needs no fixture, as it calls the cell-cleaning functions directly.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "GoogleSheetConnector.h"
#include "GoogleSheetsToXmlCommand.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/io/Resources.h"
#include "services/localization/LocalizationManager.h"

namespace {

using OmrikVault::GoogleSheetConnector;
using OmrikVault::GoogleSheetsToXmlCommand;
using Q = GoogleSheetConnector::eQueryType;

// The server compares the form's ssid with this, and the first test searches the log for it. It
// holds only letters, digits and an underscore, so it appears unescaped in the expected bodies.
constexpr const char* kSheetId = "1AbCdEfGhIjKlMnOpQrStUvWxYz_0123456789abcde";
// The doubled backslashes put a backslash and an n into the cell, not a line break. [comma] marks
// a comma inside a cell; the Japanese cell uses its own full-width comma and needs no mark.
constexpr const char* kSheet =
    "Key,en-US,fr-FR,ja_JP\n"
    "Hello,Hello!,Bonjour !,こんにちは！\n"
    "Lines,one\\ntwo,un\\ndeux,いち\\nに\n"
    "Comma,red[comma] blue,rouge[comma] bleu,あか、あお\n";

// A loopback stand-in of the web application over the spreadsheet: the form's action, ssid and
// type decide the reply, as the published application does; a few paths answer with its errors.
class SheetService {
 public:
  SheetService() {
    server.Post("/exec", [this](const httplib::Request& req, httplib::Response& res) {
      // Recorded before any check, so refused requests count too. The tests read the list only
      // after StepUntilReplied.
      bodies.push_back(req.body);
      const std::string action = req.get_param_value("action");
      // Checked before the action, so a wrong id gets this reply whatever was asked for.
      if (req.get_param_value("ssid") != kSheetId) return res.set_content("CONN_ERROR Spreadsheet not found", "text/plain");
      if (action == "getTable") {
        if (!req.has_param("type")) return res.set_content("MISSING_PARAM", "text/plain");
        return res.set_content("TBL_DATA " + req.get_param_value("type") + "_ENDTYPE\n" + kSheet, "text/plain");
      }
      if (action == "getAllTables")
        return res.set_content("TBLS_DATA TYPE_LocalizedText_ENDTYPE\nKey,en-US\nA,a\nTYPE_Shop_ENDTYPE\nKey,en-US\nB,b\n",
                               "text/plain");
      if (action == "deleteObjects") return res.set_content("OBJ_DEL_OK", "text/plain");
      // Any other action ends here; the UpdateObjects call below relies on it to get an HTTP error
      // page.
      res.status = 500;
      res.set_content("<html>Internal error</html>", "text/html");
    });
    port = server.bind_to_any_port("127.0.0.1");
    // listen_after_bind blocks, so it gets its own thread, started once all members exist and the
    // port is known. The wait that follows keeps the constructor from returning before the server
    // runs.
    thread = std::thread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
  }
  ~SheetService() {
    // Stopping makes the listening call return, so the join can finish; destroying a thread that
    // is still joinable would end the process.
    server.stop();
    thread.join();
  }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port) + "/exec"; }

  httplib::Server server;
  int port = 0;
  std::thread thread;
  std::vector<std::string> bodies;
};

class SheetToolTest : public ::testing::Test {
 protected:
  SheetToolTest() {
    scene = &engine.CreateScene("Tool");
    GoogleSheetConnector& connector = GoogleSheetConnector::Instance();
    // Set for every test, because tests change both the address and the id.
    connector.WebServiceUrl = service.Url();
    connector.SpreadSheetId = kSheetId;
    connector.rawResponseCallback.Add([this](const std::string& reply) { raw.push_back(reply); });
    connector.processedResponseCallback.Add(
        [this](Q query, const std::vector<std::string>& n, const std::vector<std::string>& d) {
          // Queries pile up over a test, while names and data hold only the latest reply.
          queries.push_back(query);
          names = n;
          data = d;
        });
  }
  // Steps frames until every request has its reply (the peer answers on its own thread).
  void StepUntilReplied() {
    // The frame limit turns a lost reply into a failed check instead of an endless loop.
    for (int i = 0; i < 100000 && GoogleSheetConnector::Instance().PendingRequests() > 0; ++i) {
      engine.Step();
      std::this_thread::yield();
    }
    // A failed ASSERT leaves only this helper; the calling test carries on.
    ASSERT_EQ(GoogleSheetConnector::Instance().PendingRequests(), 0);
  }
  const std::string& Status() { return GoogleSheetConnector::Instance().CurrentStatus(); }

  // Declared before the engine, so it is destroyed after it and the server outlives the engine.
  SheetService service;
  engine::LogCapture log;
  engine::Engine engine;
  engine::Scene* scene = nullptr;
  std::vector<std::string> raw;
  std::vector<Q> queries;
  std::vector<std::string> names;
  std::vector<std::string> data;
};

TEST_F(SheetToolTest, ATableIsFetchedWrittenAtomicallyAndReadByTheManager) {
  GoogleSheetsToXmlCommand(std::string(GoogleSheetsToXmlCommand::cMainSheet), service.Url(), kSheetId).Execute();
  StepUntilReplied();
  ASSERT_EQ(service.bodies.size(), 1u);
  EXPECT_EQ(service.bodies[0], std::string("action=getTable&ssid=") + kSheetId + "&type=LocalizedText");
  EXPECT_EQ(queries, std::vector<Q>{Q::getTable});
  EXPECT_EQ(names, std::vector<std::string>{"LocalizedText"});
  EXPECT_EQ(Status(), "Table data received correctly.");
  for (const auto& record : log.Records()) {
    EXPECT_EQ(record.text.find(kSheetId), std::string::npos) << record.text;
    EXPECT_EQ(record.text.find(service.Url()), std::string::npos) << record.text;
  }

  // The process id keeps runs at the same time out of each other's folder.
  const auto root = std::filesystem::temp_directory_path() / ("sheet-tool-" + std::to_string(::getpid()));
  std::string error;
  auto tables = GoogleSheetsToXmlCommand::ParseSheet(data.at(0), &error);
  ASSERT_TRUE(error.empty()) << error;
  ASSERT_TRUE(GoogleSheetsToXmlCommand::WriteTables(tables, "LocalizedText", (root / "XML/Localization").string(), &error))
      << error;

  // The root is shared by the whole process. No ASSERT stands between setting and restoring it, so
  // a failed check cannot skip the restore.
  const std::string savedRoot = engine::Resources::root();
  engine::Resources::SetRoot(root.string());
  auto* loc = scene->CreateObject("Loc")->AddComponent<OmrikVault::LocalizationManager>();
  loc->SetUpLanguage(eLanguage::Japanese);
  EXPECT_EQ(loc->RequestText("Hello"), "こんにちは！");
  EXPECT_EQ(loc->RequestText("Lines"), "いち\nに");
  loc->SetUpLanguage(eLanguage::French);
  EXPECT_EQ(loc->RequestText("Comma"), "rouge, bleu");
  loc->SetUpLanguage(eLanguage::German);  // no column: the English table
  EXPECT_EQ(loc->RequestText("Hello"), "Hello!");
  engine::Resources::SetRoot(savedRoot);
  std::filesystem::remove_all(root);
}

TEST_F(SheetToolTest, RepliesSetTheirStatusAndRaiseTheirEvents) {
  GoogleSheetConnector::DeleteObjects("Row", "Key", "Hello");
  StepUntilReplied();
  // One deletion is expected to raise the raw event twice, unlike the data reply below.
  EXPECT_EQ(raw, (std::vector<std::string>{"OBJ_DEL_OK", "OBJ_DEL_OK"}));
  EXPECT_EQ(Status(), "Object deleted from DB.");
  // The field name itself becomes a form key, and search names that key.
  EXPECT_EQ(service.bodies.back(), std::string("action=deleteObjects&ssid=") + kSheetId + "&type=Row&Key=Hello&search=Key");

  raw.clear();
  GoogleSheetConnector::GetAllTables();
  StepUntilReplied();
  EXPECT_EQ(queries.back(), Q::getAllTables);
  EXPECT_EQ(names, (std::vector<std::string>{"LocalizedText", "Shop"}));
  EXPECT_EQ(data, (std::vector<std::string>{"Key,en-US\nA,a\n", "Key,en-US\nB,b\n"}));
  EXPECT_EQ(Status(), "All DB data received correctly.");
  EXPECT_EQ(raw.size(), 1u) << "a data reply raises the raw event once";

  // The web application's own error replies, and an HTTP error page.
  raw.clear();
  GoogleSheetConnector::Instance().SpreadSheetId = "wrong";
  GoogleSheetConnector::GetTable("LocalizedText");
  StepUntilReplied();
  EXPECT_EQ(Status(), "Spreadsheet not found");
  // The raw event carries just the code, while the status carries the message after it.
  EXPECT_EQ(raw.back(), "CONN_ERROR");
  GoogleSheetConnector::Instance().SpreadSheetId = kSheetId;
  GoogleSheetConnector::UpdateObjects("Row", "Key", "Hello", "fr-FR", "Salut");
  StepUntilReplied();
  EXPECT_EQ(Status(), "Undefined server response: \n<html>Internal error</html>");
  // type and search are keys the form uses itself, so fields with these names are refused by an
  // exception.
  EXPECT_THROW(GoogleSheetConnector::GetObjectsByField("Row", "type", "x"), std::invalid_argument);
  EXPECT_THROW(GoogleSheetConnector::UpdateObjects("Row", "Key", "a", "search", "b"), std::invalid_argument);
  EXPECT_EQ(GoogleSheetConnector::Instance().PendingRequests(), 0) << "nothing is sent for a refused form";
}

TEST_F(SheetToolTest, ANetworkFailureIsAConnectionError) {
  // Relies on nothing listening on port 1 of this machine.
  GoogleSheetConnector::Instance().WebServiceUrl = "http://127.0.0.1:1/exec";
  GoogleSheetConnector::GetTable("LocalizedText");
  StepUntilReplied();
  EXPECT_TRUE(Status().starts_with("Connection error after ")) << Status();
  EXPECT_EQ(raw.back(), "CONN_ERROR");
  EXPECT_EQ(Status().find("127.0.0.1"), std::string::npos) << "the failure names no endpoint";
}

TEST(SheetCells, InvalidCharactersGoAndEscapesBecomeCharacters) {
  EXPECT_EQ(GoogleSheetsToXmlCommand::CleanInvalidXmlChars(""), "");
  // The vertical tab and form feed are not allowed in XML 1.0. The emoji is, but it is expected to
  // go as well.
  EXPECT_EQ(GoogleSheetsToXmlCommand::CleanInvalidXmlChars("a\vb\fc😀d"), "abcd");
  EXPECT_EQ(GoogleSheetsToXmlCommand::CleanInvalidXmlChars("été 日本語 ёж\t\n"), "été 日本語 ёж\t\n");
  // ED A0 80 would encode U+D800, and FF occurs nowhere in UTF-8.
  EXPECT_EQ(GoogleSheetsToXmlCommand::CleanInvalidXmlChars("a\xED\xA0\x80z\xFF"), "az") << "a lone surrogate, a stray byte";
  EXPECT_EQ(GoogleSheetsToXmlCommand::InsertEscapeSequenceCharacters("one\\ntwo"), "one\ntwo");
  EXPECT_EQ(GoogleSheetsToXmlCommand::InsertEscapeSequenceCharacters("a\\tb[comma] c"), "a\tb, c");
}

}  // namespace
