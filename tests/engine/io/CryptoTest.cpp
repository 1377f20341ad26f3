/*
 * Checks the digest and DES-CBC functions against fixed vectors, by round trips and against the
 * openssl command line tool. Encrypting and decrypting return a result with Ok(), bytes and error;
 * a test asserts Ok() before it relies on the bytes, and prints the error when that fails. Text is
 * turned into input by Bytes, and cipher text is compared as hex through HexOf, which keeps
 * failure messages readable. Tests that need the disk hold a TempFolder for the length of their
 * body.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/io/Crypto.h"

namespace {

using engine::DesBlock;

// Takes the characters without a terminating zero, so block counts worked out from the text length
// stay exact.
std::vector<std::uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

std::string HexOf(const std::vector<std::uint8_t>& bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  for (std::uint8_t b : bytes) {
    // High half first, two digits for each byte: 0x5a gives 5 and then 10, which is "5a". The
    // elements are unsigned, so neither index can be negative.
    text += kDigits[b >> 4];
    text += kDigits[b & 15];
  }
  return text;
}

// A folder of its own under the system's temporary folder, removed afterwards.
class TempFolder {
 public:
  TempFolder() {
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    // Process id and test name together keep parallel runs and neighbouring tests apart. The test
    // name exists only while a test runs, so a TempFolder must be created inside a test body.
    path_ = std::filesystem::temp_directory_path() /
            ("zorbel-crypto-" + std::to_string(::getpid()) + "-" + test->name());
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() {
    // The form with an error code is used because a file-system exception must not leave a
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

TEST(Crypto, DigestsMatchKnownVectors) {
  // The comparisons are case sensitive: MD5 comes back in upper case, SHA-256 in lower case.
  EXPECT_EQ(engine::Md5Hex(""), "D41D8CD98F00B204E9800998ECF8427E");
  EXPECT_EQ(engine::Md5Hex("abc"), "900150983CD24FB0D6963F7D28E17F72");
  EXPECT_EQ(engine::Md5Hex("The quick brown fox jumps over the lazy dog"),
            "9E107D9D372BB6826BD81D3542A419D6");
  const std::vector<std::uint8_t> binary{0x00, 0xFF, 0x80, 0x7F};
  // The length 4 is needed because the first byte is zero; without it the view would end at once
  // and be empty.
  EXPECT_EQ(engine::Md5Hex(binary), engine::Md5Hex(std::string_view("\x00\xFF\x80\x7F", 4)));

  EXPECT_EQ(engine::Sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  EXPECT_EQ(engine::Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  // A million characters are exactly 15625 blocks of 64 bytes, so the digest's own padding falls
  // in a further block.
  EXPECT_EQ(engine::Sha256Hex(std::string(1000000, 'a')),
            "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
}

// An empty reason means DES can be used. When this fails, the encryption tests can be expected to
// fail for the same cause.
TEST(Crypto, DesIsAvailable) { EXPECT_EQ(engine::DesUnavailableReason(), ""); }

TEST(Crypto, DesCbcMatchesTheStandardExample) {
  // The CBC example of the DES modes of operation standard, followed by a full block of padding.
  const DesBlock key{0x01, 0x23, 0x45, 0x67, 0x89, 0xab, 0xcd, 0xef};
  const DesBlock iv{0x12, 0x34, 0x56, 0x78, 0x90, 0xab, 0xcd, 0xef};
  const auto encrypted = engine::DesCbcEncrypt(Bytes("Now is the time for all "), key, iv);
  ASSERT_TRUE(encrypted.Ok()) << encrypted.error;
  // The text has 24 characters, three whole blocks, and padding adds a fourth: 32 bytes. The
  // standard's example has no padding, so only its 24 bytes, 48 hex digits, are compared.
  ASSERT_EQ(encrypted.bytes.size(), 32u);
  EXPECT_EQ(HexOf(encrypted.bytes).substr(0, 48), "e5c7cdde872bf27c43e934008c389c0f683788499a7c05f6");
}

TEST(Crypto, DesRoundTripsEveryLengthAndPadsToWholeBlocks) {
  const DesBlock key{'z', 'o', 'r', 'b', 'e', 'l', '0', '8'};
  for (std::size_t length : {0u, 1u, 7u, 8u, 9u, 15u, 16u, 1000u}) {
    std::vector<std::uint8_t> plain(length);
    // The cast keeps the low eight bits: i = 7 gives 270, stored as 14. As 37 is odd, the pattern
    // repeats only after 256 bytes, so neighbouring blocks differ.
    for (std::size_t i = 0; i < length; ++i) plain[i] = static_cast<std::uint8_t>(i * 37 + 11);
    const auto encrypted = engine::DesCbcEncrypt(plain, key, key);
    ASSERT_TRUE(encrypted.Ok()) << encrypted.error;
    // Padding is added even when the length already fits: 0 gives 8 bytes, 7 gives 8, and 8 gives
    // 16.
    EXPECT_EQ(encrypted.bytes.size(), 8 * (length / 8 + 1)) << length;
    const auto decrypted = engine::DesCbcDecrypt(encrypted.bytes, key, key);
    ASSERT_TRUE(decrypted.Ok()) << decrypted.error;
    EXPECT_EQ(decrypted.bytes, plain) << length;
  }
}

// Reusing an earlier encryption gives exactly the bytes of a fresh one, whatever the two texts
// share: a stroke added before the closing tag, one taken off, the same text, a change in the
// first block, a shared part that ends inside a block, and an earlier cipher text that does not
// belong to its plain text (ignored).
TEST(Crypto, DesReusingAnEarlierEncryptionGivesTheFreshBytes) {
  const DesBlock key{'z', 'o', 'r', 'b', 'e', 'l', '0', '8'};
  const std::string base = "<?xml version=\"1.0\"?><Lines><Line>0123456789</Line><Line>abcdefghij</Line></Lines>";
  const std::string added = "<?xml version=\"1.0\"?><Lines><Line>0123456789</Line><Line>abcdefghij</Line>"
                            "<Line>klmnopqrst</Line></Lines>";
  const std::string undone = "<?xml version=\"1.0\"?><Lines><Line>0123456789</Line></Lines>";
  const struct {
    std::string earlier, now;
    bool damagedEarlierCipher;
  } cases[] = {{base, added, false},        {added, undone, false},     {base, base, false},
               {base, "X" + base, false},  {base, base.substr(0, 13) + "?" + base.substr(14), false},
               {"", base, false},           {base, "", false},          {base, added, true}};
  for (const auto& c : cases) {
    auto earlier = engine::DesCbcEncrypt(Bytes(c.earlier), key, key);
    ASSERT_TRUE(earlier.Ok()) << earlier.error;
    // The 82 characters of base encrypt to 88 bytes, so a cipher text of 8 bytes cannot belong to
    // them.
    if (c.damagedEarlierCipher) earlier.bytes.resize(8);
    const auto fresh = engine::DesCbcEncrypt(Bytes(c.now), key, key);
    // In CBC a cipher block depends on the key, the iv and all plain text up to it. Earlier blocks
    // can therefore stand in only for an equal beginning under the same key and iv.
    const auto reused = engine::DesCbcEncryptReusing(Bytes(c.now), key, key, Bytes(c.earlier), earlier.bytes);
    ASSERT_TRUE(reused.Ok()) << reused.error;
    EXPECT_EQ(HexOf(reused.bytes), HexOf(fresh.bytes)) << c.earlier << " -> " << c.now;
  }
}

TEST(Crypto, DesDecryptRefusesWhatItCannotUndo) {
  const DesBlock key{1, 2, 3, 4, 5, 6, 7, 8};
  // DES ignores the lowest bit of each key byte, so a second key has to differ in other bits to be
  // a different key at all.
  const DesBlock otherKey{8, 7, 6, 5, 4, 3, 2, 1};
  const auto encrypted = engine::DesCbcEncrypt(Bytes("<?xml version=\"1.0\"?><Save />"), key, key);
  ASSERT_TRUE(encrypted.Ok()) << encrypted.error;

  // The 29 characters encrypt to 32 bytes, so this has 29 and the extended one 33. The empty input
  // is refused as well, although 0 divides by 8.
  std::vector<std::uint8_t> truncated(encrypted.bytes.begin(), encrypted.bytes.end() - 3);
  std::vector<std::uint8_t> extended = encrypted.bytes;
  extended.push_back(0);
  for (const auto& input : {std::vector<std::uint8_t>{}, truncated, extended}) {
    const auto decrypted = engine::DesCbcDecrypt(input, key, key);
    EXPECT_FALSE(decrypted.Ok());
    EXPECT_NE(decrypted.error.find("not a positive multiple of 8"), std::string::npos) << decrypted.error;
    EXPECT_TRUE(decrypted.bytes.empty());
  }

  // CBC carries no checksum, so a wrong key shows only through the padding, which by chance can
  // look valid. Keys and text are fixed here, which makes the outcome repeatable; changing them
  // may change it.
  const auto wrongKey = engine::DesCbcDecrypt(encrypted.bytes, otherKey, otherKey);
  EXPECT_FALSE(wrongKey.Ok());
  EXPECT_NE(wrongKey.error.find("padding"), std::string::npos) << wrongKey.error;
  EXPECT_TRUE(wrongKey.bytes.empty());
}

TEST(Crypto, TheOpensslToolDecryptsWhatWeEncrypt) {
  if (std::system("command -v openssl >/dev/null 2>&1") != 0) GTEST_SKIP() << "no openssl command";
  TempFolder folder;
  const DesBlock key{0x5a, 0x0f, 0x31, 0xc4, 0x9e, 0x27, 0x80, 0x6b};
  const std::string plain =
      "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Save>\n  <Version>18</Version>\n</Save>";
  const auto encrypted = engine::DesCbcEncrypt(Bytes(plain), key, key);
  ASSERT_TRUE(encrypted.Ok()) << encrypted.error;
  const auto cipherPath = folder.Path() / "save.bin";
  const auto plainPath = folder.Path() / "save.xml";
  {
    // The enclosing block closes the stream, so all bytes have reached the file before the tool
    // opens it.
    std::ofstream out(cipherPath, std::ios::binary);
    out.write(reinterpret_cast<const char*>(encrypted.bytes.data()),
              static_cast<std::streamsize>(encrypted.bytes.size()));
  }
  const std::string hexKey = HexOf({key.begin(), key.end()});
  // The tool finds DES in the legacy provider. Naming a provider stops the default one from
  // loading by itself, so both are listed.
  const std::string command = "openssl enc -d -des-cbc -K " + hexKey + " -iv " + hexKey +
                              " -provider legacy -provider default -in '" + cipherPath.string() + "' -out '" +
                              plainPath.string() + "' 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  std::ifstream in(plainPath, std::ios::binary);
  const std::string decrypted{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  EXPECT_EQ(decrypted, plain);
}

TEST(Crypto, AMissingLegacyProviderIsReportedClearly) {
  TempFolder emptyModules;
  // An empty folder holds no provider modules, so the probe has to return a reason rather than the
  // empty string that means success.
  const std::string reason = engine::ProbeDesProviders(emptyModules.Path().string());
  EXPECT_NE(reason.find("DES needs the OpenSSL legacy provider"), std::string::npos) << reason;
}

}  // namespace
