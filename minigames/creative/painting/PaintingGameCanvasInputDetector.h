/*
 * Each pointer event overwrites one flag on the line handler, so the flag reflects whichever of
 * enter and exit came last; if the handle does not resolve, the event is just logged.
 */
#pragma once
// On the drawing area: tells the line handler whether the pointer is over it.
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/ui/EventInterfaces.h"
#include "minigames/creative/painting/PaintingGameLineHandler.h"

namespace OmrikVault {

class PaintingGameCanvasInputDetector : public engine::Component,
                                        public engine::IPointerEnterHandler,
                                        public engine::IPointerExitHandler {
 public:
  // Has to be assigned from outside, since nothing in this class looks the handler up.
  engine::Handle<PaintingGameLineHandler> LineHandler;

  void OnPointerEnter(engine::PointerEventData&) override {
    engine::Log::Info("Mouse Enter");
    if (auto* h = LineHandler.Get()) h->IsInsideDrawingCanvas = true;
  }
  void OnPointerExit(engine::PointerEventData&) override {
    engine::Log::Info("Mouse Exit");
    if (auto* h = LineHandler.Get()) h->IsInsideDrawingCanvas = false;
  }
};

}  // namespace OmrikVault
