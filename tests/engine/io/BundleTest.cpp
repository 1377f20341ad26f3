/*
 * Packs small folders into bundle files in a temporary directory and checks how they are opened,
 * read, refused and unloaded. A bundle is a zip archive whose manifest names each asset with its
 * kind, file and SHA-256. Opening one puts it in a process-wide list that holds one bundle per
 * name, and assets are then served raw or through a decoder registered for their kind. The list,
 * the default limits, the packed folder and the decoders are shared static state, so the fixture
 * resets them around each test. Faulty archives are made by writing false manifests or by patching
 * bytes of sound ones.
 */
#include "engine/io/Bundle.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <thread>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/BundlePacker.h"
#include "engine/io/Crypto.h"
#include "engine/io/Files.h"
#include "engine/io/Resources.h"

namespace {

namespace fs = std::filesystem;
using engine::Bundle;
using engine::BundleArchiveEntry;
using engine::BundleErrorCode;
using engine::BundleLimits;
using Bytes = std::vector<std::uint8_t>;

Bytes ToBytes(std::string_view text) { return {text.begin(), text.end()}; }

// Creates the parent folders first and truncates an old file, so a test can rewrite the same path
// as often as it likes.
void WriteBytes(const fs::path& path, const Bytes& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void WriteText(const fs::path& path, std::string_view text) { WriteBytes(path, ToBytes(text)); }

// A manifest listing the given (name, kind, file, bytes) assets with their true hashes.
struct TestAsset {
  std::string name, kind, file;
  Bytes bytes;
};
std::string ManifestFor(const std::string& bundleName, const std::vector<TestAsset>& assets) {
  engine::BundleManifest manifest;
  manifest.name = bundleName;
  // The hash comes from the bytes given here. Passing other bytes to ArchiveOf under the same file
  // name is how a test makes a hash mismatch.
  for (const auto& a : assets) manifest.assets.push_back({a.name, a.kind, a.file, engine::Sha256Hex(a.bytes)});
  return manifest.ToJson();
}

// The archive of a manifest and the assets' files.
Bytes ArchiveOf(const std::string& manifest, const std::vector<TestAsset>& assets) {
  // Manifest and assets are not compared here, so a test can pair a manifest with files that are
  // missing or different.
  std::vector<BundleArchiveEntry> entries{{"manifest.json", ToBytes(manifest)}};
  for (const auto& a : assets) entries.push_back({a.file, a.bytes});
  auto archive = engine::WriteBundleArchive(entries);
  // A fatal assertion cannot be used in a function that returns a value, so a failure is recorded
  // and the result is returned as it is.
  EXPECT_TRUE(archive) << archive.Message();
  return archive.value;
}

// Zip fields are little-endian: the bytes 50 4b 03 04 read as 0x04034b50. The top byte is widened
// to unsigned before the shift, since a value of 0x80 or more moved up 24 bits does not fit a
// signed int.
std::uint32_t Read32(const Bytes& b, std::size_t at) {
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}
std::uint16_t Read16(const Bytes& b, std::size_t at) { return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8)); }
// Writes the lowest byte first, so 100 becomes 64 00 00 00 in hex.
void Write32(Bytes& b, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

// Walks the local and central headers of an archive and calls back for the entry named `name`
// with the offsets of its uncompressed-size field and (local headers only) its data.
void ForEachHeaderOf(const Bytes& b, std::string_view name,
                     const std::function<void(std::size_t sizeField, std::size_t dataStart, bool local)>& fn) {
  // Tries each offset instead of following the headers' lengths. A central header's fixed part is
  // 46 bytes and a local one's is 30, so this bound keeps the fixed fields of both inside the
  // buffer.
  for (std::size_t at = 0; at + 46 <= b.size(); ++at) {
    // These are the zip format's signatures for a local file header and a central directory
    // header.
    std::uint32_t sig = Read32(b, at);
    bool local = sig == 0x04034b50;
    if (!local && sig != 0x02014b50) continue;
    // The entry's name follows the fixed part directly, and its length is stored at offset 26 in a
    // local header and 28 in a central one.
    std::size_t nameAt = at + (local ? 30 : 46);
    std::size_t nameLen = Read16(b, at + (local ? 26 : 28));
    // The length is checked before the view is made, so a chance match of the signature near the
    // end cannot read past the buffer.
    if (nameAt + nameLen > b.size() || std::string_view(reinterpret_cast<const char*>(&b[nameAt]), nameLen) != name)
      continue;
    // In a local header an extra field, its length at offset 28, lies between the name and the
    // data. For a central header the value is just the end of the name, and the callbacks here do
    // not use it.
    std::size_t data = nameAt + nameLen + (local ? Read16(b, at + 28) : 0);
    fn(at + (local ? 22 : 24), data, local);
  }
}

// Rewrites the uncompressed size an entry declares, in its local and central headers alike, so
// that only the stream itself disagrees: the shape of a zip bomb.
Bytes WithDeclaredSize(Bytes b, std::string_view name, std::uint32_t size) {
  // The callback changes the same vector that is being walked. That works because it overwrites
  // four bytes in place and never resizes, so the references and the name view stay valid.
  ForEachHeaderOf(b, name, [&](std::size_t field, std::size_t, bool) { Write32(b, field, size); });
  return b;
}

Bytes WithFlippedDataByte(Bytes b, std::string_view name) {
  ForEachHeaderOf(b, name, [&](std::size_t, std::size_t data, bool local) {
    // Only the local header leads to the stored data. One bit of its second byte changes, while
    // names and declared sizes stay as they were, so the fault lies in the content alone.
    if (local) b[data + 1] ^= 0x40;
  });
  return b;
}

class BundleTest : public testing::Test {
 protected:
  void SetUp() override {
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    // Process id and test name together keep tests that run at the same time out of each other's
    // folders. Parameterised tests have a slash in their names, which would otherwise make a
    // sub-folder.
    std::string id = std::string(test->test_suite_name()) + "-" + test->name();
    for (char& c : id)
      if (c == '/') c = '_';
    dir_ = fs::temp_directory_path() / ("zorbel-bundle-" + std::to_string(::getpid()) + "-" + id);
    // Clears what an earlier run with the same process id may have left behind.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    // The list of loaded bundles outlives a test, and a leftover with the same name would make the
    // next load fail as AlreadyLoaded.
    Bundle::UnloadAllBundles(false);
  }
  void TearDown() override {
    Bundle::UnloadAllBundles(false);
    // Limits, packed folder and decoders are static too; a test that tightened or replaced them
    // must not change the next one.
    Bundle::SetDefaultLimits(BundleLimits{});
    Bundle::SetPackedFolder("");
    Bundle::UnregisterDecoder("text");
    Bundle::UnregisterDecoder("sprite");
    // The overload with an error code does not throw, so a folder that cannot be removed does not
    // fail the test.
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
  }

  // The folder of a small interface skin, as an artist would hand it over.
  fs::path MakeSkinFolder(const std::string& name = "uiset_sabrae") {
    // The folder's name becomes the bundle's name. The five files give two sprites, two texts and
    // one asset of kind data.
    fs::path src = dir_ / "src" / name;
    WriteBytes(src / "sprites" / "Button_Play.png", {0x89, 'P', 'N', 'G', 0, 1, 2, 3});
    WriteBytes(src / "sprites" / "Panel_Back.png", {0x89, 'P', 'N', 'G', 9, 9});
    WriteText(src / "Title.txt", "Hello reader");
    WriteText(src / "colours.json", "{\"text\":\"#ffcc00\"}");
    WriteText(src / "prefabs" / "TextExample.prefab", "opaque template bytes");
    return src;
  }

  // Failures are recorded without stopping and the pointer is then null, so callers assert on it
  // before use. The bundle stays registered until it is unloaded.
  std::shared_ptr<Bundle> PackAndLoad(const fs::path& src, const std::string& file = "skin.bundle") {
    auto packed = engine::PackBundle(src.string(), (dir_ / file).string());
    EXPECT_TRUE(packed) << packed.Message();
    auto bundle = Bundle::LoadFromFile((dir_ / file).string());
    EXPECT_TRUE(bundle) << bundle.Message();
    return bundle.value;
  }

  fs::path dir_;
};

TEST_F(BundleTest, PackedFolderRoundTripsByNameKindAndAll) {
  auto bundle = PackAndLoad(MakeSkinFolder());
  ASSERT_TRUE(bundle);
  EXPECT_EQ(bundle->Name(), "uiset_sabrae");  // the folder's name
  // The manifest lists the files sorted by their paths.
  EXPECT_EQ(bundle->AllAssetNames(),
            (std::vector<std::string>{"Title", "colours", "TextExample", "Button_Play", "Panel_Back"}));

  auto play = bundle->LoadAsset("Button_Play");
  ASSERT_TRUE(play) << play.Message();
  EXPECT_EQ(play.value->kind, "sprite");
  EXPECT_EQ(play.value->bytes, (Bytes{0x89, 'P', 'N', 'G', 0, 1, 2, 3}));
  EXPECT_EQ(bundle->LoadAsset("Button_Play").value, play.value) << "the same asset object every time";

  auto title = bundle->LoadAsset("Title", "text");
  ASSERT_TRUE(title) << title.Message();
  EXPECT_EQ(title.value->Text(), "Hello reader");
  // An extension without a kind of its own, such as .prefab, is carried as plain data.
  EXPECT_EQ(bundle->LoadAsset("TextExample").value->kind, "data");

  // The asset exists but has another kind, which is told apart from a name that is not in the
  // bundle at all.
  EXPECT_EQ(bundle->LoadAsset("Title", "sprite").Code(), BundleErrorCode::KindMismatch);
  EXPECT_EQ(bundle->LoadAsset("Button_Missing").Code(), BundleErrorCode::AssetNotFound);
  EXPECT_TRUE(bundle->Contains("Panel_Back"));
  EXPECT_FALSE(bundle->Contains("Panel_Front"));

  auto sprites = bundle->LoadAllAssets("sprite");
  ASSERT_TRUE(sprites);
  ASSERT_EQ(sprites.value.size(), 2u);
  EXPECT_EQ(sprites.value[0]->name, "Button_Play");
  EXPECT_EQ(sprites.value[1]->name, "Panel_Back");
  // A kind that no asset has gives an empty list.
  EXPECT_TRUE(bundle->LoadAllAssets("texture").value.empty());
  EXPECT_EQ(bundle->LoadAllAssets().value.size(), 5u);
}

TEST_F(BundleTest, PackedBundlesOpenByNameFromTheirFolder) {
  // The default folder has to be checked before SetPackedFolder replaces it.
  EXPECT_EQ(Bundle::PackedPath("uiset_easter"), engine::Resources::root() + "/Bundles/uiset_easter.bundle");

  Bundle::SetPackedFolder((dir_ / "Bundles").string());
  ASSERT_TRUE(engine::PackBundle(MakeSkinFolder().string(), (dir_ / "Bundles" / "uiset_sabrae.bundle").string()));
  // A file whose name promises one bundle but which holds another.
  ASSERT_TRUE(engine::PackBundle(MakeSkinFolder("uiset_other").string(),
                                 (dir_ / "Bundles" / "uiset_ulvenne.bundle").string()));

  auto sabrae = Bundle::LoadFromPacked("uiset_sabrae");
  ASSERT_TRUE(sabrae) << sabrae.Message();
  EXPECT_TRUE(sabrae.value->Contains("Button_Play"));
  EXPECT_EQ(Bundle::LoadFromPacked("uiset_zamirel").Code(), BundleErrorCode::CannotOpen);
  // The file exists and is sound, but its manifest says uiset_other, so the name inside decides
  // and not the file's.
  EXPECT_EQ(Bundle::LoadFromPacked("uiset_ulvenne").Code(), BundleErrorCode::NameMismatch);
  // This path would lead back to the sabrae file that does exist. It is refused for its form,
  // since a bundle name may not carry folder parts.
  EXPECT_EQ(Bundle::LoadFromPacked("../Bundles/uiset_sabrae").Code(), BundleErrorCode::UnsafePath);
  // Only sabrae is listed, so the three refused loads registered nothing.
  EXPECT_EQ(Bundle::GetAllLoadedBundles().size(), 1u);
}

TEST_F(BundleTest, SameFolderPacksToTheSameBytes) {
  fs::path src = MakeSkinFolder();
  auto first = engine::PackBundleFolder(src.string());
  ASSERT_TRUE(first) << first.Message();

  // The same files written again, in another order and at another time.
  fs::path copy = dir_ / "copy" / "uiset_sabrae";
  WriteText(copy / "prefabs" / "TextExample.prefab", "opaque template bytes");
  WriteText(copy / "colours.json", "{\"text\":\"#ffcc00\"}");
  WriteText(copy / "Title.txt", "Hello reader");
  WriteBytes(copy / "sprites" / "Panel_Back.png", {0x89, 'P', 'N', 'G', 9, 9});
  WriteBytes(copy / "sprites" / "Button_Play.png", {0x89, 'P', 'N', 'G', 0, 1, 2, 3});
  // A file time stored in the archive would show up as a difference in the bytes.
  fs::last_write_time(copy / "Title.txt", fs::file_time_type::clock::now() - std::chrono::hours(50));
  auto second = engine::PackBundleFolder(copy.string());
  ASSERT_TRUE(second);
  EXPECT_EQ(first.value.bytes, second.value.bytes);

  WriteText(copy / "Title.txt", "Hello reader!");
  EXPECT_NE(first.value.bytes, engine::PackBundleFolder(copy.string()).value.bytes);
  // The second argument replaces the folder's name as the bundle name, and that alone changes the
  // bytes.
  EXPECT_NE(first.value.bytes, engine::PackBundleFolder(src.string(), "uiset_kestrow").value.bytes);
}

TEST_F(BundleTest, PackerKindsAndRefusals) {
  // The kind depends on the extension without regard to case.
  EXPECT_EQ(engine::BundleKindForFile("a/Button.PNG"), "sprite");
  EXPECT_EQ(engine::BundleKindForFile("t.txt"), "text");
  EXPECT_EQ(engine::BundleKindForFile("t.xml"), "text");
  EXPECT_EQ(engine::BundleKindForFile("t.json"), "text");
  EXPECT_EQ(engine::BundleKindForFile("t.prefab"), "data");
  EXPECT_EQ(engine::BundleKindForFile("README"), "data");

  // An asset's name is its file name without folder and extension, so both of these would be
  // called Star.
  fs::path twins = dir_ / "twins";
  WriteText(twins / "a" / "Star.png", "1");
  WriteText(twins / "b" / "Star.txt", "2");
  auto twinResult = engine::PackBundleFolder(twins.string());
  EXPECT_EQ(twinResult.Code(), BundleErrorCode::DuplicateName);
  EXPECT_NE(twinResult.Message().find("a/Star.png"), std::string::npos) << twinResult.Message();

  fs::path own = dir_ / "own";
  // The packer writes a manifest.json of its own, so a file of that name in the folder would
  // collide with it.
  WriteText(own / "manifest.json", "{}");
  EXPECT_EQ(engine::PackBundleFolder(own.string()).Code(), BundleErrorCode::DuplicateName);
  EXPECT_EQ(engine::PackBundleFolder((dir_ / "absent").string()).Code(), BundleErrorCode::CannotOpen);
}

// Every way a file can fail to be a bundle: each is refused at open, with the reason, and leaves
// nothing loaded.
TEST_F(BundleTest, DamagedOrHostileFilesDoNotOpen) {
  const Bytes png{0x89, 'P', 'N', 'G', 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  // 5000 equal bytes pack very small but exceed the 4096-byte limit below once inflated. The false
  // sizes 100 and 6000 lie on either side of the true one.
  const Bytes zeros(5000, 0);
  const std::vector<TestAsset> good{{"Button_Play", "sprite", "sprites/Button_Play.png", png},
                                    {"Title", "text", "Title.txt", ToBytes("Hello")}};
  // Holds three entries, the manifest and two files, which is one more than the limit of 2 used
  // below.
  const Bytes valid = ArchiveOf(ManifestFor("uiset_sabrae", good), good);
  const std::vector<TestAsset> padded{{"Fill", "data", "fill.bin", zeros}};
  const Bytes paddedArchive = ArchiveOf(ManifestFor("filler", padded), padded);

  // One entry of the archive under many asset names: small to carry, large once inflated per name.
  const Bytes kilobyte(1000, 7);
  std::vector<TestAsset> aliases;
  // Ten names for one 1000-byte file come to 10000 bytes when counted per name, while the entry
  // alone would fit into 4096.
  for (int i = 0; i < 10; ++i) aliases.push_back({"Alias" + std::to_string(i), "data", "one.bin", kilobyte});
  const Bytes aliasArchive = ArchiveOf(ManifestFor("aliases", aliases), {aliases[0]});

  auto manifestWith = [&](const std::string& file) {
    // The archive holds no such file, so the path has to be checked before the file is looked up;
    // otherwise the result would be FileMissing.
    return ArchiveOf("{\"format\":1,\"name\":\"b\",\"assets\":[{\"name\":\"X\",\"kind\":\"data\",\"file\":\"" + file +
                         "\",\"sha256\":\"" + engine::Sha256Hex(png) + "\"}]}",
                     {});
  };
  auto withExtraEntry = [&](const std::string& entryName) {
    // The manifest lists no assets, so this shows that entry paths are checked even when no asset
    // refers to them.
    std::vector<BundleArchiveEntry> entries{{"manifest.json", ToBytes(ManifestFor("b", {}))}, {entryName, png}};
    return engine::WriteBundleArchive(entries).value;
  };

  // Each case gives the bytes of a file, the code expected for it and a piece of text that the
  // message has to contain. Limits left out are the defaults of BundleLimits.
  struct Case {
    const char* what;
    Bytes bytes;
    BundleErrorCode code;
    const char* mentions;
    BundleLimits limits = {};
  };
  BundleLimits fewEntries;
  fewEntries.maxEntries = 2;
  BundleLimits fewBytes;
  fewBytes.maxTotalBytes = 4096;

  // Each case breaks one thing and keeps the rest true. A zip's directory sits at its end, so half
  // of the file lacks it. In the duplicate-name case both manifest lines point at files that are
  // present with matching hashes, so only the repeated name is at fault.
  std::vector<Case> cases = {
      {"truncated archive", Bytes(valid.begin(), valid.begin() + valid.size() / 2), BundleErrorCode::NotAnArchive,
       "zip"},
      {"not an archive at all", ToBytes("just some text, no zip here"), BundleErrorCode::NotAnArchive, "zip"},
      {"empty file", {}, BundleErrorCode::NotAnArchive, "zip"},
      {"flipped byte in an asset", WithFlippedDataByte(valid, "sprites/Button_Play.png"),
       BundleErrorCode::CorruptEntry, "sprites/Button_Play.png"},
      {"manifest missing", engine::WriteBundleArchive({{"sprites/Button_Play.png", png}}).value,
       BundleErrorCode::ManifestMissing, "manifest.json"},
      {"manifest in a sub-folder only", engine::WriteBundleArchive({{"inner/manifest.json", ToBytes("{}")}}).value,
       BundleErrorCode::ManifestMissing, "manifest.json"},
      {"manifest not JSON", ArchiveOf("{\"format\":1,", {}), BundleErrorCode::ManifestInvalid, "not JSON"},
      {"manifest of another format", ArchiveOf("{\"format\":2,\"name\":\"b\",\"assets\":[]}", {}),
       BundleErrorCode::ManifestInvalid, "format 2"},
      {"manifest without assets", ArchiveOf("{\"format\":1,\"name\":\"b\"}", {}), BundleErrorCode::ManifestInvalid,
       "assets"},
      {"manifest asset without hash",
       ArchiveOf("{\"format\":1,\"name\":\"b\",\"assets\":[{\"name\":\"X\",\"kind\":\"data\",\"file\":\"x\"}]}", {}),
       BundleErrorCode::ManifestInvalid, "SHA-256"},
      {"manifest file climbing out", manifestWith("../x"), BundleErrorCode::UnsafePath, "../x"},
      {"manifest file climbing out deeper", manifestWith("sprites/../../x"), BundleErrorCode::UnsafePath, "../x"},
      {"manifest file absolute", manifestWith("/etc/passwd"), BundleErrorCode::UnsafePath, "/etc/passwd"},
      {"archive entry climbing out", withExtraEntry("../evil.png"), BundleErrorCode::UnsafePath, "../evil.png"},
      {"archive entry absolute", withExtraEntry("/tmp/evil.png"), BundleErrorCode::UnsafePath, "/tmp/evil.png"},
      {"hash mismatch (asset swapped after packing)",
       ArchiveOf(ManifestFor("uiset_sabrae", good),
                 {{"Button_Play", "sprite", "sprites/Button_Play.png", ToBytes("other picture")},
                  {"Title", "text", "Title.txt", ToBytes("Hello")}}),
       BundleErrorCode::HashMismatch, "Button_Play"},
      {"duplicate asset name",
       ArchiveOf(ManifestFor("uiset_sabrae", {good[0], {"Button_Play", "text", "Title.txt", ToBytes("Hello")}}),
                 good),
       BundleErrorCode::DuplicateName, "Button_Play"},
      {"file listed but missing", ArchiveOf(ManifestFor("uiset_sabrae", good), {good[1]}),
       BundleErrorCode::FileMissing, "sprites/Button_Play.png"},
      {"entry inflating past its declared size", WithDeclaredSize(paddedArchive, "fill.bin", 100),
       BundleErrorCode::SizeMismatch, "fill.bin"},
      {"entry declaring more than it holds", WithDeclaredSize(paddedArchive, "fill.bin", 6000),
       BundleErrorCode::SizeMismatch, "fill.bin"},
      {"more entries than the limit", valid, BundleErrorCode::LimitExceeded, "entries", fewEntries},
      {"more bytes than the limit", paddedArchive, BundleErrorCode::LimitExceeded, "4096", fewBytes},
      {"one entry under more names than the limit holds", aliasArchive, BundleErrorCode::LimitExceeded, "4096",
       fewBytes},
      {"manifest nested too deeply", ArchiveOf(std::string(100000, '[') + std::string(100000, ']'), {}),
       BundleErrorCode::ManifestInvalid, "nested"},
  };

  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Bundle::UnloadAllBundles(false);  // a case that wrongly opens must not fail the next ones
    fs::path file = dir_ / "case.bundle";
    WriteBytes(file, c.bytes);
    // A fresh capture per case, so a message logged by an earlier case cannot satisfy the check
    // below.
    engine::LogCapture log;
    auto result = Bundle::LoadFromFile(file.string(), c.limits);
    EXPECT_FALSE(result);
    EXPECT_EQ(result.Code(), c.code) << result.Message();
    EXPECT_NE(result.Message().find(c.mentions), std::string::npos) << result.Message();
    // The message names the file as well as the fault, so a log line alone tells which bundle was
    // refused.
    EXPECT_NE(result.Message().find(file.string()), std::string::npos) << result.Message();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, result.Message()));
    EXPECT_FALSE(result.value);
    EXPECT_TRUE(Bundle::GetAllLoadedBundles().empty());
    // The check that downloads get, piece by piece, refuses the same file for the same fault.
    const engine::BundleError checked = Bundle::Verify(file.string(), c.limits);
    EXPECT_EQ(checked.code, c.code) << checked.message;
    EXPECT_NE(checked.message.find(c.mentions), std::string::npos) << checked.message;
  }

  // The untouched archives open, so each case above fails for its own fault alone.
  fs::path file = dir_ / "good.bundle";
  WriteBytes(file, valid);
  EXPECT_EQ(Bundle::Verify(file.string(), {}, "uiset_sabrae").code, BundleErrorCode::None);
  EXPECT_EQ(Bundle::Verify(file.string(), {}, "uiset_ulvenne").code, BundleErrorCode::NameMismatch)
      << "a bundle that names another is not the one asked for";
  BundleLimits smallFile;
  // One byte below the real file size, the smallest step over this limit.
  smallFile.maxArchiveBytes = valid.size() - 1;
  EXPECT_EQ(Bundle::Verify(file.string(), smallFile).code, BundleErrorCode::LimitExceeded);
  EXPECT_TRUE(Bundle::GetAllLoadedBundles().empty()) << "checking registers nothing";
  EXPECT_TRUE(Bundle::LoadFromFile(file.string()));
  // The three archives opened here are named uiset_sabrae, filler and aliases, so none is refused
  // because of the one before.
  WriteBytes(file, paddedArchive);
  EXPECT_TRUE(Bundle::LoadFromFile(file.string()));
  WriteBytes(file, aliasArchive);
  auto shared = Bundle::LoadFromFile(file.string());
  ASSERT_TRUE(shared) << shared.Message();
  // The last alias has no entry of its own; it reads the shared one.bin.
  EXPECT_EQ(shared.value->LoadAsset("Alias9").value->bytes, kilobyte);
  EXPECT_EQ(Bundle::LoadFromFile((dir_ / "absent.bundle").string()).Code(), BundleErrorCode::CannotOpen);
}

TEST_F(BundleTest, DefaultLimitsApplyToEveryOpen) {
  fs::path file = dir_ / "skin.bundle";
  ASSERT_TRUE(engine::PackBundle(MakeSkinFolder().string(), file.string()));
  BundleLimits tight;
  // The skin has five files and a manifest, six entries in all, so a limit of 3 refuses it. The
  // bundle was packed before the limit was set because the packer would refuse it too.
  tight.maxEntries = 3;
  Bundle::SetDefaultLimits(tight);
  EXPECT_EQ(Bundle::LoadFromFile(file.string()).Code(), BundleErrorCode::LimitExceeded);
  // The packer keeps to the same limits, so it never writes a bundle the engine would refuse.
  EXPECT_EQ(engine::PackBundleFolder(MakeSkinFolder().string()).Code(), BundleErrorCode::LimitExceeded);
  Bundle::SetDefaultLimits(BundleLimits{});
  // The same file opens once the limits are back, so the refusal left nothing behind that blocks
  // it.
  EXPECT_TRUE(Bundle::LoadFromFile(file.string()));
}

TEST_F(BundleTest, SecondBundleOfTheSameNameIsRefusedUntilTheFirstIsUnloaded) {
  fs::path src = MakeSkinFolder();
  auto first = PackAndLoad(src, "a.bundle");
  ASSERT_TRUE(first);
  // Packed from the same folder, so the second file carries the same bundle name under another
  // file name.
  ASSERT_TRUE(engine::PackBundle(src.string(), (dir_ / "b.bundle").string()));

  auto second = Bundle::LoadFromFile((dir_ / "b.bundle").string());
  EXPECT_EQ(second.Code(), BundleErrorCode::AlreadyLoaded);
  EXPECT_NE(second.Message().find("another bundle with the same name is already loaded"), std::string::npos);
  Bundle::SetPackedFolder(dir_.string());
  // There is no uiset_sabrae.bundle in this folder, yet the answer is AlreadyLoaded and not
  // CannotOpen: the name is compared with the loaded bundles before the file is opened.
  EXPECT_EQ(Bundle::LoadFromPacked("uiset_sabrae").Code(), BundleErrorCode::AlreadyLoaded);

  auto other = PackAndLoad(MakeSkinFolder("uiset_kestrow"), "c.bundle");
  ASSERT_TRUE(other);
  auto loaded = Bundle::GetAllLoadedBundles();
  ASSERT_EQ(loaded.size(), 2u);
  // The list keeps the order of loading.
  EXPECT_EQ(loaded[0], first);
  EXPECT_EQ(loaded[1], other);

  first->Unload(false);
  first->Unload(false);  // harmless
  EXPECT_EQ(Bundle::GetAllLoadedBundles(), std::vector<std::shared_ptr<Bundle>>{other});
  auto again = Bundle::LoadFromFile((dir_ / "b.bundle").string());
  ASSERT_TRUE(again) << again.Message();
  // The test still holds the unloaded first bundle, so its address cannot be reused and differing
  // pointers do mean a new object.
  EXPECT_NE(again.value, first);

  Bundle::UnloadAllBundles(false);
  EXPECT_TRUE(Bundle::GetAllLoadedBundles().empty());
  // Unloading through the list also reaches bundles that a caller still holds; the object lives on
  // but serves nothing.
  EXPECT_FALSE(other->IsLoaded());
}

// The released flag is set only by the decoder's release callback, which lets a test tell a
// released object from one that was merely empty.
struct DecodedText {
  std::string text;
  bool released = false;
};

class BundleUnloadTest : public BundleTest {
 protected:
  void SetUp() override {
    // The base set-up has to come first: it makes the folder that the packing below writes to and
    // clears the loaded bundles.
    BundleTest::SetUp();
    // The first callback turns an asset's bytes into the object; the second empties an object that
    // was handed out when its bundle is unloaded along with its objects.
    Bundle::RegisterDecoder<DecodedText>(
        "text",
        [](const engine::BundleAsset& asset) { return std::make_shared<DecodedText>(DecodedText{std::string(asset.Text())}); },
        [](DecodedText& text) {
          text.released = true;
          text.text.clear();
        });
    bundle_ = PackAndLoad(MakeSkinFolder());
    // A fatal failure during set-up makes the test framework skip the test body, so the tests may
    // use the three members without checking them.
    ASSERT_TRUE(bundle_);
    sprite_ = bundle_->LoadAsset("Button_Play").value;
    title_ = bundle_->LoadAsset<DecodedText>("Title").value;
    ASSERT_TRUE(sprite_ && title_);
  }

  std::shared_ptr<Bundle> bundle_;
  Bundle::AssetPtr sprite_;
  std::shared_ptr<DecodedText> title_;
};

TEST_F(BundleUnloadTest, KeepingLoadedObjectsLeavesWhatWasTakenWhole) {
  // False ends the bundle but spares what it handed out: both the raw sprite and the decoded title
  // keep their content.
  bundle_->Unload(false);
  EXPECT_FALSE(sprite_->unloaded);
  EXPECT_EQ(sprite_->bytes.size(), 8u);
  EXPECT_FALSE(title_->released);
  EXPECT_EQ(title_->text, "Hello reader");

  EXPECT_FALSE(bundle_->IsLoaded());
  EXPECT_FALSE(bundle_->Contains("Button_Play"));
  EXPECT_TRUE(bundle_->AllAssetNames().empty());
  // After unloading, a known name gives Unloaded and not AssetNotFound, so callers can tell the
  // two apart.
  EXPECT_EQ(bundle_->LoadAsset("Button_Play").Code(), BundleErrorCode::Unloaded);
  EXPECT_EQ(bundle_->LoadAsset<DecodedText>("Title").Code(), BundleErrorCode::Unloaded);
  EXPECT_EQ(bundle_->LoadAllAssets("sprite").Code(), BundleErrorCode::Unloaded);
}

TEST_F(BundleUnloadTest, UnloadingAllObjectsEmptiesWhatWasTaken) {
  // The returned pointer is a temporary, so after this line only the bundle can keep the asset
  // alive. If the weak pointer has expired after the unload, the bundle has let go of it.
  std::weak_ptr<const engine::BundleAsset> untaken = bundle_->LoadAsset("Panel_Back").value;
  bundle_->Unload(true);
  EXPECT_TRUE(untaken.expired()) << "the bundle keeps nothing once unloaded";
  EXPECT_TRUE(sprite_->unloaded);
  // The holder's pointer stays valid after the unload; the bytes are gone but the name remains for
  // messages.
  EXPECT_TRUE(sprite_->bytes.empty());
  EXPECT_EQ(sprite_->name, "Button_Play");
  EXPECT_TRUE(title_->released);
  EXPECT_TRUE(title_->text.empty());
  EXPECT_EQ(bundle_->LoadAsset("Button_Play").Code(), BundleErrorCode::Unloaded);

  // Loading the bundle again gives fresh, whole objects.
  auto again = Bundle::LoadFromFile(bundle_->Path());
  ASSERT_TRUE(again) << again.Message();
  auto sprite = again.value->LoadAsset("Button_Play").value;
  // The old sprite is still held, so a different pointer proves a new object and not the emptied
  // one again.
  EXPECT_NE(sprite, sprite_);
  EXPECT_EQ(sprite->bytes.size(), 8u);
  EXPECT_EQ(again.value->LoadAsset<DecodedText>("Title").value->text, "Hello reader");
}

TEST_F(BundleUnloadTest, TypedLoadsGoThroughTheDecoderOfTheKind) {
  EXPECT_EQ(title_->text, "Hello reader");
  EXPECT_EQ(bundle_->LoadAsset<DecodedText>("Title").value, title_) << "decoded once";

  auto texts = bundle_->LoadAllAssets<DecodedText>("text");
  ASSERT_TRUE(texts) << texts.Message();
  // The two texts are Title.txt and colours.json, in manifest order, and the first is the object
  // already decoded during set-up.
  ASSERT_EQ(texts.value.size(), 2u);
  EXPECT_EQ(texts.value[0], title_);
  EXPECT_EQ(texts.value[1]->text, "{\"text\":\"#ffcc00\"}");

  // The text decoder makes DecodedText, and asking for another type is refused instead of
  // converted.
  EXPECT_EQ(bundle_->LoadAsset<std::string>("Title").Code(), BundleErrorCode::TypeMismatch);
  // The asset is there, but its kind is data and no decoder is registered for that.
  EXPECT_EQ(bundle_->LoadAsset<DecodedText>("TextExample").Code(), BundleErrorCode::NoDecoder);
  EXPECT_EQ(bundle_->LoadAsset<DecodedText>("Nothing").Code(), BundleErrorCode::AssetNotFound);

  // The decoder is registered after the bundle was opened and still applies. Returning null counts
  // as a failed decode, and one such asset fails the whole LoadAllAssets call.
  Bundle::RegisterDecoder<DecodedText>("sprite", [](const engine::BundleAsset&) { return nullptr; });
  EXPECT_EQ(bundle_->LoadAsset<DecodedText>("Button_Play").Code(), BundleErrorCode::DecodeFailed);
  EXPECT_EQ(bundle_->LoadAllAssets<DecodedText>("sprite").Code(), BundleErrorCode::DecodeFailed);
}

}  // namespace

namespace {

TEST_F(BundleTest, ABundleReadOffTheMainThreadServesNothingUntilAdoptedAndIsAdoptedOnce) {
  const fs::path src = MakeSkinFolder();
  ASSERT_TRUE(engine::PackBundle(src.string(), (dir_ / "skin.bundle").string()));
  std::optional<engine::BundleResult<std::shared_ptr<Bundle>>> read;
  // The join comes before the result is looked at, so the two threads never touch it at the same
  // time. The limits are passed in explicitly.
  std::thread([&] { read = Bundle::ReadUnregistered((dir_ / "skin.bundle").string(), Bundle::DefaultLimits()); }).join();
  ASSERT_TRUE(read && *read) << read->Message();
  EXPECT_TRUE(Bundle::GetAllLoadedBundles().empty()) << "reading registers nothing";
  // Until it is adopted, a bundle answers like an unloaded one, although its content has been
  // read.
  EXPECT_EQ(read->value->LoadAsset("Title").Code(), BundleErrorCode::Unloaded);

  // Both copies are read before either is adopted, so the clash of names can only be met in Adopt.
  auto twin = Bundle::ReadUnregistered((dir_ / "skin.bundle").string(), Bundle::DefaultLimits());
  auto adopted = Bundle::Adopt(read->value);
  ASSERT_TRUE(adopted) << adopted.Message();
  EXPECT_EQ(adopted.value->LoadAsset("Title").value->Text(), "Hello reader");
  EXPECT_EQ(Bundle::Adopt(twin.value).Code(), BundleErrorCode::AlreadyLoaded) << "one bundle of a name at a time";
  adopted.value->Unload(false);
  // The name is free again at this point, so the refusal comes from the bundle's own state and not
  // from a clash.
  EXPECT_FALSE(Bundle::Adopt(adopted.value)) << "an unloaded bundle is not registered again";
}

}  // namespace
