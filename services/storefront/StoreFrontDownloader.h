#pragma once
// The cross-promotion list: "store_front_en.xml" under the store-front content address (setting
// store_front.url), fetched on the periodic downloader's schedule and parsed as a list of
// StoreItem. One instance: a second one destroys its own object when it wakes.
#include <optional>
#include <string_view>

#include "engine/core/Event.h"
#include "services/network/Downloader.h"
#include "services/storefront/StoreItem.h"

namespace OmrikVault {

class StoreFrontDownloader : public Downloader {
 public:
  static constexpr std::string_view cListFileName = "store_front_en.xml";

  static StoreFrontDownloader* Get() { return sInstance; }

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  const StoreItemList& Items() const { return mItems; }
  StoreItemList& Items() { return mItems; }

  // Raised when a newly downloaded list has been parsed and become Items.
  engine::Event<StoreFrontDownloader&> ListParsed;

  // The list of an XML text, or nothing when it does not read as one.
  static std::optional<StoreItemList> ParseList(std::string_view xml);

 private:
  static inline StoreFrontDownloader* sInstance = nullptr;
  StoreItemList mItems;
};

}  // namespace OmrikVault
