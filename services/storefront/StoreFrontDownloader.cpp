/*
 * Builds the list's address on waking and swaps in a new item list whenever a download parses.
 * Each frame the base downloader runs first, then any bytes it holds go through ParseList. Only a
 * successful parse replaces the items and raises ListParsed, so text that does not parse leaves
 * the earlier list in place.
 */
#include "services/storefront/StoreFrontDownloader.h"

#include "base/ApplicationSettings.h"
#include "engine/core/GameObject.h"
#include "engine/xml/XmlSerializer.h"

namespace OmrikVault {

const std::string& StoreItem::LinkFor(engine::RuntimePlatform platform) const {
  return platform == engine::RuntimePlatform::Android ? URLfor_Android : URLfor_iOS;
}

bool IsInvalidLinkMark(std::string_view link) {
  constexpr std::string_view kMark = "invalid link";
  if (link.size() != kMark.size()) return false;
  for (std::size_t i = 0; i < kMark.size(); ++i) {
    char c = link[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != kMark[i]) return false;
  }
  return true;
}

std::optional<StoreItemList> StoreFrontDownloader::ParseList(std::string_view xml) {
  engine::XmlResult<StoreItemList> list = engine::XmlDeserialize<StoreItemList>(xml);
  if (!list) return std::nullopt;
  return std::move(list).Value();
}

void StoreFrontDownloader::Awake() {
  if (sInstance && sInstance != this) {
    engine::GameObject::Destroy(&gameObject());
    return;
  }
  sInstance = this;
  std::string base = ApplicationSpecific::STORE_FRONT_URL();
  // A base of "a/b" becomes "a/b/"; an empty base stays empty, so the address is then the bare
  // file name.
  if (!base.empty() && base.back() != '/') base += '/';
  mURL = base + std::string(cListFileName);
}

void StoreFrontDownloader::OnDestroy() {
  Downloader::OnDestroy();
  // A duplicate destroyed in Awake also passes here and must not clear the surviving instance.
  if (sInstance == this) sInstance = nullptr;
}

void StoreFrontDownloader::Update() {
  Downloader::Update();
  if (!DownloadedByteArray()) return;
  const std::function<std::optional<StoreItemList>(std::string_view)> parse = &StoreFrontDownloader::ParseList;
  if (std::optional<StoreItemList> list = ParseDownloadIfAvailable(parse, "List`1[StoreItem]")) {
    mItems = std::move(*list);
    ListParsed.Invoke(*this);
  }
}

}  // namespace OmrikVault
