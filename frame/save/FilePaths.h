#pragma once
// Fixed folder names of the file layer. The two top folders are hashed in release builds, and
// the build kind can be switched for a run, so their names are computed on each call.
#include <string>
#include <string_view>

namespace OmrikVault {

class FilePaths {
 public:
  // Stem of every versioned save folder: "UserDataVersion", hashed in release builds.
  static std::string USER_DATA_VERSION();
  // The unversioned folder: "Persistent", hashed in release builds.
  static std::string PERSISTENT();
  // The current save folder: the stem followed by the data-layout version in four digits.
  static std::string GetVersionFolder();

  static constexpr std::string_view UserSaveDataFolder = "UserSaveData/";
  static constexpr std::string_view AssetBundleSavePath = "AssetBundles/";
  static constexpr std::string_view LOCALIZATION_READ_DIRECTORY = "XML/Localization/";
  static constexpr std::string_view LOCALIZATION_PROFANITY_DIRECTORY = "XML/Localization/Profanity/";
  static constexpr std::string_view MODULES = "_Modules/";
  // Authoring only: where the localisation tool writes the tables it downloads.
  static constexpr std::string_view LOCALIZATION_WRITE_DIRECTORY =
      "OmrikVaultModules/Localisation/Resources/XML/Localization/";
};

}  // namespace OmrikVault
