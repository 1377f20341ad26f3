/*
 * Sorts a download's error code into a text id and builds the popup's line from the code and that
 * text. ShowDownloadFailure sends the code with its detail to the log, and only the built line to
 * the screen.
 */
#include "frontend/popups/DownloadFailureText.h"

#include "engine/core/Log.h"
#include "frontend/popups/DownloadingAssetBundlePopup.h"
#include "services/cloud/ContentErrorCodes.h"
#include "services/localization/LocalizationManager.h"

namespace OmrikVault {

namespace {

// substr stops at the end of the text, so one shorter than the prefix just compares unequal.
bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

}  // namespace

std::string_view DownloadFailureTextId(std::string_view code) {
  namespace CE = AWS::ContentError;
  if (code == CE::NoInternet) return "DownloadError_NoConnection";
  if (code == CE::NoCredentials || code == CE::CredentialsFailed) return "DownloadError_NoCredentials";
  // From here a family of codes shares one sentence: "NET-5" and "NET-12" both give the network
  // one, while "net-5", the match being case-sensitive, ends at the general one.
  if (StartsWith(code, CE::WebPrefix)) return "DownloadError_StoreRefused";
  if (StartsWith(code, "NET-")) return "DownloadError_NetworkFailed";
  if (StartsWith(code, "ESAB-")) return "DownloadError_WriteFailed";
  if (code == CE::NotABundle) return "DownloadError_NotABundle";
  return "DownloadError_General";
}

std::string DownloadFailureText(std::string_view code) {
  return "Error Code: " + std::string(code) + ". " + LocalizationManager::RequestTextOrNull(DownloadFailureTextId(code));
}

void DownloadingAssetBundlePopup::ShowDownloadFailure(const std::string& code, const std::string& detail) {
  engine::Log::Warning("A book download failed with " + code + (detail.empty() ? std::string() : ": " + detail));
  ShowErrorCode(DownloadFailureText(code));
}

}  // namespace OmrikVault
