/*
 * Checks how a failed download is put to the user. One test maps error codes to text ids, and the
 * other drives the popup itself to see which part of a failure reaches the label and which goes
 * only to the log.
 */
#include "frontend/popups/DownloadFailureText.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "frontend/popups/DownloadingAssetBundlePopup.h"

using namespace OmrikVault;

namespace {

TEST(DownloadFailureTextTest, EachCodeGetsTheSentenceForItsCause) {
  // Different codes may share one sentence, and a code outside the known ones, such as XYZ-9,
  // falls back to the general id.
  const std::pair<const char*, const char*> cases[] = {
      {"NIC-0001", "DownloadError_NoConnection"},  {"CA-0001", "DownloadError_NoCredentials"},
      {"CA-0002", "DownloadError_NoCredentials"},  {"WB-403", "DownloadError_StoreRefused"},
      {"WB-NotFound", "DownloadError_StoreRefused"}, {"NET-0001", "DownloadError_NetworkFailed"},
      {"NET-0002", "DownloadError_NetworkFailed"}, {"NET-0003", "DownloadError_NetworkFailed"},
      {"ESAB-0004", "DownloadError_WriteFailed"},  {"ESAB-0006", "DownloadError_WriteFailed"},
      {"LAB-0001", "DownloadError_NotABundle"},    {"XYZ-9", "DownloadError_General"},
      {"", "DownloadError_General"},
  };
  for (const auto& [code, id] : cases) EXPECT_EQ(DownloadFailureTextId(code), id) << code;
}

TEST(DownloadFailureTextTest, PopupShowsTheCodeAndSentenceAndLogsTheDetailOnly) {
  engine::Engine engine;
  auto& scene = engine.CreateScene("Popup");
  engine::GameObject* root = scene.CreateObject("PopupDownloadingAssetBundle");
  auto* popup = root->AddComponent<DownloadingAssetBundlePopup>();
  engine::GameObject* label = scene.CreateObject("ErrorText");
  auto* text = label->AddComponent<engine::Text>();
  // The popup is added bare here, so the label it writes to has to be set by hand before the call.
  popup->_ErrorText = engine::Handle<engine::Text>(text);

  // The capture must exist before the failure is shown, or the logged detail would be missed.
  engine::LogCapture log;
  popup->ShowDownloadFailure("ESAB-0006", "permission denied: /home/child/.cache/books/x.bundle");
  // rfind with position 0 can match only at the start, so this is a prefix check.
  EXPECT_EQ(text->text().rfind("Error Code: ESAB-0006. ", 0), 0u) << text->text();
  EXPECT_EQ(text->text().find("/home"), std::string::npos) << text->text();
  EXPECT_TRUE(log.Contains("/home/child/.cache/books/x.bundle"));
}

}  // namespace
