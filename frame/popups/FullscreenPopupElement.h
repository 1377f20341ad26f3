#pragma once
// One page of the full-screen paged popup: a text and a picture.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

namespace OmrikVault {

class FullscreenPopupElement : public engine::Component {
 public:
  engine::Handle<engine::Text> Text;
  engine::Handle<engine::RawImage> Image;
};

}  // namespace OmrikVault
