#pragma once
// Two pictures of one thing, before and after (kept with scene data; no operation reads it).
#include "engine/render/Sprite.h"

namespace OmrikVault {

struct SpritePairs {
  engine::SpritePtr Before;
  engine::SpritePtr After;
};

}  // namespace OmrikVault
