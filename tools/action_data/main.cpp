// Writes the action games' design data into the data folder's XML/ (the app's resource store),
// each file atomically, through the record serialiser the games read them with:
//
//   XML/GestureGamePatterns   the shapes a child traces in the tracing game, in percent of the
//                             drawing canvas; an open shape carries one extra point at each end
//                             that only steers the curve there
//   XML/BrevikGameCurveData   the surfing game's curves, fractions of the drawing area, with the
//                             rooftop heights before and after the gap
//
//   action_data [DATA_DIR]    (default: the source tree's data/)
//
// The shapes are computed here, so a run writes the same bytes every time.
#include <CLI/CLI.hpp>

#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/io/Resources.h"
#include "frame/save/SerializationResources.h"
#include "minigames/action/brevik/BrevikGameCurveData.h"
#include "minigames/action/gesture/GestureGamePatternData.h"

namespace {

using OmrikVault::BrevikGameCurve;
using OmrikVault::BrevikGameCurveData;
using OmrikVault::BrevikGameCurvePoint;
using OmrikVault::GestureGamePattern;
using OmrikVault::GestureGamePatternContainer;
using OmrikVault::GestureGamePatternPoint;

constexpr double kPi = std::numbers::pi;

// Keeps one decimal, so tiny differences in computed sines do not reach the file: 71.2132 becomes
// 71.2, and a sine that should be zero but is about 1e-16 adds nothing.
float Round1(double v) { return static_cast<float>(std::round(v * 10.0) / 10.0); }

// Rounds each point and sets its third coordinate to 0. Points keep the order given, which is the
// order along the shape.
GestureGamePattern Pattern(const char* name, bool looping, std::vector<std::pair<double, double>> points) {
  GestureGamePattern p;
  p.Name = name;
  p.IsLooping = looping;
  for (auto [x, y] : points) p.PatternPoints.emplace_back(Round1(x), Round1(y), 0.0f);
  return p;
}

// Points around an ellipse, starting at the top and going clockwise.
std::vector<std::pair<double, double>> Ellipse(double cx, double cy, double rx, double ry, int n) {
  std::vector<std::pair<double, double>> out;
  for (int i = 0; i < n; ++i) {
    // Subtracting the angle makes the points run clockwise, with y growing upwards. For the
    // circle, i = 0 gives (50, 82), i = 1 gives (71.2, 72.6) after rounding, and i = 2 gives (80,
    // 50). The first point is not repeated at the end; the callers mark these shapes as looping.
    const double a = kPi / 2 - 2 * kPi * i / n;
    out.emplace_back(cx + rx * std::cos(a), cy + ry * std::sin(a));
  }
  return out;
}

GestureGamePatternContainer Patterns() {
  GestureGamePatternContainer c;
  c.Patterns.push_back(Pattern("Circle", true, Ellipse(50, 50, 30, 32, 8)));
  {
    std::vector<std::pair<double, double>> star;
    // Ten points 36 degrees apart, tips at even i and notches at odd i. The first tip is (50, 84)
    // and the notch after it is about (58.8, 60.1).
    for (int i = 0; i < 10; ++i) {
      const double a = kPi / 2 - 2 * kPi * i / 10;
      const double r = i % 2 == 0 ? 36 : 15;
      star.emplace_back(50 + r * std::cos(a), 48 + r * std::sin(a));
    }
    c.Patterns.push_back(Pattern("Star", true, star));
  }
  c.Patterns.push_back(Pattern("Heart", true,
                               {{50, 62}, {62, 80}, {80, 76}, {82, 58}, {68, 38}, {50, 20}, {32, 38}, {18, 58}, {20, 76}, {38, 80}}));
  c.Patterns.push_back(Pattern("House", true, {{28, 20}, {28, 55}, {50, 82}, {72, 55}, {72, 20}}));
  c.Patterns.push_back(Pattern("Triangle", true, {{50, 82}, {80, 22}, {20, 22}}));
  // The centre is listed twice, once before each lobe, so the line crosses itself there; the loop
  // then closes from (34, 28) back to the centre.
  c.Patterns.push_back(Pattern("FigureEight", true,
                               {{50, 50}, {66, 72}, {50, 84}, {34, 72}, {50, 50}, {66, 28}, {50, 16}, {34, 28}}));
  c.Patterns.push_back(Pattern("Egg", true, Ellipse(50, 50, 24, 34, 6)));
  {
    // The first and last points only steer. Between them x goes from 12 to 88 in steps of 9.5 and
    // y repeats 50, 72, 50, 28, so eight quarter turns give two full waves.
    std::vector<std::pair<double, double>> wave{{5, 50}};
    for (int i = 0; i <= 8; ++i) wave.emplace_back(12 + 9.5 * i, 50 + 22 * std::sin(kPi / 2 * i));
    wave.emplace_back(95, 50);
    c.Patterns.push_back(Pattern("Wave", false, wave));
  }
  c.Patterns.push_back(Pattern("Zigzag", false, {{8, 40}, {15, 30}, {30, 72}, {45, 30}, {60, 72}, {75, 30}, {88, 72}, {95, 60}}));
  {
    // Three small loops in a row, as a child draws a curly line.
    std::vector<std::pair<double, double>> loops{{5, 40}};
    // The loops start at x = 22, 48 and 74. Each goes right and up, then back to x - 6, behind its
    // own start, before it leaves at x + 8; that step back is what closes the curl, so the order
    // of the five points matters.
    for (int k = 0; k < 3; ++k) {
      const double x = 22 + 26 * k;
      loops.insert(loops.end(), {{x, 40}, {x + 12, 58}, {x + 4, 72}, {x - 6, 60}, {x + 8, 40}});
    }
    loops.insert(loops.end(), {{92, 40}, {97, 40}});
    c.Patterns.push_back(Pattern("Loops", false, loops));
  }
  {
    std::vector<std::pair<double, double>> spiral{{50, 50}};
    // Seven points to a turn, so the fifteen points make two turns while the radius grows from 4
    // to 37.6. The angle increases, so the spiral winds counter-clockwise and ends at the top, at
    // (50, 87.6).
    for (int i = 0; i <= 14; ++i) {
      const double a = kPi / 2 + 2 * kPi * i / 7;
      const double r = 4 + 2.4 * i;
      spiral.emplace_back(50 + r * std::cos(a), 50 + r * std::sin(a));
    }
    // At the top a counter-clockwise line is heading left, so the steering point lies 4 to the
    // left at the same height.
    spiral.emplace_back(spiral.back().first - 4, spiral.back().second);
    c.Patterns.push_back(Pattern("Spiral", false, spiral));
  }
  // In this and the other open letters the first and last pairs are steering points. The traced
  // part of the C runs from (72, 75) to (72, 25).
  c.Patterns.push_back(Pattern("LetterC", false, {{80, 90}, {72, 75}, {50, 84}, {30, 70}, {26, 50}, {30, 30}, {50, 16}, {72, 25}, {80, 10}}));
  c.Patterns.push_back(Pattern("LetterS", false, {{80, 90}, {70, 76}, {50, 84}, {32, 72}, {40, 56}, {60, 46}, {68, 30}, {50, 16}, {30, 24}, {20, 10}}));
  c.Patterns.push_back(Pattern("LetterL", false, {{34, 95}, {34, 84}, {34, 50}, {34, 18}, {55, 18}, {74, 18}, {85, 18}}));
  c.Patterns.push_back(Pattern("LetterU", false, {{25, 95}, {28, 82}, {28, 45}, {36, 22}, {50, 16}, {64, 22}, {72, 45}, {72, 82}, {75, 95}}));
  c.Patterns.push_back(Pattern("LetterM", false, {{15, 8}, {18, 18}, {22, 80}, {36, 80}, {50, 45}, {64, 80}, {78, 80}, {82, 18}, {85, 8}}));
  c.Patterns.push_back(Pattern("Rainbow", false, {{12, 10}, {16, 25}, {24, 56}, {50, 76}, {76, 56}, {84, 25}, {88, 10}}));
  return c;
}

// The two rooftop heights are kept apart from the curve's points, so a curve need not start or end
// at rooftop height.
BrevikGameCurve Curve(float start, float end, std::vector<std::pair<float, float>> points) {
  BrevikGameCurve c;
  c.StartHeight = start;
  c.EndHeight = end;
  for (auto [x, y] : points) c.PointPositions.emplace_back(x, y);
  return c;
}

// In each curve x rises from 0.1 to 0.9, which leaves a tenth of the width free on both sides.
// Keep the points in that order when adding a curve.
BrevikGameCurveData Curves() {
  BrevikGameCurveData d;
  d.Curves.push_back(Curve(0.2f, 0.4f, {{0.1f, 0.3f}, {0.3f, 0.6f}, {0.5f, 0.75f}, {0.7f, 0.6f}, {0.9f, 0.4f}}));
  d.Curves.push_back(Curve(0.4f, 0.1f, {{0.1f, 0.5f}, {0.3f, 0.75f}, {0.5f, 0.45f}, {0.7f, 0.2f}, {0.9f, 0.25f}}));
  d.Curves.push_back(Curve(0.1f, 0.3f, {{0.1f, 0.25f}, {0.25f, 0.55f}, {0.4f, 0.3f}, {0.6f, 0.3f}, {0.75f, 0.6f}, {0.9f, 0.35f}}));
  d.Curves.push_back(Curve(0.3f, 0.3f, {{0.1f, 0.4f}, {0.3f, 0.7f}, {0.5f, 0.4f}, {0.7f, 0.7f}, {0.9f, 0.4f}}));
  d.Curves.push_back(Curve(0.0f, 0.5f, {{0.1f, 0.2f}, {0.35f, 0.3f}, {0.6f, 0.5f}, {0.9f, 0.7f}}));
  d.Curves.push_back(Curve(0.5f, 0.0f, {{0.1f, 0.7f}, {0.35f, 0.55f}, {0.6f, 0.35f}, {0.9f, 0.2f}}));
  d.Curves.push_back(Curve(0.2f, 0.2f, {{0.1f, 0.3f}, {0.3f, 0.3f}, {0.45f, 0.7f}, {0.55f, 0.7f}, {0.7f, 0.3f}, {0.9f, 0.3f}}));
  d.Curves.push_back(Curve(0.3f, 0.5f, {{0.1f, 0.35f}, {0.2f, 0.65f}, {0.35f, 0.45f}, {0.5f, 0.7f}, {0.65f, 0.45f}, {0.8f, 0.7f}, {0.9f, 0.6f}}));
  return d;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Writes the action games' design data"};
  // The default is set before parsing, which overwrites it only when an argument is given. The
  // macro must expand to a string.
  std::string dataDir = ENGINE_SOURCE_DATA_DIR;
  app.add_option("data_dir", dataDir, "the data folder (default: the source tree's data/)");
  // Returns from main on a help request or a bad argument, before anything is written.
  CLI11_PARSE(app, argc, argv);

  engine::Application::SetDevelopmentBuild(true);
  // The file names below are relative, so the root has to be set before the first write.
  engine::Resources::SetRoot(dataDir);
  using OmrikVault::SerializationResources;
  int failures = 0;
  // Counts a failure and goes on, so a problem with the first file does not keep the second from
  // being tried. The error text is read only when the status is false.
  auto report = [&failures](const auto& status, const char* what) {
    if (!status) {
      std::fprintf(stderr, "%s: %s\n", what, status.Error().c_str());
      ++failures;
    }
  };
  report(SerializationResources::WriteFileToXML(Patterns(), "XML/GestureGamePatterns.xml", "action_data"),
         "XML/GestureGamePatterns.xml");
  report(SerializationResources::WriteFileToXML(Curves(), "XML/BrevikGameCurveData.xml", "action_data"),
         "XML/BrevikGameCurveData.xml");
  return failures == 0 ? 0 : 1;
}
