/*
 * Builds a whole-number slider from a track, one labelled notch per level and a knob. The slider's
 * value is the index of a label, so the caller's label order defines the levels.
 */
#include "minigames/shared/DifficultySlider.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "minigames/shared/GameScreenKit.h"

namespace OmrikVault {

using engine::Color;
using engine::Vector2;

engine::Slider* BuildDifficultySlider(engine::RectTransform* canvas, Vector2 offset, const std::vector<std::string>& labels) {
  constexpr float kWidth = 420, kKnob = 64;
  engine::RectTransform* box = AnchoredBox("DifficultySlider", canvas, Vector2(0.5f, 0), offset, Vector2(kWidth, 40));
  // AnchoredBox left the pivot at the bottom edge; centring it makes the offset place the middle
  // of the track.
  box->SetPivot(Vector2(0.5f, 0.5f));
  auto* track = box->gameObject().AddComponent<engine::Image>();
  track->SetColor(Color(0.55f, 0.42f, 0.3f, 1));
  auto* slider = box->gameObject().AddComponent<engine::Slider>();
  const int steps = static_cast<int>(labels.size());
  for (int i = 0; i < steps; ++i) {
    // Spreads the notches evenly along the track: three labels sit at 0, 0.5 and 1. A single label
    // goes to the middle, since steps - 1 would divide by zero.
    const float at = steps > 1 ? static_cast<float>(i) / static_cast<float>(steps - 1) : 0.5f;
    engine::RectTransform* notch = engine::RectTransform::CreateObject("Level_" + labels[static_cast<std::size_t>(i)], box);
    notch->SetAnchors(Vector2(at, 1), Vector2(at, 1));
    notch->SetPivot(Vector2(0.5f, 0));
    notch->SetSizeDelta(Vector2(72, 48));
    notch->SetAnchoredPosition(Vector2(0, 12));
    TextLabel(notch, 36, Color(0.25f, 0.16f, 0.1f, 1))->SetText(labels[static_cast<std::size_t>(i)]);
  }
  engine::RectTransform* knob = engine::RectTransform::CreateObject("Handle", box);
  knob->SetAnchors(Vector2(0, 0.5f), Vector2(0, 0.5f));
  knob->SetSizeDelta(Vector2(kKnob, kKnob));
  auto* knobImage = knob->gameObject().AddComponent<engine::Image>();
  knobImage->SetColor(Color(0.98f, 0.75f, 0.25f, 1));
  slider->SetHandleRect(knob);
  slider->SetTargetGraphic(knobImage);
  slider->SetMinValue(0);
  // Three labels give the values 0, 1 and 2; an empty list gives the range 0 to 0 instead of a
  // negative maximum.
  slider->SetMaxValue(static_cast<float>(steps > 0 ? steps - 1 : 0));
  slider->SetWholeNumbers(true);
  return slider;
}

}  // namespace OmrikVault
