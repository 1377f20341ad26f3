#pragma once
// Fixed file names and extensions of the file layer, and the time-stamp names of screenshots.
#include <array>
#include <string>
#include <string_view>

#include "engine/xml/DateTime.h"

namespace OmrikVault {

class FileNames {
 public:
  static constexpr std::string_view UserSaveDataManager = "UserSaveData.xml";

  static constexpr std::string_view LOCALIZED_LANGUAGE_FILE_NAME_PREFIX = "LocalizedText_";
  static constexpr std::string_view LOCALIZED_PROFINITY_FILE_NAME_PREFIX = "LocalizedProfanityText_";
  static constexpr std::string_view LOCALISATION_STATUS_FILE_NAME_PREFIX = "LocalizationStatus";
  static constexpr std::string_view LOCALIZED_TEXT_MAPPING = "LocalizedFileMapping";

  static constexpr std::string_view XML_EXTENSION = ".xml";
  static constexpr std::string_view CSV_EXTENSION = ".csv";
  static constexpr std::string_view PNG_EXTENSION = ".png";
  static constexpr std::string_view JPG_EXTENSION = ".jpg";
  static constexpr std::string_view TGA_EXTENTSION = ".tga";
  static constexpr std::string_view MOV_EXTENSION = ".mov";
  static constexpr std::string_view MP4_EXTENSION = ".mp4";

  // The languages that have a store-front list, by the code its file name carries.
  static constexpr std::array<std::string_view, 8> STORE_FRONT_LANGUAGES = {"en", "fr", "it", "de",
                                                                            "es", "ru", "cn", "pt"};
  // "store_front_<code>.xml".
  static std::string StoreFrontFileName(std::string_view languageCode);
  // The store-front icon bundle: an asset bundle of the engine version and platform its name
  // carries.
  static constexpr std::string_view STORE_FRONT_ICON_BUNDLE = "store_front_qentra5_6_4_android.qentra3d";

  // Year (4 digits), month, day, hour, minute, second (2 digits each) and millisecond (3 digits),
  // joined by "_": 2024_03_05_14_23_11_123.
  static std::string GetFromDateTime(const engine::DateTime& time);
};

}  // namespace OmrikVault
