#pragma once
// Navigation meshes: baked from walkable triangles (Recast), searched and walked (Detour).
//
// Agent types are the navigation build settings, reached by index or by id: each has its radius,
// height, step height and steepest walkable slope; type 0 is "Humanoid". Areas are 32 slots with
// a name and a cost: 0 "Walkable", 1 "Not Walkable" (never part of a mesh), 2 "Jump" (the area of
// off-mesh links by default). Area masks are bit masks of areas; AllAreas is every area.
//
// Baked meshes are added to the navigation world while their owner lives (a scene's surface
// component) and removed with it; queries go over every mesh added, of the agent type asked for
// (or of any type).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtCrowd;

namespace engine {

struct NavMeshBuildSettings {
  int agentTypeID = 0;
  float agentRadius = 0.5f;
  float agentHeight = 2.0f;
  float agentClimb = 0.4f;  // the step height
  float agentSlope = 45.0f;  // degrees
  // Voxel size of the bake: smaller is finer and slower. 0 picks a third of the radius.
  float voxelSize = 0;
  float minRegionArea = 2.0f;  // square world units; smaller islands are dropped
};

struct NavMeshHit {
  Vector3 position;
  Vector3 normal{0, 1, 0};
  float distance = 0;
  int mask = 0;  // the area mask of the polygon found (one bit)
  bool hit = false;
};

// Triangles of walkable or blocking geometry in world space, all of one area. A source of an
// area other than "Walkable" also claims the space it stands in: ground within a step of its
// volume takes its area (a water basin lying on the ground leaves that ground out of the mesh).
// Areas 16 to 31 cannot be baked (polygons carry 16 area flags): such a source is refused with an
// error and blocks as "Not Walkable".
struct NavMeshBuildSource {
  std::vector<Vector3> vertices;
  std::vector<std::uint32_t> triangles;
  int area = 0;
  // A closed solid wound counter-clockwise seen from outside (the boxes of colliders): its
  // undersides are left out of the bake, as the top of the solid bounds the space below it.
  bool solid = false;
};

// A link between two points the mesh does not join (a jump, a ladder).
struct NavMeshLinkSource {
  Vector3 start;
  Vector3 end;
  bool bidirectional = true;
  int area = 2;
  int userId = 0;  // reported while an agent crosses it
};

// One baked mesh with its search query and the crowd of agents that walk on it.
class NavMeshData {
 public:
  NavMeshData();
  ~NavMeshData();
  NavMeshData(const NavMeshData&) = delete;
  NavMeshData& operator=(const NavMeshData&) = delete;

  const NavMeshBuildSettings& settings() const { return settings_; }
  const Bounds& sourceBounds() const { return bounds_; }
  // Polygons that agents can reach (islands no path reaches from the bake's start points are
  // dropped and not counted).
  int polygonCount() const { return polygons_; }
  // The centre of every polygon counted above (for tools and tests).
  std::vector<Vector3> PolygonCentres() const;
  int linkCount() const { return links_; }

  dtNavMesh* mesh() const { return mesh_; }
  dtNavMeshQuery* query() const { return query_; }
  dtCrowd* crowd() const { return crowd_; }

 private:
  friend class NavMeshBuilder;
  NavMeshBuildSettings settings_;
  Bounds bounds_;
  int polygons_ = 0;
  int links_ = 0;
  dtNavMesh* mesh_ = nullptr;
  dtNavMeshQuery* query_ = nullptr;
  dtCrowd* crowd_ = nullptr;
};
using NavMeshDataPtr = std::shared_ptr<NavMeshData>;

class NavMeshBuilder {
 public:
  // Bakes the sources; null (and an error line naming the step) when nothing walkable remains or
  // Recast or Detour refuses the input. With start points, only the polygons a path reaches from
  // one of them (over links too) are kept; a start point off the mesh is ignored.
  static NavMeshDataPtr Build(const NavMeshBuildSettings& settings, const std::vector<NavMeshBuildSource>& sources,
                              const std::vector<NavMeshLinkSource>& links = {},
                              const std::vector<Vector3>& startPoints = {});
};

class NavMesh {
 public:
  static constexpr int AllAreas = -1;
  static constexpr int kWalkable = 0;
  static constexpr int kNotWalkable = 1;
  static constexpr int kJump = 2;

  // --- the meshes in use ---
  static void AddNavMeshData(const NavMeshDataPtr& data);
  static void RemoveNavMeshData(const NavMeshDataPtr& data);
  static const std::vector<NavMeshDataPtr>& all();
  // The mesh of that agent type nearest to the point (within maxDistance), or null.
  static NavMeshData* FindDataNear(const Vector3& point, float maxDistance, int agentTypeID = -1);

  // The nearest point of a mesh within maxDistance of sourcePosition on the areas of the mask.
  static bool SamplePosition(const Vector3& sourcePosition, NavMeshHit& hit, float maxDistance, int areaMask,
                             int agentTypeID = -1);

  // --- areas ---
  static int GetAreaFromName(std::string_view name);  // -1 when unknown
  static void SetAreaName(int area, std::string_view name);
  static float GetAreaCost(int area);
  static void SetAreaCost(int area, float cost);

  // --- agent types ---
  static int GetSettingsCount();
  static NavMeshBuildSettings GetSettingsByIndex(int index);
  static NavMeshBuildSettings GetSettingsByID(int agentTypeID);
  static std::string GetSettingsNameFromID(int agentTypeID);
  // Adds (or replaces, by name) an agent type; returns its id.
  static int AddAgentType(std::string_view name, NavMeshBuildSettings settings);

  // Meshes, areas and agent types back to the built-in state (tests).
  static void ResetToDefaults();
};

}  // namespace engine
