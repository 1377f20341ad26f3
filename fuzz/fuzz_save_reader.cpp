// Feeds arbitrary bytes to the player-save reader: as a development-build file (plain XML), as
// a release-build file (DES ciphertext), and as the plaintext inside valid ciphertext, so that
// the XML reader behind the cipher is reached too. Every record that reads is brought up to
// date as a load does and written again, and the written form must read back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "base/DebugUtils.h"
#include "frame/save/SerializationBase.h"
#include "frame/save/UserSaveDataManager.h"

namespace {

using OmrikVault::SerializationBase;
using OmrikVault::UserSaveData;

void Check(bool condition) {
  if (!condition) std::abort();
}

void ReadAndRewrite(std::string_view bytes, bool encrypted) {
  auto read = SerializationBase::ReadFromBytes<UserSaveData>(bytes, encrypted);
  if (!read) return;
  const UserSaveData& loaded = *read;
  const UserSaveData migrated = OmrikVault::UserSaveDataManager::MigrateLoadedRecord(loaded);
  for (const UserSaveData* record : {&loaded, &migrated}) {
    const auto text = engine::XmlSerialize(*record, SerializationBase::WriteOptions(false));
    if (!text) continue;  // a value XML cannot carry is refused, never written half
    Check(SerializationBase::ReadFromBytes<UserSaveData>(*text, false).Ok());
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = [] {
    OmrikVault::DebugUtils::SetFilter(OmrikVault::MessageFilter::None);
    return true;
  }();
  (void)quiet;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  ReadAndRewrite(bytes, false);
  ReadAndRewrite(bytes, true);
  if (auto cipher = SerializationBase::EncryptBytes(bytes)) {
    const auto plain = SerializationBase::ReadFromBytes<UserSaveData>(bytes, false);
    const auto decrypted = SerializationBase::ReadFromBytes<UserSaveData>(*cipher, true);
    Check(plain.Ok() == decrypted.Ok());
    if (plain) Check(*plain == *decrypted);
  }
  OmrikVault::DebugUtils::ClearQueue();
  return 0;
}
