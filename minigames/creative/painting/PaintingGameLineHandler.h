#pragma once
// The canvas's strokes: started by a press inside the drawing area, grown by a point a frame
// while the pointer is held, ended (and the painting saved) by the release or by the pointer
// leaving the area. Strokes are children of LinesRoot in the order drawn, each with a line
// renderer (its own material in the stroke's colour) and a PaintingGameSavedLine.
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/LineRenderer.h"
#include "minigames/creative/painting/PaintingGameSavedLine.h"

namespace OmrikVault {

class PaintingGameColorHandler;

class PaintingGameLineHandler : public engine::Component {
 public:
  // Room a new stroke keeps for its points, so that growing it allocates nothing for a while.
  static constexpr int kReservedPoints = 1024;

  engine::Handle<engine::GameObject> LinesRoot;
  float _GalleryLineWidthModifier = 0.4f;
  bool IsInsideDrawingCanvas = false;

  void Update() override;

  void LineStart(engine::Vector2 at);
  void LineDraw(engine::Vector2 at);
  void LineEnd();
  // Destroys every stroke / the last one (when there is one).
  void Clear();
  void ClearLast();
  // The strokes under the root, oldest first (those not marked for destruction).
  int LineCount() const;

  static void SetLineColor(engine::LineRenderer& line, engine::Color colour, PaintingLineType tool);
  // Makes one stroke from a record under `root`, its width scaled by lineScale.
  void DrawSavedLine(const PaintingGameSavedLineData& savedLine, PaintingGameColorHandler* colorHandler,
                     engine::GameObject& root, float lineScale);

  bool drawing() const { return mDrawing; }

 private:
  engine::GameObject* MakeStroke(engine::GameObject& root);
  bool mDrawing = false;
  engine::Handle<engine::GameObject> mCurrentLine;
  engine::Handle<engine::LineRenderer> mCurrentRenderer;
};

// Builds a stroke: a line renderer of one point in world space (screen pixels).
void BuildPaintingLineTemplate(engine::GameObject& root);

// Lays the strokes under `root` out for a view of the picture at `scale` (its zoom) placed at
// `at`: with f = scale / the zoom a stroke was drawn at (a damaged zoom counting as 1), its
// width is the drawn width x f and each point (drawn point - centre when drawn) x f + at, flat.
// The canvas's zoom and the gallery's thumbnails both show strokes this way.
void FitStrokeWidths(engine::GameObject& root, float scale);
void FitStrokePoints(engine::GameObject& root, float scale, engine::Vector3 at);

}  // namespace OmrikVault
