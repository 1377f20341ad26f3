/*
 * Packs a folder into a zip archive held in memory and, through PackBundle, writes it to disk.
 * PackBundleFolder lists and sorts the files, then checks, reads and hashes each one, adding it to
 * both the manifest and the entry list. The manifest can be written only after the last hash is
 * known, yet it goes first in the archive, so its slot is reserved at the start and filled at the
 * end. WriteBundleArchive then turns the entries into bytes. A failure at any step returns before
 * the output file is touched.
 */
#include "engine/io/BundlePacker.h"

#include <zip.h>

#include <algorithm>
#include <cctype>
#include <ctime>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/io/Bundle.h"
#include "engine/io/Crypto.h"
#include "engine/io/Files.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<std::uint8_t>;

// The timestamp of every entry. Zip stores local date and time fields and libzip converts with
// the local time zone, so the instant is made from local fields too: the stored fields then read
// 2000-01-01 12:00 in every zone.
time_t FixedEntryTime() {
  std::tm fields{};
  // tm_year counts from 1900 and tm_mon from 0, so these fields mean January 2000.
  fields.tm_year = 100;
  fields.tm_mon = 0;
  fields.tm_mday = 1;
  fields.tm_hour = 12;
  // A negative value lets mktime work out whether daylight saving applies; a fixed 0 or 1 could
  // shift the hour in some zones.
  fields.tm_isdst = -1;
  return std::mktime(&fields);
}

// Whether a name can go into the JSON manifest (valid UTF-8).
bool IsUtf8(const std::string& text) {
  // Building the JSON string checks nothing; it is dump that throws on bad UTF-8.
  try {
    (void)nlohmann::json(text).dump();
    return true;
  } catch (const nlohmann::json::exception&) {
    return false;
  }
}

}  // namespace

BundleResult<Bytes> WriteBundleArchive(const std::vector<BundleArchiveEntry>& entries) {
  using Result = BundleResult<Bytes>;
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
  if (!buffer) {
    std::string why = zip_error_strerror(&error);
    zip_error_fini(&error);
    return Result::Fail(BundleErrorCode::CannotWrite, "cannot make an archive: " + why);
  }
  // The archive takes over the buffer only when this succeeds, which is why the failure branch
  // still frees it.
  zip_t* zip = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
  if (!zip) {
    std::string why = zip_error_strerror(&error);
    zip_error_fini(&error);
    zip_source_free(buffer);
    return Result::Fail(BundleErrorCode::CannotWrite, "cannot make an archive: " + why);
  }
  zip_error_fini(&error);
  zip_source_keep(buffer);  // zip_close would free it; the bytes are read from it afterwards

  // Drops both references to the buffer: zip_discard gives up the archive's and zip_source_free
  // the one kept above. Callers build the message from zip_strerror(zip) before the call, while
  // zip still exists.
  auto failWith = [&](const std::string& why) {
    zip_discard(zip);
    zip_source_free(buffer);
    return Result::Fail(BundleErrorCode::CannotWrite, why);
  };
  const time_t when = FixedEntryTime();
  for (const auto& entry : entries) {
    // libzip does not copy these bytes, and reads them only in zip_close, so the entries must stay
    // alive and unchanged until then.
    zip_source_t* source = zip_source_buffer(zip, entry.bytes.data(), entry.bytes.size(), 0);
    if (!source) return failWith("cannot add \"" + entry.name + "\": " + zip_strerror(zip));
    zip_int64_t index = zip_file_add(zip, entry.name.c_str(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
      // A source belongs to the archive only once it has been added, so a refused one is freed
      // here.
      zip_source_free(source);
      return failWith("cannot add \"" + entry.name + "\": " + zip_strerror(zip));
    }
    auto i = static_cast<zip_uint64_t>(index);
    // Unix attributes sit in the upper 16 bits: mode 0100644, a regular file with rw-r--r--,
    // becomes 0x81A40000. Setting them for each entry keeps the permissions of the packing machine
    // out of the archive.
    if (zip_set_file_compression(zip, i, ZIP_CM_DEFLATE, 9) != 0 || zip_file_set_mtime(zip, i, when, 0) != 0 ||
        zip_file_set_external_attributes(zip, i, 0, ZIP_OPSYS_UNIX, 0100644u << 16) != 0)
      return failWith("cannot set up \"" + entry.name + "\": " + zip_strerror(zip));
  }
  // Compression and writing happen here. A failed zip_close leaves the archive open, so failWith
  // still has to discard it.
  if (zip_close(zip) != 0) return failWith(std::string("cannot write the archive: ") + zip_strerror(zip));

  Result result;
  zip_stat_t stat;
  zip_stat_init(&stat);
  // Opening comes last in the chain, so the source is open exactly when ok is true, and only that
  // branch closes it.
  bool ok = zip_source_stat(buffer, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE) && zip_source_open(buffer) == 0;
  if (ok) {
    result.value.resize(stat.size);
    ok = zip_source_read(buffer, result.value.data(), stat.size) == static_cast<zip_int64_t>(stat.size);
    zip_source_close(buffer);
  }
  zip_source_free(buffer);
  if (!ok) return Result::Fail(BundleErrorCode::CannotWrite, "cannot read back the written archive");
  return result;
}

std::string BundleKindForFile(std::string_view fileName) {
  // Only the part from the last dot counts: "icon.PNG" gives ".png" and so "sprite". A file called
  // just ".png" has no extension and is "data".
  std::string ext = fs::path(fileName).extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (ext == ".png") return "sprite";
  if (ext == ".txt" || ext == ".xml" || ext == ".json") return "text";
  return "data";
}

BundleResult<PackedBundle> PackBundleFolder(const std::string& sourceFolder, std::string_view name) {
  using Result = BundleResult<PackedBundle>;
  const std::string prefix = "cannot pack " + sourceFolder + ": ";
  if (!DirectoryExists(sourceFolder)) return Result::Fail(BundleErrorCode::CannotOpen, prefix + "no such folder");

  Result result;
  std::error_code ec;
  BundleManifest& manifest = result.value.manifest;
  manifest.name = std::string(name);
  if (manifest.name.empty()) {
    // "." works as well: "/work/ui/." normalises to "/work/ui/", whose parent path ends in "ui".
    // If absolute fails it returns an empty path, and the empty name is refused below.
    fs::path folder = fs::absolute(sourceFolder, ec).lexically_normal();
    if (!folder.has_filename()) folder = folder.parent_path();  // "art/sabrae/" names "sabrae"
    manifest.name = folder.filename().string();
  }
  if (!IsValidBundleName(manifest.name) || !IsUtf8(manifest.name))
    return Result::Fail(BundleErrorCode::ManifestInvalid, prefix + "\"" + manifest.name + "\" is not a usable bundle name");

  std::vector<std::string> files;
  ec.clear();
  for (fs::recursive_directory_iterator it(sourceFolder, ec), end; !ec && it != end; it.increment(ec)) {
    // Stored relative to the folder and with '/', the form the manifest and the archive use.
    // Folders are not listed, so an empty one leaves no trace.
    if (it->is_regular_file(ec)) files.push_back(fs::relative(it->path(), sourceFolder, ec).generic_string());
  }
  if (ec) return Result::Fail(BundleErrorCode::CannotOpen, prefix + ec.message());
  // Directory iteration has no specified order; sorting by bytes is what makes the output
  // repeatable.
  std::sort(files.begin(), files.end());

  const BundleLimits& limits = Bundle::DefaultLimits();
  // The extra one is the manifest's own entry.
  if (files.size() + 1 > limits.maxEntries)
    return Result::Fail(BundleErrorCode::LimitExceeded, prefix + std::to_string(files.size()) +
                                                           " files are more than a bundle may hold");
  std::vector<BundleArchiveEntry> entries(1);
  entries[0].name = std::string(BundleManifest::kFileName);
  // Maps each asset name to the file that took it first, so a clash can name both files. Folders
  // do not count: "ui/play.png" and "sfx/play.wav" are both "play".
  std::map<std::string, std::string, std::less<>> fileOfName;
  std::uint64_t total = 0;
  for (const auto& file : files) {
    // Only the top level clashes; "sub/manifest.json" passes and becomes the asset "manifest".
    if (file == BundleManifest::kFileName)
      return Result::Fail(BundleErrorCode::DuplicateName,
                          prefix + "it holds a manifest.json at the top, the name of the bundle's own manifest");
    if (!IsSafeRelativePath(file))
      return Result::Fail(BundleErrorCode::UnsafePath, prefix + "the file name \"" + file + "\" reads as leaving the bundle");
    if (!IsUtf8(file)) return Result::Fail(BundleErrorCode::UnsafePath, prefix + "the file name \"" + file + "\" is not UTF-8");
    std::string assetName = fs::path(file).stem().string();
    if (auto [it, inserted] = fileOfName.emplace(assetName, file); !inserted)
      return Result::Fail(BundleErrorCode::DuplicateName, prefix + "\"" + it->second + "\" and \"" + file +
                                                              "\" would both be the asset \"" + assetName + "\"");
    auto text = ReadWholeFile((fs::path(sourceFolder) / file).string());
    if (!text) return Result::Fail(BundleErrorCode::CannotOpen, prefix + "cannot read " + file);
    // Tested after each file, so packing stops at the first one that crosses the limit and does
    // not read the rest.
    total += text->size();
    if (total > limits.maxTotalBytes)
      return Result::Fail(BundleErrorCode::LimitExceeded, prefix + "its files are larger than a bundle may hold");
    BundleArchiveEntry entry{file, Bytes(text->begin(), text->end())};
    // Has to come before the move below, which empties entry.bytes.
    manifest.assets.push_back({assetName, BundleKindForFile(file), file, Sha256Hex(entry.bytes)});
    entries.push_back(std::move(entry));
  }
  std::string json = manifest.ToJson();
  if (json.size() > limits.maxManifestBytes)
    return Result::Fail(BundleErrorCode::LimitExceeded, prefix + "its manifest would be larger than a bundle may hold");
  // Fills the slot reserved at the front, now that each asset's hash is in the manifest.
  entries[0].bytes.assign(json.begin(), json.end());

  auto archive = WriteBundleArchive(entries);
  if (!archive) return Result::Fail(archive.Code(), prefix + archive.Message());
  result.value.bytes = std::move(archive.value);
  return result;
}

BundleResult<BundleManifest> PackBundle(const std::string& sourceFolder, const std::string& outFile,
                                        std::string_view name) {
  using Result = BundleResult<BundleManifest>;
  auto packed = PackBundleFolder(sourceFolder, name);
  if (!packed) return Result::Fail(std::move(packed.error));
  const auto& bytes = packed.value.bytes;
  auto written = WriteFileAtomic(outFile, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  if (!written) return Result::Fail(BundleErrorCode::CannotWrite, "cannot write " + outFile + ": " + written.error);
  return {std::move(packed.value.manifest)};
}

}  // namespace engine
