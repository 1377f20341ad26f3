/*
 * Turns control points into a drawn curve. A point keeps itself inside its parent's rectangle
 * while it is dragged and reports clicks through a static callback shared by the class. The
 * renderer collects the points below it, passes their world positions to BrevikGameLineSmoother
 * and writes the result into the LineRenderer on its own object. SetPointsToLine works from the
 * positions GetPoints stored, so a moved point shows in the line after both have run again, in
 * that order.
 */
#include "minigames/action/brevik/BrevikGameCurvedLine.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransformUtility.h"
#include "minigames/action/brevik/BrevikGameLineSmoother.h"

namespace OmrikVault {

void BrevikGameCurvedLinePoint::Awake() {
  if (engine::Transform* parent = transform().parent())
    if (auto* rect = parent->gameObject().GetComponent<engine::RectTransform>()) {
      // The limits are read once, as half the parent's size: a parent of 640 by 260 gives 320 and
      // 130. Without a RectTransform on the parent they stay at 0.
      maxDistanceX = rect->rect().width * 0.5f;
      maxDistanceY = rect->rect().height * 0.5f;
    }
  image = GetComponent<engine::Image>();
}

void BrevikGameCurvedLinePoint::SetColor(engine::Color c) {
  if (engine::Image* i = image.Get()) i->SetColor(c);
}

void BrevikGameCurvedLinePoint::OnDrag(engine::PointerEventData& eventData) {
  engine::Transform* parent = transform().parent();
  auto* rect = parent ? parent->gameObject().GetComponent<engine::RectTransform>() : nullptr;
  engine::Vector2 local;
  if (!rect || !engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, eventData.position,
                                                                                eventData.pressEventCamera(), local))
    return;
  transform().SetLocalPosition(engine::Vector3(std::clamp(local.x, -maxDistanceX, maxDistanceX),
                                               std::clamp(local.y, -maxDistanceY, maxDistanceY), 0));
}

void BrevikGameCurvedLinePoint::OnPointerClick(engine::PointerEventData&) {
  if (OnSelected) OnSelected(*this);
}

void BrevikGameCurvedLineRenderer::Update() {
  // With the flag set the curve is rebuilt each frame, so it follows points while they are
  // dragged.
  if (DebugDrawLine) Initialise();
}

void BrevikGameCurvedLineRenderer::GetPoints() {
  std::vector<BrevikGameCurvedLinePoint*> found;
  gameObject().GetComponentsInChildren(found, false);
  linePoints.assign(found.begin(), found.end());
  linePositions.clear();
  for (BrevikGameCurvedLinePoint* p : found) linePositions.push_back(p->transform().position());
}

void BrevikGameCurvedLineRenderer::SetPointsToLine() {
  engine::LineRenderer* line = GetComponent<engine::LineRenderer>();
  if (!line) return;
  if (linePositions.empty()) {
    // The early exit also wipes a curve drawn before, which would otherwise stay visible after its
    // points are gone.
    line->SetPositionCount(0);
    return;
  }
  const std::vector<engine::Vector3> smoothed = BrevikGameLineSmoother::SmoothLine(linePositions, lineSegmentSize);
  line->SetPositions(smoothed);
  line->SetStartWidth(lineWidth);
  line->SetEndWidth(lineWidth);
}

}  // namespace OmrikVault
