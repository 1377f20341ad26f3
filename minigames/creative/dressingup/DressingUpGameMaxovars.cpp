/*
 * Filters the sticker palette by tab and swaps two characters in the Maxovars realm. Awake records
 * the tabs and their resting x, which Start and the click methods then rely on. A swap ends in
 * OnClickCategory with the suit tab, so it also resets the filter.
 */
#include "minigames/creative/dressingup/DressingUpGameMaxovars.h"

#include "frame/contexts/RealmLookup.h"

namespace OmrikVault {

void DressingUpGameMaxovars::Awake() {
  mCategoryImages = {_SuitCategory, _ColorCategory, _LogoCategory, _CapesCategory};
  if (engine::Image* suit = _SuitCategory.Get()) mLocalStartingXPosition = suit->transform().localPosition().x;
}

void DressingUpGameMaxovars::Start() {
  const std::optional<RealmID> realm = RealmLookup::CurrentRealm();
  if (realm && *realm != RealmID::Maxovars) {
    if (engine::GameObject* sidebar = _MaxovarsSpecificSidebar.Get()) sidebar->SetActive(false);
    return;
  }
  // With no realm at all the swap, offset and scale are skipped, but the icon and the suit filter
  // below still apply.
  if (realm) {
    OnClickChangeBackground();
    if (engine::GameObject* root = _StickersRootWhenActive.Get()) {
      root->transform().SetLocalPosition(root->transform().localPosition() + _Offset);
      root->transform().SetLocalScale(engine::Vector3(_Scale, _Scale, _Scale));
    }
  }
  if (engine::Image* swap = _SwapImage.Get(); swap && _MaxovarsSwapIcon) swap->SetSprite(_MaxovarsSwapIcon);
  OnClickCategory(_SuitCategory.Get());
}

void DressingUpGameMaxovars::OnClickChangeBackground() {
  engine::GameObject* mr = _MrMaxovar.Get();
  engine::GameObject* mrs = _MrsMaxovar.Get();
  // mrs gets the opposite state to mr, so a call leaves just one of them switched on.
  const bool mrShown = mr && mr->activeInHierarchy();
  if (mr) mr->SetActive(!mrShown);
  if (mrs) mrs->SetActive(mrShown);
  OnClickCategory(_SuitCategory.Get());
}

void DressingUpGameMaxovars::OnClickCategory(engine::Image* chosen) {
  for (const auto& handle : mCategoryImages) {
    engine::Image* image = handle.Get();
    if (!image) continue;
    // A null chosen matches no tab: all highlights go out, and the empty word leaves the palette's
    // entries as they are.
    const bool selected = image == chosen;
    image->SetEnabled(selected);
    engine::Vector3 p = image->transform().localPosition();
    p.x = selected ? mLocalStartingXPosition - _SelectedCategoryOffset : mLocalStartingXPosition;
    image->transform().SetLocalPosition(p);
  }
  std::string_view word;
  if (chosen && chosen == _SuitCategory.Get()) word = cSuit;
  if (chosen && chosen == _LogoCategory.Get()) word = cLogo;
  if (chosen && chosen == _CapesCategory.Get()) word = cCape;
  if (word.empty()) return;  // the colour tab moves the highlight only
  if (engine::GameObject* root = _StickersRoot.Get())
    for (engine::Transform* entry : root->transform().children())
      entry->gameObject().SetActive(entry->gameObject().name().find(word) != std::string::npos);
}

}  // namespace OmrikVault
