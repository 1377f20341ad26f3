/*
 * Turns pointer input into painted strokes, redraws strokes from saved records and fits existing
 * ones to another zoom. On the canvas, Update takes a press through LineStart, LineDraw and
 * LineEnd, with mDrawing carrying the state between frames; points gather in the line renderer and
 * reach the PaintingGameSavedLine when the stroke ends, just before the save. The gallery calls
 * DrawSavedLine instead, which fills both at once. FitStrokeWidths and FitStrokePoints change the
 * renderer alone and start from the saved values, so repeated fits do not add up.
 */
#include "minigames/creative/painting/PaintingGameLineHandler.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/math/Color32.h"
#include "minigames/creative/painting/PaintingGameColorHandler.h"
#include "minigames/creative/painting/PaintingGameManager.h"
#include "minigames/creative/painting/PaintingGameSizeHandler.h"
#include "minigames/creative/painting/PaintingGameZoomHandler.h"

namespace OmrikVault {

namespace {

enum class Press { None, Began, Held, Ended };

// The first touch when there is one, otherwise the primary mouse button.
Press ReadPointer(engine::Vector2& at) {
  if (engine::Input::touchCount() > 0) {
    const engine::Touch& t = engine::Input::GetTouch(0);
    at = t.position;
    switch (t.phase) {
      case engine::TouchPhase::Began: return Press::Began;
      case engine::TouchPhase::Moved:
      case engine::TouchPhase::Stationary: return Press::Held;
      case engine::TouchPhase::Ended:
      // A cancelled touch ends the stroke just as a lifted finger does, so what was drawn is kept
      // and saved.
      case engine::TouchPhase::Canceled: return Press::Ended;
    }
    return Press::None;
  }
  const engine::Vector3 m = engine::Input::mousePosition();
  at = engine::Vector2(m.x, m.y);
  // Down is tested before held, so a frame for which both are true starts a stroke.
  if (engine::Input::GetMouseButtonDown(0)) return Press::Began;
  if (engine::Input::GetMouseButton(0)) return Press::Held;
  if (engine::Input::GetMouseButtonUp(0)) return Press::Ended;
  return Press::None;
}

}  // namespace

void PaintingGameLineHandler::Update() {
  PaintingGameManager* manager = PaintingGameManager::Get();
  // The gallery's builder adds this component for DrawSavedLine, without a canvas manager beside
  // it; the pointer is then not read at all.
  if (!manager) return;
  // While the picture moves the pointer is not read, so that gesture adds no points, and mDrawing
  // stays as it was.
  if (PaintingGameZoomHandler* zoom = manager->ZoomHandler.Get(); zoom && zoom->IsImageMoving()) return;
  // Leaving the area ends the stroke. Coming back with the pointer still down does not begin
  // another, since a held pointer counts only while mDrawing is set.
  if (!IsInsideDrawingCanvas) {
    if (mDrawing) {
      mDrawing = false;
      LineEnd();
    }
    return;
  }
  engine::Vector2 at;
  switch (ReadPointer(at)) {
    case Press::Began:
      LineStart(at);
      // Set even if LineStart made no stroke; LineDraw and LineEnd check their handles and then do
      // nothing.
      mDrawing = true;
      break;
    case Press::Held:
      if (mDrawing) LineDraw(at);
      break;
    case Press::Ended:
      // The release position is not added, so a press let go before any held frame leaves a single
      // point.
      if (mDrawing) {
        mDrawing = false;
        LineEnd();
      }
      break;
    case Press::None: break;
  }
}

engine::GameObject* PaintingGameLineHandler::MakeStroke(engine::GameObject& root) {
  engine::GameObject* stroke = engine::GameObject::Create("Line", &root.transform());
  BuildPaintingLineTemplate(*stroke);
  return stroke;
}

// Creates the stroke at once with one point and notes its colour, width, tool, zoom and picture
// centre; the last two are what later fits measure from. Missing handlers give a black pencil 10
// wide, zoom 1 and a centre of zero.
void PaintingGameLineHandler::LineStart(engine::Vector2 at) {
  engine::GameObject* root = LinesRoot.Get();
  PaintingGameManager* manager = PaintingGameManager::Get();
  if (!root || !manager) return;
  engine::GameObject* stroke = MakeStroke(*root);
  auto* line = stroke->GetComponent<engine::LineRenderer>();
  auto* saved = stroke->GetComponent<PaintingGameSavedLine>();
  line->Reserve(kReservedPoints);
  line->SetPositionCount(1);
  line->SetPosition(0, engine::Vector3(at.x, at.y, 0));
  PaintingGameColorHandler* colours = manager->ColorHandler.Get();
  PaintingGameSizeHandler* sizes = manager->SizeHandler.Get();
  const engine::Color colour = colours ? colours->ActiveColor() : engine::Color::black;
  const PaintingLineType tool = sizes ? sizes->ActiveLineType() : PaintingLineType::Pencil;
  const float width = sizes ? sizes->GetLineWidth() : 10.0f;
  SetLineColor(*line, colour, tool);
  line->SetWidthMultiplier(width);
  // The new stroke is already a child here, so the first gets 1 and the second 2, and later
  // strokes lie over earlier ones.
  line->SetSortingOrder(static_cast<int>(root->transform().children().size()));
  // The colour is kept as picked, without the alpha SetLineColor puts on the material; a redraw
  // derives that again from the tool.
  saved->Color = colour;
  saved->LineWidth = width;
  saved->LineType = tool;
  PaintingGameZoomHandler* zoom = manager->ZoomHandler.Get();
  saved->ZoomWhenDrawn = zoom ? zoom->ZoomSliderValue() : 1.0f;
  saved->CenterWhenDrawn = zoom ? zoom->CenterPosition() : engine::Vector3::zero;
  mCurrentLine = stroke;
  mCurrentRenderer = line;
}

// Runs on each held frame whether or not the pointer moved, so the stroke grows with time and not
// with distance.
void PaintingGameLineHandler::LineDraw(engine::Vector2 at) {
  if (engine::LineRenderer* line = mCurrentRenderer.Get()) line->AddPosition(engine::Vector3(at.x, at.y, 0));
}

void PaintingGameLineHandler::LineEnd() {
  engine::LineRenderer* line = mCurrentRenderer.Get();
  engine::GameObject* stroke = mCurrentLine.Get();
  if (!line || !stroke) return;
  // Must come before Save: ToData reads Positions, which stay empty until this copy.
  if (auto* saved = stroke->GetComponent<PaintingGameSavedLine>()) saved->Positions = line->positions();
  mCurrentLine = nullptr;
  mCurrentRenderer = nullptr;
  if (PaintingGameManager* manager = PaintingGameManager::Get()) manager->Save();
}

void PaintingGameLineHandler::Clear() {
  if (engine::GameObject* root = LinesRoot.Get())
    for (engine::Transform* child : root->transform().children()) engine::GameObject::Destroy(&child->gameObject());
  // Makes Update ignore the rest of a press that is still held, so its release does not end and
  // save a stroke that was just destroyed.
  mDrawing = false;
}

void PaintingGameLineHandler::ClearLast() {
  engine::GameObject* root = LinesRoot.Get();
  if (!root) return;
  const auto& kids = root->transform().children();
  // The last one still standing: an undo earlier in the frame has only marked its stroke.
  for (auto it = kids.rbegin(); it != kids.rend(); ++it)
    if (!(*it)->gameObject().IsDestroyed()) {
      engine::GameObject::Destroy(&(*it)->gameObject());
      return;
    }
}

int PaintingGameLineHandler::LineCount() const {
  engine::GameObject* root = LinesRoot.Get();
  if (!root) return 0;
  int n = 0;
  for (engine::Transform* child : root->transform().children()) n += child->gameObject().IsDestroyed() ? 0 : 1;
  return n;
}

void PaintingGameLineHandler::SetLineColor(engine::LineRenderer& line, engine::Color colour, PaintingLineType tool) {
  constexpr std::uint8_t kPencilAlpha = 255, kBrushAlpha = 100;
  engine::Color32 c(colour);
  // The tool alone decides the alpha, whatever the colour came with: a brush gets 100 of 255,
  // about 0.39, so what lies beneath shows through.
  c.a = tool == PaintingLineType::Brush ? kBrushAlpha : kPencilAlpha;
  line.material().SetColor(engine::Color(c));
}

void PaintingGameLineHandler::DrawSavedLine(const PaintingGameSavedLineData& savedLine, PaintingGameColorHandler*,
                                            engine::GameObject& root, float lineScale) {
  engine::GameObject* stroke = MakeStroke(root);
  auto* line = stroke->GetComponent<engine::LineRenderer>();
  // A first width until the stroke is fitted: with the default modifier, a stroke 10 wide at the
  // gallery's scale of 0.5 gets 0.4 x 10 x 0.5 = 2. The saved line still receives the 10, which
  // FitStrokeWidths starts from.
  line->SetWidthMultiplier(_GalleryLineWidthModifier * savedLine.LineWidth * lineScale);
  // Replaces the template's single point, so a record without points draws nothing. The points go
  // in where they were drawn and reach the thumbnail only through FitStrokePoints.
  line->SetPositionCount(static_cast<int>(savedLine.Positions.size()));
  for (std::size_t i = 0; i < savedLine.Positions.size(); ++i)
    line->SetPosition(static_cast<int>(i), savedLine.Positions[i].ToVector3());
  line->SetSortingOrder(static_cast<int>(root.transform().children().size()));
  SetLineColor(*line, savedLine.Color.ToColor(), savedLine.LineType);
  stroke->GetComponent<PaintingGameSavedLine>()->FromData(savedLine);
}

void BuildPaintingLineTemplate(engine::GameObject& root) {
  root.SetName("Line");
  auto* line = root.AddComponent<engine::LineRenderer>();
  line->SetPositionCount(1);
  line->SetUseWorldSpace(true);
  // LineStart and DrawSavedLine use both components without checking, so each stroke has to be
  // built with the two of them.
  root.AddComponent<PaintingGameSavedLine>();
}

// A stroke 10 wide drawn at zoom 2 becomes 5 wide at scale 1 and 20 wide at scale 4. Children
// lacking either component are passed over.
void FitStrokeWidths(engine::GameObject& root, float scale) {
  for (engine::Transform* child : root.transform().children()) {
    auto* line = child->gameObject().GetComponent<engine::LineRenderer>();
    auto* saved = child->gameObject().GetComponent<PaintingGameSavedLine>();
    if (line && saved) line->SetWidthMultiplier(saved->LineWidth * (scale / UsableZoomWhenDrawn(saved->ZoomWhenDrawn)));
  }
}

void FitStrokePoints(engine::GameObject& root, float scale, engine::Vector3 at) {
  for (engine::Transform* child : root.transform().children()) {
    auto* line = child->gameObject().GetComponent<engine::LineRenderer>();
    auto* saved = child->gameObject().GetComponent<PaintingGameSavedLine>();
    if (!line || !saved) continue;
    const float f = scale / UsableZoomWhenDrawn(saved->ZoomWhenDrawn);
    // The stroke being drawn has its points in the renderer only until it ends.
    const int n = std::min(line->positionCount(), static_cast<int>(saved->Positions.size()));
    for (int i = 0; i < n; ++i) {
      // For example, a point (140, 70) drawn at zoom 2 around the centre (100, 50), shown at scale
      // 1 at (300, 200): f is 0.5, the offset (40, 20) shrinks to (20, 10) and the point lands at
      // (320, 210).
      engine::Vector3 p = (saved->Positions[static_cast<std::size_t>(i)] - saved->CenterWhenDrawn) * f + at;
      // The saved points, the centre and `at` may carry a depth; the strokes are kept flat at 0.
      p.z = 0;
      line->SetPosition(i, p);
    }
  }
}

// Writes points, zoom and centre as they were when drawn, untouched by any fit, so the record can
// be laid out for any view.
PaintingGameSavedLineData PaintingGameSavedLine::ToData() const {
  PaintingGameSavedLineData d;
  d.Positions.reserve(Positions.size());
  for (const engine::Vector3& p : Positions) d.Positions.emplace_back(p);
  d.Color = PaintingColor(Color);
  d.LineWidth = LineWidth;
  d.LineType = LineType;
  d.ZoomWhenDrawn = ZoomWhenDrawn;
  d.CenterWhenDrawn = PaintingVector3(CenterWhenDrawn);
  return d;
}

// Replaces whatever the line held. Points, zoom and centre belong together: FitStrokePoints would
// misplace the stroke if one of them came from elsewhere.
void PaintingGameSavedLine::FromData(const PaintingGameSavedLineData& d) {
  Positions.clear();
  Positions.reserve(d.Positions.size());
  for (const PaintingVector3& p : d.Positions) Positions.push_back(p.ToVector3());
  Color = d.Color.ToColor();
  LineWidth = d.LineWidth;
  LineType = d.LineType;
  ZoomWhenDrawn = d.ZoomWhenDrawn;
  CenterWhenDrawn = d.CenterWhenDrawn.ToVector3();
}

}  // namespace OmrikVault
