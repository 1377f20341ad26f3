#pragma once
// A scroll view that can sit inside another: a drag along an axis this view does not scroll
// belongs to the enclosing views, so a horizontal list inside a vertical page passes a mostly
// vertical drag to the page and keeps a mostly horizontal one.
#include "engine/core/GameObject.h"
#include "engine/ui/ScrollRect.h"

namespace OmrikVault {

class ScrollRectExtension : public engine::ScrollRect {
 public:
  // The current drag belongs to the enclosing views.
  bool routeToParent = false;

  void OnInitializePotentialDrag(engine::PointerEventData& eventData) override;
  void OnBeginDrag(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnEndDrag(engine::PointerEventData& eventData) override;

  // Runs the action on every component that is a T of every ancestor, from the parent up to the
  // root, components in their order on each object.
  template <class T, class F>
  void DoForParents(F&& action) {
    for (engine::Transform* t = transform().parent(); t; t = t->parent()) {
      const auto& list = t->gameObject().components();
      for (std::size_t i = 0; i < list.size(); ++i)
        if (auto* c = dynamic_cast<T*>(list[i].get())) action(*c);
    }
  }
};

}  // namespace OmrikVault
