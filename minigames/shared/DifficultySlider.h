#pragma once
// The difficulty slider of the minigame galleries, "DifficultySlider": a track along the bottom
// of the screen with one notch per level (0, 1, 2 ...), each labelled, and a knob that snaps to
// them. The game listens to onValueChanged.
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

namespace OmrikVault {

// Anchored at the bottom centre of the canvas, raised by `offset`.
engine::Slider* BuildDifficultySlider(engine::RectTransform* canvas, engine::Vector2 offset,
                                      const std::vector<std::string>& labels);

}  // namespace OmrikVault
