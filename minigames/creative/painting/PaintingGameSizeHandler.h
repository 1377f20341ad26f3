#pragma once
// The canvas's tools (brush, pencil, eraser) and stroke sizes. The chosen tool's icon stands 30
// units above the others; the chosen size's icon shows its first child (the selection marker).
#include <array>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "minigames/creative/painting/PaintingGameSavedLine.h"

namespace OmrikVault {

enum class PaintingLineSize { Large = 0, Medium = 1, Small = 2 };

struct LineSizeData {
  PaintingLineSize lineType = PaintingLineSize::Large;  // a size, in spite of its name
  float lineSize = 0;
};

class PaintingGameSizeHandler : public engine::Component {
 public:
  static constexpr float kRaise = 30;
  std::vector<LineSizeData> _LineSizeData{
      {PaintingLineSize::Large, 40}, {PaintingLineSize::Medium, 22}, {PaintingLineSize::Small, 10}};
  // In order Small, Medium, Large / Brush, Pencil, Eraser.
  std::array<engine::Handle<engine::RectTransform>, 3> _LineSizeIcons;
  std::array<engine::Handle<engine::RectTransform>, 3> _LineTypeIcons;
  std::vector<engine::Handle<engine::GameObject>> _SizeIcons;
  engine::Handle<engine::GameObject> _LineSizeIconGroup;

  void Start() override;

  void OnClickBrushIcon();
  void OnClickPencilIcon();
  void OnClickEraserIcon();
  void OnClickTypeIcon(PaintingLineType tool);
  void OnClickChangeSize();
  void OnClickSizeIcon(PaintingLineSize size);
  void SetActiveLineTypeGroup();
  void UpdateColors();
  float GetLineWidth() const;
  PaintingLineType ActiveLineType() const { return mCurrentLineType; }
  PaintingLineSize ActiveLineSize() const { return mCurrentLineSize; }

 private:
  engine::RectTransform* TypeIcon(PaintingLineType tool) const { return _LineTypeIcons[static_cast<int>(tool)].Get(); }
  engine::RectTransform* SizeIcon(PaintingLineSize size) const {
    return _LineSizeIcons[2 - static_cast<int>(size)].Get();  // icons run Small, Medium, Large
  }

  PaintingLineSize mCurrentLineSize = PaintingLineSize::Large;
  PaintingLineType mCurrentLineType = PaintingLineType::Brush;
  int mActiveSize = 0;
  static constexpr int mSIzesCount = 3;
};

}  // namespace OmrikVault
