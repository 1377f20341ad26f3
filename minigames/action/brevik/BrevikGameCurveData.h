#pragma once
// The surfing game's curves as the design-data file "XML/BrevikGameCurveData" holds them (the
// curve editor writes it): each curve is a few control points, every coordinate a fraction of
// the drawing area (0 the left or bottom edge, 1 the right or top edge), with the rooftop
// heights before and after the gap as fractions of the height range.
#include <optional>
#include <string_view>
#include <vector>

#include "engine/math/Vector2.h"

namespace OmrikVault {

// A 2D point as the file stores it: x and y children.
struct BrevikGameCurvePoint {
  static constexpr std::string_view kXmlTypeName = "Vector2";
  float x = 0, y = 0;
  BrevikGameCurvePoint() = default;
  BrevikGameCurvePoint(float x, float y) : x(x), y(y) {}
  template <class V>
  void Visit(V& v) {
    v("x", x);
    v("y", y);
  }
};

struct BrevikGameCurve {
  static constexpr std::string_view kXmlTypeName = "BrevikGameCurve";
  float StartHeight = 0;
  float EndHeight = 0;
  std::vector<BrevikGameCurvePoint> PointPositions;

  float HeightOffset() const { return StartHeight - EndHeight; }

  template <class V>
  void Visit(V& v) {
    v("StartHeight", StartHeight);
    v("EndHeight", EndHeight);
    v("PointPositions", PointPositions);
  }
};

struct BrevikGameCurveData {
  static constexpr std::string_view kXmlTypeName = "BrevikGameCurveData";
  static constexpr std::string_view kPath = "XML/BrevikGameCurveData";
  std::vector<BrevikGameCurve> Curves;

  // The file's curves; a curve without points is refused (left out, with an error line) since
  // nothing could be traced or surfed on it. Nothing when the file is missing or unreadable.
  static std::optional<BrevikGameCurveData> Load(std::string_view path = kPath);
  // Leaves out the curves without points, with an error line for each.
  void DropEmptyCurves();

  template <class V>
  void Visit(V& v) {
    v("Curves", Curves);
  }
};

}  // namespace OmrikVault
