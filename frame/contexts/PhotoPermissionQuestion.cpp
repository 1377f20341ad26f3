/*
 * Keeps one replaceable callback and asks it afresh on each call; the answer is not cached here.
 */
#include "frame/contexts/PhotoPermissionQuestion.h"

#include <utility>

namespace OmrikVault {
namespace {

std::function<bool()>& Installed() {
  static std::function<bool()> answer;
  return answer;
}

}  // namespace

void PhotoPermissionQuestion::Install(std::function<bool()> answer) { Installed() = std::move(answer); }
// nullptr empties the std::function, so later questions get false again.
void PhotoPermissionQuestion::Uninstall() { Installed() = nullptr; }
bool PhotoPermissionQuestion::IsInstalled() { return static_cast<bool>(Installed()); }

bool PhotoPermissionQuestion::HasPhotoPermissions() {
  const std::function<bool()>& answer = Installed();
  return answer ? answer() : false;
}

}  // namespace OmrikVault
