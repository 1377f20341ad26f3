#pragma once
// The versioned save folder: persistent data folder + "/" + FilePaths::GetVersionFolder(). The
// folder's name carries the data-layout version; the first path computed in a run deletes the
// save folders of every other version, so raising the version drops all older versioned files
// at the next launch. The player save, the review-prompt state, painting saves, daily-reward
// progress, downloaded storybook bundles and the screenshot folder live here.
//
// Relative paths are joined under the folder; one that is empty, absolute or climbs out of it
// is refused (RefusedPath) instead of reaching another part of the disk.
#include <future>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/Resources.h"
#include "frame/save/SerializationBase.h"

namespace OmrikVault {

class Serialization {
 public:
  static constexpr int NON_PERSISTANT_VERSION_NUMBER = 57;
  // Set once the clean-up of other versions has run in this process.
  static inline bool HaveRemovedLegacyVersionFolders = false;

  // The full path inside the current version folder. The first call in a process runs
  // RemoveNonCurrentVersionFolders first; the version folder is created when missing.
  static SerializationResult<std::string> AddFullPath(std::string_view relative);
  static SerializationResult<std::string> GetFullPath(std::string_view relative) { return AddFullPath(relative); }

  // False for a refused path too (which is logged as an error).
  static bool FileExists(std::string_view relative);
  static bool DirectoryExists(std::string_view relative);
  // Creates the folder with missing parents: true when made, false when it already existed.
  static SerializationResult<bool> CreateDirectory(std::string_view relative);
  static SerializationStatus DeleteFile(std::string_view relative);
  static SerializationStatus DeleteDirectory(std::string_view relative);
  static SerializationStatus DeleteDirectories(std::string_view relative);
  static SerializationStatus DeleteContentsOfDirectory(std::string_view relative);
  static SerializationResult<std::vector<std::string>> GetDirectories(std::string_view relative,
                                                                      std::string_view pattern);
  // Raw content, never encrypted.
  static SerializationResult<std::string> ReadAllBytes(std::string_view relative);
  static SerializationStatus WriteAllBytes(std::string_view relative, std::string_view bytes);

  template <class T>
  static SerializationResult<T> ReadFileFromXML(std::string_view relative) {
    return SerializationBase::ReadResolvedFromXML<T>(AddFullPath(relative));
  }

  template <class T>
  static SerializationStatus WriteFileToXML(const T& object, std::string_view relative,
                                            std::string_view creatorType = {}, std::string_view comment = {}) {
    return SerializationBase::WriteResolvedToXML(object, AddFullPath(relative), creatorType, comment);
  }

  // The same, skipped when the record and the file are as the last write through `last` left
  // them: true when written, false when already up to date.
  template <class T>
  static SerializationResult<bool> WriteFileToXMLIfChanged(const T& object, std::string_view relative,
                                                           SerializationBase::WrittenFile& last,
                                                           std::string_view creatorType = {},
                                                           std::string_view comment = {}) {
    SerializationResult<std::string> path = AddFullPath(relative);
    if (!path) return SerializationResult<bool>::FailureOf(path);
    return SerializationBase::WriteFileWithFullPathToXMLIfChanged(object, *path, last, creatorType, comment);
  }

  // Writes the record fetched from the cloud over the local file unless the file already holds
  // the same record. "The same" compares the two records' serialised forms.
  template <class T>
  static SerializationStatus OverwriteLocalXmlIfDifferentToCloudData(const T& member, std::string_view relative,
                                                                     std::string_view creatorType = {}) {
    if (FileExists(relative)) {
      SerializationResult<T> local = ReadFileFromXML<T>(relative);
      if (local && SameRecord(*local, member)) {
        DebugUtils::LogMessage(MessageFilter::Network, "{0} matches the cloud data", relative);
        return SerializationStatus::Success();
      }
      DebugUtils::LogMessage(MessageFilter::Network, "Mismatch in {0}. Requires rewrite", relative);
    }
    return WriteFileToXML(member, relative, creatorType);
  }

  // A record from the text of a design-data asset; Missing (after an assertion message) when
  // there is no asset.
  template <class T>
  static SerializationResult<T> DeserialiseFromTextAsset(const std::optional<std::string>& asset) {
    if (!DebugUtils::AssertMessage(asset.has_value(), "Serialization.DeserialiseFromTextAsset - textAsset is null"))
      return SerializationResult<T>::Failure(SerializationErrorKind::Missing, "no text asset");
    return SerializationBase::ReadFromBytes<T>(*asset, false);
  }

  // The same, as a task that has already completed.
  template <class T>
  static std::future<SerializationResult<T>> DeserializeFromTextAssetAsync(const std::optional<std::string>& asset) {
    std::promise<SerializationResult<T>> done;
    done.set_value(DeserialiseFromTextAsset<T>(asset));
    return done.get_future();
  }

  // A record from the resource store, by resource path without extension.
  template <class T>
  static SerializationResult<T> LoadAsset(std::string_view resourcePath) {
    return DeserialiseFromTextAsset<T>(engine::Resources::LoadText(resourcePath));
  }

  // A record from XML text; nothing, with the reason logged as an error, when it does not read.
  template <class T>
  static std::optional<T> FromString(std::string_view text) {
    SerializationResult<T> value = SerializationBase::ReadFromBytes<T>(text, false);
    if (!value) {
      DebugUtils::LogError("Serialization.FromString - exception {0}", value.Error());
      return std::nullopt;
    }
    return std::move(value).Value();
  }

  // Release builds: the hashed name (CryptographyUtils::Encrypt); development builds: the name.
  static std::string EncryptedFileName(std::string_view name);

  // The current version folder's full path, created when missing.
  static SerializationResult<std::string> GetVersionFolderPathAndName();
  static bool CurrentVersionFolderExists();
  static SerializationStatus CreateCurrentVersionFolder();
  // Whether any folder directly in the persistent data folder is named as a version folder: the
  // version stem followed by four digits.
  static bool PreviousVersionsExist();
  // Deletes every folder directly in the persistent data folder named as a version folder (the
  // stem and four digits, nothing more), except the current version's. A folder whose name
  // merely contains the stem is the user's and stays.
  static SerializationStatus RemoveNonCurrentVersionFolders();

 private:
  template <class T>
  static bool SameRecord(const T& a, const T& b) {
    engine::XmlResult<std::string> left = engine::XmlSerialize(a);
    engine::XmlResult<std::string> right = engine::XmlSerialize(b);
    return left && right && *left == *right;
  }
  static SerializationResult<std::string> Resolved(std::string_view relative);
  static std::string VersionFolderPath();
};

}  // namespace OmrikVault
