// The versioned file layer: folder names of both build kinds, the clean-up of other versions,
// refused paths, the two file forms and the folder operations.
#include <gtest/gtest.h>

#include <cstdlib>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "SaveTestSupport.h"
#include "engine/io/Crypto.h"
#include "engine/io/Resources.h"
#include "frame/save/CryptographyUtils.h"
#include "frame/save/FileNames.h"
#include "frame/save/SerializationPersistent.h"
#include "frame/save/SerializationResources.h"

namespace savetest {
namespace {

using namespace OmrikVault;

// The record has one text and one number, enough to show escaping and number conversion in either
// file form.
struct Note {
  static constexpr std::string_view kXmlTypeName = "Note";
  std::string Text;
  int Number = 0;
  // Text comes before Number in the file because of the order of these calls; the development file
  // test compares that layout literally.
  template <class V>
  void Visit(V& v) {
    v("Text", Text);
    v("Number", Number);
  }
  friend bool operator==(const Note&, const Note&) = default;
};

// How many log records are exactly this System message.
int SystemLines(const engine::LogCapture& log, const std::string& text) {
  // The whole record must match, prefix included, so a longer message that merely contains the
  // text is not counted.
  int count = 0;
  for (const auto& record : log.Records())
    if (record.text == "[SYSTEM]  - " + text) ++count;
  return count;
}

TEST(CryptographyUtils, HashesTheAsciiFormOfTheName) {
  struct Case {
    std::string_view name;
    std::string expected;
  };
  const Case cases[] = {
      {"Persistent", "5FE7B9358C9CB1B9EAA8D5AEC000DEF4"},
      {"UserDataVersion", "DA1A71B210AC56E2506B340F76C99765"},
      {"", "D41D8CD98F00B204E9800998ECF8427E"},
      {"caf\xC3\xA9", engine::Md5Hex("caf?")},           // one character outside ASCII
      {"x\xF0\x9F\x98\x80", engine::Md5Hex("x??")},     // beyond the basic plane: two units
      {"\xFF", engine::Md5Hex("?")},                      // not UTF-8 at all
  };
  for (const Case& c : cases) EXPECT_EQ(CryptographyUtils::Encrypt(c.name), c.expected) << c.name;
}

TEST_F(SaveFolderTest, EachBuildKindHasItsOwnFolderNamesAndFileForm) {
  struct Case {
    bool release;
    std::string versionFolder;
    std::string persistentFolder;
  };
  // In a release build only the stem is hashed; the four digits of the version follow in plain
  // form. The two digests are those of the table in the hash test above, so a change to the hash
  // moves the folders too.
  const Case cases[] = {
      {false, "UserDataVersion0057", "Persistent"},
      {true, "DA1A71B210AC56E2506B340F76C99765" "0057", "5FE7B9358C9CB1B9EAA8D5AEC000DEF4"},
  };
  // The angle brackets and the ampersand have to be escaped in the XML and come back unchanged.
  const Note note{"hello <world> & friends", 42};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.release ? "release" : "development");
    // Folder names and file form both depend on the build kind, so it is switched before any path
    // is asked for.
    UseRelease(c.release);
    EXPECT_EQ(FilePaths::GetVersionFolder(), c.versionFolder);
    EXPECT_EQ(FilePaths::PERSISTENT(), c.persistentFolder);

    ASSERT_TRUE(Serialization::WriteFileToXML(note, "UserSaveData/UserSaveData.xml"));
    ASSERT_TRUE(SerializationPersistent::WriteFileToXML(note, "Parents.xml"));
    const fs::path saved = root_ / c.versionFolder / "UserSaveData" / "UserSaveData.xml";
    ASSERT_TRUE(fs::is_regular_file(saved));
    ASSERT_TRUE(fs::is_regular_file(root_ / c.persistentFolder / "Parents.xml"));

    const std::string bytes = ReadFile(saved);
    if (c.release) {
      // The release form is encrypted with DES, whose blocks are 8 bytes, so a padded file has a
      // multiple of 8 as its length.
      EXPECT_EQ(bytes.size() % 8, 0u);
      EXPECT_EQ(bytes.find("<Note>"), std::string::npos);
    } else {
      // A result of 0 from rfind with start position 0 means that the file begins with this text.
      EXPECT_EQ(bytes.rfind("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!--*****", 0), 0u) << bytes;
    }
    auto back = Serialization::ReadFileFromXML<Note>("UserSaveData/UserSaveData.xml");
    ASSERT_TRUE(back) << back.Error();
    EXPECT_EQ(*back, note);
    auto persistent = SerializationPersistent::ReadFileFromXML<Note>("Parents.xml");
    ASSERT_TRUE(persistent) << persistent.Error();
    EXPECT_EQ(*persistent, note);

    // The other kind of build cannot read it.
    UseRelease(!c.release);
    // The full path was fixed before the switch and is used directly here. A relative path would
    // lead to the folder of the other build kind, and the error would be Missing instead of
    // Unreadable.
    auto other = SerializationBase::ReadFileWithFullPathFromXML<Note>(saved.string());
    EXPECT_FALSE(other);
    EXPECT_EQ(other.Kind(), SerializationErrorKind::Unreadable) << other.Error();
  }
}

TEST_F(SaveFolderTest, TheFirstPathOfARunDeletesTheFoldersOfOtherVersionsOnly) {
  for (bool release : {false, true}) {
    SCOPED_TRACE(release ? "release" : "development");
    UseRelease(release);
    // The flag is static and outlives a loop pass, so it is reset to make this pass count as a new
    // run. Without the reset no clean-up would start in the second pass.
    Serialization::HaveRemovedLegacyVersionFolders = false;
    const std::string stem = FilePaths::USER_DATA_VERSION();
    // The stem of the other build kind is built here to show that one kind leaves the folders of
    // the other alone.
    const std::string otherKindStem = release ? "UserDataVersion" : CryptographyUtils::Encrypt("UserDataVersion");
    const fs::path old = root_ / (stem + "0056");
    // Only the stem followed by the four digits of a version names a version folder.
    const std::vector<fs::path> kept = {VersionFolder(),
                                        root_ / FilePaths::PERSISTENT(),
                                        root_ / (otherKindStem + "0056"),
                                        root_ / "Screenshots",
                                        root_ / ("Notes about " + stem + " history"),
                                        root_ / (stem + "56"),
                                        root_ / (stem + "0056 copy"),
                                        root_ / ("My" + stem + "0056"),
                                        root_ / (stem + "00x6")};
    WriteFile(old / "UserSaveData" / "UserSaveData.xml", "old");
    for (const fs::path& folder : kept) WriteFile(folder / "keep.txt", "keep");

    // The unversioned folder never starts the clean-up.
    ASSERT_TRUE(SerializationPersistent::AddFullPath("Parents.xml"));
    // The old folder must still be there, or the check after the versioned path would not show
    // which call deleted it.
    EXPECT_TRUE(fs::exists(old));

    log_.Clear();
    // Asking for a path is enough to start the clean-up; nothing needs to be written.
    ASSERT_TRUE(Serialization::AddFullPath("UserSaveData/UserSaveData.xml"));
    EXPECT_FALSE(fs::exists(old));
    for (const fs::path& folder : kept) EXPECT_TRUE(fs::exists(folder / "keep.txt")) << folder;
    const std::string stars(62, '*');
    // One line of stars stands before and one after the deletion message. Exactly two also means
    // that the frame was not repeated for the folders that stay.
    EXPECT_EQ(SystemLines(log_, stars), 2);
    EXPECT_EQ(SystemLines(log_, "*** Deleting the " + stem + "0056 folder."), 1);

    // Once per run: a folder that appears later stays.
    fs::create_directories(old);
    // The flag is set by now, so the same call no longer looks for old folders.
    ASSERT_TRUE(Serialization::AddFullPath("UserSaveData/UserSaveData.xml"));
    EXPECT_TRUE(fs::exists(old));
    // The clean-up will not remove this folder any more in this pass, so the test does it.
    fs::remove_all(old);
  }
}

TEST_F(SaveFolderTest, PathsThatLeaveTheirRootAreRefused) {
  // The resource root is shared by the whole process; it is remembered here and put back at the
  // end for the tests that follow.
  const std::string previousResources = engine::Resources::root();
  engine::Resources::SetRoot((root_ / "resources").string());
  // The last two paths start inside the root and leave it later. "a/b/../../../outside.xml" goes
  // down two levels and up three, so looking only at the first part of a path would miss it.
  const std::string_view refused[] = {"", "/tmp/outside.xml", "../outside.xml", "UserSaveData/../../outside.xml",
                                      "a/b/../../../outside.xml"};
  const Note note{"x", 1};
  for (std::string_view path : refused) {
    SCOPED_TRACE(std::string(path));
    EXPECT_EQ(Serialization::AddFullPath(path).Kind(), SerializationErrorKind::RefusedPath);
    EXPECT_EQ(SerializationPersistent::AddFullPath(path).Kind(), SerializationErrorKind::RefusedPath);
    EXPECT_EQ(SerializationResources::AddFullPath(path).Kind(), SerializationErrorKind::RefusedPath);
    // A write has to report the same kind of error as the path function, so a caller can tell a
    // refused path from a disk failure.
    SerializationStatus written = Serialization::WriteFileToXML(note, path);
    EXPECT_EQ(written.Kind(), SerializationErrorKind::RefusedPath);
    EXPECT_NE(written.Error().find("refused path"), std::string::npos) << written.Error();
    EXPECT_EQ(SerializationPersistent::WriteFileToXML(note, path).Kind(), SerializationErrorKind::RefusedPath);
    // The empty path is the important one here: taken as the root itself, it would delete the
    // whole version folder.
    EXPECT_EQ(Serialization::DeleteDirectory(path).Kind(), SerializationErrorKind::RefusedPath);
    // FileExists returns a plain bool, so a refusal looks like an absent file and shows only in
    // the log. The earlier calls may have logged the same words, hence the clearing.
    log_.Clear();
    EXPECT_FALSE(Serialization::FileExists(path));
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "refused path"));
  }
  // These are the two places where a path that climbs one level would end up: above the version
  // folder and above the test root.
  EXPECT_FALSE(fs::exists(root_ / "outside.xml"));
  EXPECT_FALSE(fs::exists(root_.parent_path() / "outside.xml"));
  engine::Resources::SetRoot(previousResources);
}

TEST_F(SaveFolderTest, FolderOperationsUnderTheVersionFolder) {
  // CreateDirectory tells whether it made the folder and leaves an existing one alone.
  auto made = Serialization::CreateDirectory("Paintings/Saved");
  ASSERT_TRUE(made);
  EXPECT_TRUE(*made);
  // The file is there to prove that the second CreateDirectory does not empty the folder.
  WriteFile(VersionFolder() / "Paintings" / "Saved" / "one.png", "1");
  auto again = Serialization::CreateDirectory("Paintings/Saved");
  ASSERT_TRUE(again);
  EXPECT_FALSE(*again);
  EXPECT_TRUE(Serialization::FileExists("Paintings/Saved/one.png"));

  WriteFile(VersionFolder() / "Paintings" / "loose.png", "2");
  WriteFile(VersionFolder() / "Paintings" / "Drafts" / "two.png", "3");
  // The pattern applies to the folder name, so Drafts is left out, and the results are full paths
  // and not relative ones.
  auto folders = Serialization::GetDirectories("Paintings", "S*");
  ASSERT_TRUE(folders);
  EXPECT_EQ(*folders, std::vector<std::string>{(VersionFolder() / "Paintings" / "Saved").string()});

  // Files directly in the folder go, sub-folders stay.
  ASSERT_TRUE(Serialization::DeleteContentsOfDirectory("Paintings"));
  EXPECT_FALSE(Serialization::FileExists("Paintings/loose.png"));
  EXPECT_TRUE(Serialization::FileExists("Paintings/Saved/one.png"));
  // Sub-folders holding only files go with their files.
  ASSERT_TRUE(Serialization::DeleteDirectories("Paintings"));
  EXPECT_FALSE(Serialization::DirectoryExists("Paintings/Saved"));
  EXPECT_FALSE(Serialization::DirectoryExists("Paintings/Drafts"));
  EXPECT_TRUE(Serialization::DirectoryExists("Paintings"));
  // A sub-folder that holds folders makes it fail.
  ASSERT_TRUE(Serialization::CreateDirectory("Paintings/Deep/Deeper"));
  // Deep contains Deeper, so deleting only the files of Deep does not make it empty.
  EXPECT_EQ(Serialization::DeleteDirectories("Paintings").Kind(), SerializationErrorKind::Io);
  // DeleteDirectory works recursively and succeeds on the same tree that DeleteDirectories has
  // just refused.
  ASSERT_TRUE(Serialization::DeleteDirectory("Paintings"));
  EXPECT_FALSE(Serialization::DirectoryExists("Paintings"));
  EXPECT_EQ(Serialization::DeleteDirectory("Paintings").Kind(), SerializationErrorKind::Missing);

  // The length is given explicitly because the data starts with a zero byte; taken as a C string
  // it would be empty.
  ASSERT_TRUE(Serialization::WriteAllBytes("Raw/bytes.bin", std::string("\0\x01\xFF", 3)));
  auto raw = Serialization::ReadAllBytes("Raw/bytes.bin");
  ASSERT_TRUE(raw);
  EXPECT_EQ(*raw, std::string("\0\x01\xFF", 3));
  EXPECT_EQ(Serialization::ReadAllBytes("Raw/none.bin").Kind(), SerializationErrorKind::Missing);
}

TEST(SerializationBase, TheHeaderFrameIsNinetySixWideAndNeverCutsText) {
  const std::string stars(96, '*');
  const std::string blank = "*" + std::string(94, ' ') + "*";
  // The text is filled up to 95 columns and the closing star makes 96. The text may have at most
  // 95 characters, as the subtraction is unsigned and would wrap beyond that.
  auto padded = [](std::string text) { return text + std::string(95 - text.size(), ' ') + "*"; };

  // An empty creator or comment drops its line completely. Both calls leave out one of the two and
  // therefore give seven lines. The date has the month first and no leading zeros.
  EXPECT_EQ(SerializationBase::HeaderLines("UserSaveData.xml", "OmrikVault.UserSaveDataManager", "", FixedNow()),
            (std::vector<std::string>{stars, padded("* UserSaveData.xml"), blank,
                                      padded("*   Generated by: OmrikVault.UserSaveDataManager"),
                                      padded("*   Generated on: 3/5/2024 1:23:11 PM"), blank, stars}));
  EXPECT_EQ(SerializationBase::HeaderLines("Notes.xml", "", "first draft", FixedNow()),
            (std::vector<std::string>{stars, padded("* Notes.xml"), blank,
                                      padded("*   Generated on: 3/5/2024 1:23:11 PM"),
                                      padded("*        Comment: first draft"), blank, stars}));

  const std::string longName(120, 'n');
  const auto lines = SerializationBase::HeaderLines(longName, "", "", FixedNow());
  // A name of 120 characters gives a line of 123: the closing star follows directly and sticks out
  // of the frame.
  EXPECT_EQ(lines[1], "* " + longName + "*");
}

TEST_F(SaveFolderTest, DevelopmentFilesAreTabIndentedBehindTheFrameAndAlwaysParse) {
  // A comment holding "--" would end the XML comment early and spoil the whole file.
  const Note note{"text", 7};
  // Name and comment both contain "--", and the comment also ends in a hyphen, which could run
  // into the closing mark of the XML comment.
  ASSERT_TRUE(Serialization::WriteFileToXML(note, "Notes/first--draft.xml", "OmrikVault.Tool", "a -- comment-"));
  const std::string bytes = ReadFile(VersionFolder() / "Notes" / "first--draft.xml");
  EXPECT_NE(bytes.find("-->\n\n<Note>\n\t<Text>text</Text>\n\t<Number>7</Number>\n</Note>"), std::string::npos)
      << bytes;
  EXPECT_NE(bytes.find("<!--*   Generated on: 3/5/2024 1:23:11 PM"), std::string::npos) << bytes;
  pugi::xml_document document;
  // By default pugixml drops comments while parsing, so without this flag the count below would be
  // 0.
  ASSERT_TRUE(document.load_string(bytes.c_str(), pugi::parse_default | pugi::parse_comments));
  int comments = 0;
  for (pugi::xml_node node : document.children())
    if (node.type() == pugi::node_comment) ++comments;
  // Creator and comment are both given, so the frame has eight lines, each of them an XML comment
  // of its own.
  EXPECT_EQ(comments, 8);
  auto back = Serialization::ReadFileFromXML<Note>("Notes/first--draft.xml");
  ASSERT_TRUE(back) << back.Error();
  EXPECT_EQ(*back, note);
}

TEST_F(SaveFolderTest, AReleaseSaveDecryptsWithTheOpensslTool) {
  // The check needs an outside program, so a machine without it skips the test instead of failing.
  if (std::system("command -v openssl >/dev/null 2>&1") != 0) GTEST_SKIP() << "no openssl command";
  // From OpenSSL 3 on, single DES lives in the legacy provider. Naming a provider switches off the
  // automatic loading of the default one, so both are named.
  if (std::system("openssl list -providers -provider legacy -provider default >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "the openssl command has no legacy provider";
  UseRelease(true);
  ASSERT_TRUE(Serialization::WriteFileToXML(UserSaveData::CreateNewSaveData(), UserSaveDataManager::mFilePath,
                                            UserSaveDataManager::CREATOR_TYPE));
  const auto key = engine::Settings::Find(SerializationBase::ENCRYPTION_KEY_SETTING);
  // The tool takes the key as hexadecimal digits, and 16 of them are the 8 bytes of a DES key.
  ASSERT_TRUE(key && key->size() == 16);
  const fs::path plain = root_ / "decrypted.xml";
  // The key goes on the tool's command line only; nothing here prints it.
  const std::string command = "openssl enc -d -des-cbc -provider legacy -provider default -K " + *key + " -iv " +
                              *key + " -in '" + SaveFile().string() + "' -out '" + plain.string() +
                              "' 2>/dev/null";
  // The exit status is checked before the output is read, so a failed decryption is not mistaken
  // for a wrong text.
  ASSERT_EQ(std::system(command.c_str()), 0) << "openssl could not decrypt the save";
  const std::string xml = ReadFile(plain);
  // The release text is indented with two spaces and starts with the record right after the
  // declaration, whereas the development form has tabs and the comment frame.
  EXPECT_EQ(xml.rfind("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<UserSaveData>\n  <Version>18</Version>", 0), 0u)
      << xml;
  EXPECT_EQ(xml.find("<!--"), std::string::npos);
}

// A release file rewritten through its last write: what reads back is the new record each time,
// when the text grew, when it shrank, and when the file key changed in between (the kept cipher
// text of the old key is not reused).
TEST_F(SaveFolderTest, AReleaseRewriteReusingTheLastCipherTextReadsBack) {
  UseRelease(true);
  // This state is handed to all four writes, so each one can build on what the write before it
  // left.
  SerializationBase::WrittenFile last;
  const std::vector<Note> grown{{"first stroke", 1}, {"second stroke", 2}, {"third stroke", 3}};
  // Two notes, then three, then one, then three again. Neighbouring entries differ, so no write
  // may be skipped as unchanged.
  const std::vector<std::vector<Note>> writes{{grown[0], grown[1]}, grown, {grown[0]}, grown};
  for (std::size_t i = 0; i < writes.size(); ++i) {
    // The key changes just before the last write. Its list equals that of the second write, but it
    // must be encrypted anew, or the read below would fail with the new key.
    if (i == 3) engine::Settings::Set(SerializationBase::ENCRYPTION_KEY_SETTING, "0123456789abcdef");
    auto written = Serialization::WriteFileToXMLIfChanged(writes[i], "Paint/lines.xml", last);
    ASSERT_TRUE(written) << written.Error();
    // Success of the call and the bool inside are separate: the bool says that the file was really
    // written.
    EXPECT_TRUE(*written) << i;
    auto read = Serialization::ReadFileFromXML<std::vector<Note>>("Paint/lines.xml");
    ASSERT_TRUE(read) << i << ": " << read.Error();
    EXPECT_EQ(*read, writes[i]) << i;
  }
}

TEST_F(SaveFolderTest, CloudDataIsWrittenOnlyWhenItDiffers) {
  const Note local{"local", 1};
  ASSERT_TRUE(Serialization::WriteFileToXML(local, "Cloud/state.xml"));
  const std::string before = ReadFile(VersionFolder() / "Cloud" / "state.xml");
  // The header shows seconds, so with a standing clock a needless rewrite would give the same
  // bytes and go unnoticed.
  clock_->Advance(std::chrono::hours(1));  // a rewrite would show in the header's time

  log_.Clear();
  // The call succeeds whether or not it writes; the log line and the bytes of the file tell which
  // happened.
  ASSERT_TRUE(Serialization::OverwriteLocalXmlIfDifferentToCloudData(local, "Cloud/state.xml"));
  EXPECT_TRUE(log_.Contains("[NETWORK]  - Cloud/state.xml matches the cloud data"));
  EXPECT_EQ(ReadFile(VersionFolder() / "Cloud" / "state.xml"), before);

  const Note cloud{"cloud", 2};
  ASSERT_TRUE(Serialization::OverwriteLocalXmlIfDifferentToCloudData(cloud, "Cloud/state.xml"));
  EXPECT_TRUE(log_.Contains("[NETWORK]  - Mismatch in Cloud/state.xml. Requires rewrite"));
  EXPECT_EQ(*Serialization::ReadFileFromXML<Note>("Cloud/state.xml"), cloud);
}

TEST_F(SaveFolderTest, DesignDataReadsReportWhatWentWrong) {
  const std::string previousResources = engine::Resources::root();
  engine::Resources::SetRoot((root_ / "resources").string());
  const Note note{"table", 3};
  ASSERT_TRUE(SerializationResources::WriteFileToXML(note, "XML/Notes/First.xml"));
  // Writing takes the name with its .xml ending, reading takes it without, as asset names are
  // given.
  EXPECT_EQ(SerializationResources::ReadFileFromXML<Note>("XML/Notes/First"), note);
  EXPECT_EQ(Serialization::LoadAsset<Note>("XML/Notes/First").Value(), note);

  // The elements are left open, so this file is found but cannot be parsed, unlike the missing
  // one.
  WriteFile(root_ / "resources" / "XML" / "Broken.xml", "<Note><Text>open");
  log_.Clear();
  // This read returns only an empty result, so the log is where a missing file can be told from a
  // broken one.
  EXPECT_FALSE(SerializationResources::ReadFileFromXML<Note>("XML/Missing"));
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "ReadFileFromXML: Unable to locate XML/Missing"));
  EXPECT_FALSE(SerializationResources::ReadFileFromXML<Note>("XML/Broken"));
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "Error reading file 'XML/Broken. Exception cause:"));
  EXPECT_FALSE(Serialization::FromString<Note>("<Note><Text>open"));
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "Serialization.FromString - exception "));
  // LoadAsset reports the kind of error to its caller and logs it as well.
  EXPECT_EQ(Serialization::LoadAsset<Note>("XML/Missing").Kind(), SerializationErrorKind::Missing);
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "Serialization.DeserialiseFromTextAsset - textAsset is null"));
  // The answer is still correct here, but the call leaves a warning behind.
  EXPECT_TRUE(SerializationResources::FileExists("XML/Broken.xml"));
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Warning, "SerializationResources.FileExists() is not allowed"));
  engine::Resources::SetRoot(previousResources);
}

TEST(FileNames, TimeStampNamesHaveFixedWidths) {
  const auto time = engine::DateTime::FromParts(2024, 3, 5, 4, 3, 9, 1'234'567);
  ASSERT_TRUE(time);
  // The fraction of 1'234'567 ticks is 123.4567 milliseconds and is cut to 123. Single-digit parts
  // are padded with zeros, so sorting such names as text also sorts them by time.
  EXPECT_EQ(FileNames::GetFromDateTime(*time), "2024_03_05_04_03_09_123");
  EXPECT_EQ(FileNames::StoreFrontFileName("cn"), "store_front_cn.xml");
}

}  // namespace
}  // namespace savetest
