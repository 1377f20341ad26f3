#pragma once
// A pointer area of the book: a press starts dragging its page's corner, the release (wherever
// the finger is then) lets the page go.
#include "engine/ui/EventInterfaces.h"
#include "storybook/book/Quiremo.h"

namespace OmrikVault {

class StoryBookHotSpot : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
 public:
  Quiremo* _Book = nullptr;
  bool _IsRightPage = true;

  void OnPointerDown(engine::PointerEventData&) override {
    if (!_Book) return;
    if (_IsRightPage) _Book->OnMouseDragRightPage();
    else _Book->OnMouseDragLeftPage();
  }
  void OnPointerUp(engine::PointerEventData&) override {
    if (_Book) _Book->OnMouseRelease();
  }
};

}  // namespace OmrikVault
