#pragma once
// Skins a text: it takes the colour of the text of the bundle's "TextExample" object. The skin
// bundles describe that object as data (nothing in a bundle is run): a JSON asset
//   {"name": "TextExample", "components": [{"type": "Text", "color": [r, g, b, a]}]}
// with colour channels in 0..1.
#include <optional>

#include "engine/core/Object.h"
#include "engine/io/Bundle.h"
#include "engine/math/Color.h"
#include "engine/ui/Text.h"
#include "frame/skins/RealmUiBase.h"

namespace OmrikVault {

class RealmSpecificUiText : public RealmSpecificUiBase {
 public:
  static constexpr const char* cTextExample = "TextExample";

  // Defaults to the text on the skin's own object.
  engine::Handle<engine::Text> TextField;

  void Awake() override;
  void LoadRealmSpecificUi() override;

  // The colour of the text component of the bundle's "TextExample", or nothing when it has none
  // (no such asset, not readable, no text component, no valid colour).
  static std::optional<engine::Color> TextExampleColor(const engine::Bundle& bundle);
};

}  // namespace OmrikVault
