#pragma once
// Base of the components that draw something in the world: a shared material, sorting, and
// the copy-on-first-use material that per-object effects change.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace engine {

class Renderer : public Component {
 public:
  // Slot 0: the material the mesh is drawn with.
  const MaterialPtr& sharedMaterial() const { return sharedMaterial_; }
  void SetSharedMaterial(MaterialPtr m) {
    sharedMaterial_ = std::move(m);
    ownsMaterial_ = false;
  }

  // Every material slot, slot 0 first (one per part of a mesh made of several). Setting the list
  // sets slot 0 as SetSharedMaterial does; an empty list leaves one empty slot.
  std::vector<MaterialPtr> sharedMaterials() const {
    std::vector<MaterialPtr> all{sharedMaterial_};
    all.insert(all.end(), extraMaterials_.begin(), extraMaterials_.end());
    return all;
  }
  void SetSharedMaterials(std::vector<MaterialPtr> materials) {
    SetSharedMaterial(materials.empty() ? nullptr : materials.front());
    extraMaterials_.assign(materials.size() > 1 ? materials.begin() + 1 : materials.end(), materials.end());
  }
  int materialSlotCount() const { return 1 + static_cast<int>(extraMaterials_.size()); }
  // The material of one slot; null for a slot outside the list.
  MaterialPtr sharedMaterialAt(int slot) const {
    if (slot == 0) return sharedMaterial_;
    if (slot < 0 || slot >= materialSlotCount()) return nullptr;
    return extraMaterials_[static_cast<std::size_t>(slot - 1)];
  }
  // This renderer's own material: the shared one is copied on first use (a fresh material when
  // there is none), and later calls return the same copy.
  Material& material() {
    if (!ownsMaterial_) {
      sharedMaterial_ = sharedMaterial_ ? std::make_shared<Material>(*sharedMaterial_) : std::make_shared<Material>("Default-Material");
      if (sharedMaterial_->name().find(" (Instance)") == std::string::npos)
        sharedMaterial_->SetName(sharedMaterial_->name() + " (Instance)");
      ownsMaterial_ = true;
    }
    return *sharedMaterial_;
  }

  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  // Whether it casts the directional light's shadows (it receives them either way): off for
  // what nothing lies below, such as the ground, it spares the shadow map's pass its pixels.
  bool castShadows = true;
  // Whether an enabled camera sees it now: its box (the mesh's, for a mesh renderer; its object's
  // position otherwise) lies at least in part within a camera's view, between its near and far
  // planes. Worked out when asked, so it holds in headless runs that draw nothing.
  bool isVisible() const;

  const std::string& sortingLayerName() const { return sortingLayerName_; }
  void SetSortingLayerName(std::string_view name) { sortingLayerName_ = name; }

 private:
  MaterialPtr sharedMaterial_;
  std::vector<MaterialPtr> extraMaterials_;  // slots 1 and on
  bool ownsMaterial_ = false;
  int sortingOrder_ = 0;
  std::string sortingLayerName_ = "Default";
};

}  // namespace engine
