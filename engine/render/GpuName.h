#pragma once
// One GL object name owned by a CPU-side asset (a texture's copy on the card, a mesh's buffers,
// a render target's framebuffer). Copying the asset does not copy the name: the copy uploads its
// own. The name is freed with its owner, through the device, so that an asset dropped while no
// context is current, or after its context is gone, is handled.
#include <cstdint>

#include "engine/render/GraphicsDevice.h"

namespace engine {

class GpuName {
 public:
  explicit GpuName(GraphicsDevice::Kind kind) : kind_(kind) {}
  GpuName(const GpuName& other) : kind_(other.kind_) {}
  GpuName& operator=(const GpuName&) { return *this; }
  ~GpuName() { Reset(); }

  // The name when it belongs to the current context, else 0 (and then forgotten).
  std::uint32_t get() const {
    if (name_ != 0 && generation_ != GraphicsDevice::generation()) {
      name_ = 0;
      version_ = ~0ull;
    }
    return name_;
  }
  void Set(std::uint32_t name) const {
    Reset();
    name_ = name;
    generation_ = GraphicsDevice::generation();
  }
  void Reset() const {
    if (name_ != 0) GraphicsDevice::Delete(kind_, name_, generation_);
    name_ = 0;
    version_ = ~0ull;
  }
  // The owner's content version the GL copy was made from.
  std::uint64_t version() const { return version_; }
  void SetVersion(std::uint64_t v) const { version_ = v; }

 private:
  GraphicsDevice::Kind kind_;
  mutable std::uint32_t name_ = 0;
  mutable std::uint32_t generation_ = 0;
  mutable std::uint64_t version_ = ~0ull;
};

}  // namespace engine
