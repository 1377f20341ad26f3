#pragma once
// The global pool of scene objects: one pool per object template, so that objects that come and
// go often (effects, projectiles) are reused instead of built and destroyed each time. Spawning
// places and activates a pooled instance; releasing deactivates it and returns it to its pool.
// Pooled instances are never destroyed by the pool; one that a scene unload frees is rebuilt
// when its slot comes round again.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "base/OmrikSingleton.h"
#include "frame/pool/ObjectPool.h"

namespace OmrikVault::Patterns {

class OmrikPoolManager : public OmrikSingleton<OmrikPoolManager> {
 public:
  // Print the status of every pool in the frame after a change.
  bool LogStatus = false;

  void Awake() override;
  void Update() override;

  // Parent of every pooled instance made from now on (world placement kept); null keeps them
  // at the top of the active scene.
  void SetRoot(engine::Transform* root);
  engine::Transform* root() const;

  // Builds the pool of a template with `size` instances at once. Throws std::runtime_error when
  // the template already has a pool; an unknown template is logged and gets no pool.
  void WarmPool(std::string_view templatePath, int size);
  engine::GameObject* SpawnObject(std::string_view templatePath);
  // A pooled instance of the template (a pool of one is made on first use) at that world
  // placement, active. Null, with an error logged, for a template the catalog does not know.
  engine::GameObject* SpawnObject(std::string_view templatePath, const engine::Vector3& position,
                                  const engine::Quaternion& rotation);
  // Deactivates the object and returns it to its pool; an object no pool handed out is only
  // deactivated, with a warning.
  void ReleaseObject(engine::GameObject* clone);
  // One log line per pool: its template, the instances in use and the total.
  void PrintStatus() const;

 private:
  using Pool = ObjectPool<engine::Handle<engine::GameObject>>;
  struct TemplatePool {
    std::string templatePath;
    std::unique_ptr<Pool> pool;
  };
  static std::uint64_t Key(engine::ObjectId id) {
    return (static_cast<std::uint64_t>(id.index) << 32) | id.generation;
  }
  static std::string_view TemplateName(std::string_view templatePath);
  Pool* FindPool(std::string_view templatePath);

  engine::Handle<engine::GameObject> mRoot;
  std::vector<TemplatePool> prefabLookup;                  // in order of creation
  std::unordered_map<std::uint64_t, Pool*> instanceLookup;  // spawned, not yet released
  bool dirty = false;
};

}  // namespace OmrikVault::Patterns
