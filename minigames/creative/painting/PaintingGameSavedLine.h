#pragma once
// One painted stroke: the record a painting file holds per stroke (oldest first), and the
// component each drawn stroke carries with the same fields.
#include <cmath>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/EnumNames.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace OmrikVault {

// The painting tools.
enum class PaintingLineType { Brush = 0, Pencil = 1, Eraser = 2 };

// A 3D point as the save file stores it: x, y and z children.
struct PaintingVector3 {
  static constexpr std::string_view kXmlTypeName = "Vector3";
  float x = 0, y = 0, z = 0;
  PaintingVector3() = default;
  explicit PaintingVector3(const engine::Vector3& v) : x(v.x), y(v.y), z(v.z) {}
  engine::Vector3 ToVector3() const { return {x, y, z}; }
  template <class V>
  void Visit(V& v) {
    v("x", x);
    v("y", y);
    v("z", z);
  }
};

// A colour as the save file stores it: r, g, b and a children, 0 to 1.
struct PaintingColor {
  static constexpr std::string_view kXmlTypeName = "Color";
  float r = 0, g = 0, b = 0, a = 1;
  PaintingColor() = default;
  explicit PaintingColor(const engine::Color& c) : r(c.r), g(c.g), b(c.b), a(c.a) {}
  engine::Color ToColor() const { return {r, g, b, a}; }
  template <class V>
  void Visit(V& v) {
    v("r", r);
    v("g", g);
    v("b", b);
    v("a", a);
  }
};

struct PaintingGameSavedLineData {
  static constexpr std::string_view kXmlTypeName = "PaintingGameSavedLineData";
  std::vector<PaintingVector3> Positions;
  PaintingColor Color;
  float LineWidth = 0;
  PaintingLineType LineType = PaintingLineType::Brush;
  float ZoomWhenDrawn = 1;
  PaintingVector3 CenterWhenDrawn;

  template <class V>
  void Visit(V& v) {
    v("Positions", Positions);
    v("Color", Color);
    v("LineWidth", LineWidth);
    v("LineType", LineType);
    v("ZoomWhenDrawn", ZoomWhenDrawn);
    v("CenterWhenDrawn", CenterWhenDrawn);
  }
};

// The zoom a stroke was drawn at, as every refit must use it: a damaged file's value of 0 or
// below, or one that is not finite, counts as 1 (no division by zero, no points at NaN).
inline float UsableZoomWhenDrawn(float zoom) { return std::isfinite(zoom) && zoom > 0 ? zoom : 1.0f; }

class PaintingGameSavedLine : public engine::Component {
 public:
  std::vector<engine::Vector3> Positions;
  engine::Color Color = engine::Color::black;
  float LineWidth = 0;
  PaintingLineType LineType = PaintingLineType::Brush;
  float ZoomWhenDrawn = 1;
  engine::Vector3 CenterWhenDrawn;

  PaintingGameSavedLineData ToData() const;
  void FromData(const PaintingGameSavedLineData& data);
};

}  // namespace OmrikVault

template <>
struct engine::EnumTraits<OmrikVault::PaintingLineType> {
  static constexpr std::string_view kXmlTypeName = "LineType";
  static constexpr engine::EnumEntry<OmrikVault::PaintingLineType> kEntries[] = {
      ENGINE_ENUM_ENTRY(OmrikVault::PaintingLineType, Brush),
      ENGINE_ENUM_ENTRY(OmrikVault::PaintingLineType, Pencil),
      ENGINE_ENUM_ENTRY(OmrikVault::PaintingLineType, Eraser),
  };
};
