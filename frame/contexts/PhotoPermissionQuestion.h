#pragma once
// What the minigames ask of the parents' side before they save a picture to the gallery: whether
// the app may write to the device's shared pictures. The front end (or the app, from the
// platform's permission stand-in) installs the answer; until one is installed the answer is no,
// as on a device where the parent never granted the permission.
#include <functional>

namespace OmrikVault {

struct PhotoPermissionQuestion {
  static void Install(std::function<bool()> answer);
  static void Uninstall();
  static bool IsInstalled();

  static bool HasPhotoPermissions();
};

}  // namespace OmrikVault
