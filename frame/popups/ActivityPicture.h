#pragma once
// One picture of a minigame gallery or of the daily rewards: its resource path below the game's
// picture folder (for a daily reward the RealmID name, "/" and the picture's name). The galleries
// keep lists of them per realm.
#include <memory>
#include <string>
#include <string_view>

#include "engine/xml/DateTime.h"

namespace OmrikVault {

class ActivityPicture {
 public:
  static constexpr std::string_view kXmlTypeName = "ActivityPicture";
  static std::shared_ptr<ActivityPicture> CreateInstance() { return std::make_shared<ActivityPicture>(); }

  std::string Path;
  // Nothing sets it; kept for the stored form of the galleries.
  engine::DateTime LastModified;

  void SetPath(std::string path) { Path = std::move(path); }

  template <class V>
  void Visit(V& v) {
    v("Path", Path);
    v("LastModified", LastModified);
  }
};

}  // namespace OmrikVault
