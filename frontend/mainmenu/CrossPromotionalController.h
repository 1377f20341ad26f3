#pragma once
// The one-time cross-promotion popup ("PopupCrossPromotionVantor") beside its generic popup body.
// It counts as shown from its first start on, so it is never offered again even when closed
// without a tap. Its button leads out of the app to the promoted app's store page, so the link
// opens only once a grown-up has passed the parental gate; the link comes from the setting
// "cross_promotion.store_link" and the platform opener takes https links only.
#include <string>

#include "engine/core/Component.h"

namespace OmrikVault {

class CrossPromotionalController : public engine::Component {
 public:
  static constexpr const char* cPopupName = "PopupCrossPromotionVantor";
  static constexpr const char* cStoreLinkSetting = "cross_promotion.store_link";

  // The promoted app's store address; the setting's value when left empty.
  std::string _PlayStoreLink;

  void Start() override;
  // The promotion's button: the parental gate, then the store page and the popup hidden.
  // False when no gate could be shown (nothing is opened then).
  bool OpenAppLink();

 private:
  void OpenLinkAndHide();
};

}  // namespace OmrikVault
