#include "frame/save/FilePaths.h"

#include <cstdio>

#include "frame/save/Serialization.h"

namespace OmrikVault {

std::string FilePaths::USER_DATA_VERSION() { return Serialization::EncryptedFileName("UserDataVersion"); }

std::string FilePaths::PERSISTENT() { return Serialization::EncryptedFileName("Persistent"); }

std::string FilePaths::GetVersionFolder() {
  char digits[16];
  std::snprintf(digits, sizeof digits, "%04d", Serialization::NON_PERSISTANT_VERSION_NUMBER);
  return USER_DATA_VERSION() + digits;
}

}  // namespace OmrikVault
