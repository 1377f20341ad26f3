#pragma once
// The palette of the canvas: the realm's colours from "XML/PaintingGameRealmColor" (black and
// white without one), a swatch button per colour, the active colour and the eraser flag.
#include <optional>
#include <string_view>
#include <vector>

#include "base/DictionarySerializable.h"
#include "base/RealmID.h"
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Image.h"

namespace OmrikVault {

// A 32-bit colour as the palette table stores it: bytes r, g, b and a.
struct PaintingColor32 {
  static constexpr std::string_view kXmlTypeName = "Color32";
  std::uint8_t r = 0, g = 0, b = 0, a = 255;
  engine::Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
  template <class V>
  void Visit(V& v) {
    v("r", r);
    v("g", g);
    v("b", b);
    v("a", a);
  }
};

using PaintingGameRealmColorTable = DictionarySerializable<RealmID, std::vector<PaintingColor32>>;

struct PaintingGameRealmColorHandler {
  static constexpr std::string_view LoadPath = "XML/PaintingGameRealmColor";
  static constexpr std::string_view SavePath = "XML/PaintingGameRealmColor.xml";
  // The table, or nothing (missing or unreadable: an error line; nothing is written).
  static std::optional<PaintingGameRealmColorTable> Load();
};

class PaintingGameRealmSpecificColor : public engine::Component {
 public:
  std::vector<PaintingColor32> Colors{{0, 0, 0, 255}, {255, 255, 255, 255}};
  // Colors becomes the realm's list when the table has one.
  void LoadColorsFromXml(RealmID realm);
};

class PaintingGameColorHandler : public engine::Component {
 public:
  engine::Handle<engine::Image> _Brush;
  engine::Handle<engine::Image> _Pencil;
  engine::Handle<engine::GameObject> _ColorButtonsRoot;

  void Start() override;
  void SetUpColorButtons();
  // Ignored while the eraser is selected.
  void OnClickColor(engine::Color colour);
  void OnClickEraser();
  void UndoClickEraser() { mIsEraserSelected = false; }
  void SetActiveColorIcons();
  engine::Color ActiveColor() const { return mActiveColor; }
  bool IsEraserSelected() const { return mIsEraserSelected; }

 private:
  engine::Color mActiveColor = engine::Color::black;
  bool mIsEraserSelected = false;
};

// One swatch of the palette.
class PaintingGameColorButton : public engine::Component, public engine::IPointerClickHandler {
 public:
  engine::Handle<engine::Image> ColorImage;
  engine::Color color = engine::Color::black;

  void SetColor(engine::Color c);
  // Selects its colour, leaves the move mode, pulses once and sounds.
  void OnPointerClick(engine::PointerEventData&) override;
  void OnClick();
};

}  // namespace OmrikVault
