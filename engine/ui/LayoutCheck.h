#pragma once
// Reads the drawn interface as a child meets it, at the current screen size, and lists what is
// wrong. On every active, visible element of every open canvas that nothing drawn above covers:
//   - every control (button, toggle, slider, drop-down, text input) lies wholly on the screen and
//     inside the visible part of its masks;
//   - no two controls a pointer can reach overlap (one inside the other, as a drop-down's list
//     items in it, does not count);
//   - every label's text, as laid out, fits its rectangle unless its overflow settings let it run
//     on, and the texts of no two labels overlap;
//   - a label's colour against what is drawn behind it reaches a contrast ratio of 4.5:1 when
//     its letters are below 24 pixels, 3:1 from 24 (the WCAG 2 levels); at least 80 % of the
//     pixels behind its text must reach it. The background is the screen drawn again with every
//     label hidden; without a GL context contrast is not judged;
//   - no picture stretched whole (simple or filled, or sliced without borders) is drawn at more
//     than 1.5 times its own pixel size; nine-sliced and tiled ones keep their borders and tiles
//     at their size by design, and pictures of one flat colour may stretch.
// Covered means: a pointer at the element's centre would first hit something drawn above it.
#include <string>
#include <vector>

#include "engine/math/Rect.h"

namespace engine {

class GameObject;

struct LayoutProblem {
  std::string path;  // the element's place in the hierarchy, "Scene/Root/.../Name"
  Rect rect;         // on the screen, in pixels from the bottom-left
  std::string rule;  // what is wrong, naming the other element where there is one
  std::string Describe() const;
};

struct LayoutCheckSettings {
  float maxPictureScale = 1.5f;
  float smallTextContrast = 4.5f;
  float largeTextContrast = 3.0f;
  float largeTextPixels = 24.0f;
  bool checkContrast = true;
};

std::vector<LayoutProblem> CheckLayout(const LayoutCheckSettings& settings = {});

// "Scene/Root/.../Name" of an object.
std::string HierarchyPath(const GameObject& object);
// The WCAG 2 contrast ratio of two colours (1 to 21).
float ContrastRatio(float luminanceA, float luminanceB);
float RelativeLuminance(float r, float g, float b);

}  // namespace engine
