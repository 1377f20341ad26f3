/*
 * Keeps a Bullet world in step with the engine's colliders, turns its contacts into trigger and
 * collision events, and answers ray, sweep and overlap queries. A step copies transforms into
 * Bullet, simulates or only detects, writes dynamic bodies back to their transforms, collects the
 * touching pairs, compares them with those of the step before and then calls the handlers. Queries
 * sync at most once a frame by themselves and share one filter for layers, triggers and destroyed
 * objects. The static Physics functions forward to the world registered for the current engine,
 * while the layer matrix, gravity and trigger rule are globals.
 */
#include "engine/physics/PhysicsWorld.h"

#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>
#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/OverlapPairs.h"
#include "engine/physics/Collider.h"

namespace engine {
namespace {

// Bullet wants finite rays; nothing in a scene is farther away than this.
constexpr float kMaxQueryDistance = 100000.0f;

btVector3 Bt(const Vector3& v) { return btVector3(v.x, v.y, v.z); }
Vector3 FromBt(const btVector3& v) { return Vector3(v.x(), v.y(), v.z()); }
btQuaternion Bt(const Quaternion& q) { return btQuaternion(q.x, q.y, q.z, q.w); }
Quaternion FromBt(const btQuaternion& q) { return Quaternion(q.x(), q.y(), q.z(), q.w()); }

Vector3 Abs(const Vector3& v) { return Vector3(std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)); }

// The layer collision matrix: bit b of gIgnore[a] set when layers a and b ignore each other.
std::uint32_t gIgnore[32] = {};
PhysicsWorld* gCurrentWorld = nullptr;

// A layer outside 0 to 31 has no bit in the matrix and collides with everything; the check also
// keeps the index and the shift in range. With layers 8 and 9 ignored, row 8 holds bit 9, so the
// pair (8, 9) gives false.
bool LayersCollide(int a, int b) {
  if (a < 0 || a > 31 || b < 0 || b > 31) return true;
  return (gIgnore[a] & (1u << b)) == 0;
}

bool SeesTriggers(QueryTriggerInteraction q) {
  return q == QueryTriggerInteraction::Collide || (q == QueryTriggerInteraction::UseGlobal && Physics::queriesHitTriggers);
}

}  // namespace

struct PhysicsWorld::Impl {
  // One collider's life in the world.
  struct Entry {
    Collider* collider = nullptr;
    // Pairs and events carry this id instead of a pointer, so they can be checked after the
    // collider is gone.
    ObjectId id;
    const Transform* transform = nullptr;
    bool trigger = false;
    bool hasBody = false;    // a rigid body on its object or a parent
    bool dynamic = false;    // driven by the simulation (its own object's non-kinematic body)
    ObjectId bodyId;         // that rigid body, kept from the build (a body's change rebuilds)
    std::uint64_t synced = 0;  // the transforms' change clock when it last followed them
    Vector3 scale{1, 1, 1};  // the scale the shape was built for
    // The collider's own center, unscaled. TransformOf turns it into the offset between the
    // object's origin and the Bullet shape's.
    Vector3 center{0, 0, 0};
    // Asks the next Sync for a rebuild; Build clears it.
    bool shapeDirty = true;
    // Order matters from here to object: members are destroyed from the last to the first, so the
    // collision object goes before its motion state and shape, and the mesh tree before the vertex
    // array it reads through a plain pointer.
    std::shared_ptr<btTriangleIndexVertexArray> meshArray;
    std::shared_ptr<btBvhTriangleMeshShape> meshShape;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btDefaultMotionState> motion;
    std::unique_ptr<btCollisionObject> object;  // a btRigidBody for bodies
    btTransform written;                        // the world transform written to its object last
    Vector3 stepVelocity{0, 0, 0};              // a dynamic body's velocity before the last step
    bool inWorld = false;
  };

  // Pairs of enabled colliders whose layers collide, with at least one side on a rigid body.
  struct Filter : btOverlapFilterCallback {
    // Bullet asks this when two boxes begin to overlap. A trigger without a body passes with a
    // solid collider on a kinematic body, while two solids on kinematic bodies do not, since
    // neither would be pushed. Pairs refused here get no manifold, so CollectPairs does not see
    // them.
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
      auto* a = static_cast<btCollisionObject*>(p0->m_clientObject);
      auto* b = static_cast<btCollisionObject*>(p1->m_clientObject);
      const Entry* ea = static_cast<const Entry*>(a->getUserPointer());
      const Entry* eb = static_cast<const Entry*>(b->getUserPointer());
      if (!ea || !eb) return false;
      if (!ea->hasBody && !eb->hasBody) return false;
      // Solid pairs matter only where the simulation pushes a body; the rest are trigger pairs.
      if (!ea->trigger && !eb->trigger && !ea->dynamic && !eb->dynamic) return false;
      if (ea->hasBody && eb->hasBody && ea->bodyId == eb->bodyId) return false;  // parts of one body
      return LayersCollide(LayerOf(*ea), LayerOf(*eb));
    }
  };

  using Pair = OverlapPair;
  using Kind = OverlapEvent::Kind;
  using TriggerEvent = OverlapEvent;

  // Declared in the order they depend on each other: the world is built last from the four before
  // it, and destroyed before them.
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
  Filter filter;

  std::vector<std::unique_ptr<Entry>> entries;
  std::vector<int> freeSlots;
  // Trigger pairs of the last step and of this one. CollectPairs searches previous by bisection,
  // so it has to stay sorted.
  std::vector<Pair> previous, current;
  std::vector<TriggerEvent> events;
  // Solid contacts, kept as the trigger pairs are, with each pair's relative velocity.
  struct Contact {
    Pair pair;
    Vector3 relative;  // b's velocity minus a's
    // Ordered by the pair alone, so that RelativeOf can look a pair up without knowing its
    // velocity.
    bool operator<(const Contact& o) const { return pair < o.pair; }
  };
  std::vector<Contact> contacts;
  std::vector<Pair> contactsPrevious, contactsCurrent;
  std::vector<TriggerEvent> contactEvents;
  std::vector<Handle<Component>> receivers;
  std::vector<ObjectId> departed;
  // The frame of the last sync made by a step or by a query; -1 stands for none yet.
  std::int64_t syncedFrame = -1;
  // Plain pointers into entries. Detach and Build set listsDirty, and SyncAll refills both lists
  // before it follows a pointer, so a removed entry is not reached through them.
  std::vector<Entry*> movers, statics;
  bool listsDirty = true;
  static int LayerOf(const Entry& e) { return e.collider->gameObject().layer(); }
  int dynamicBodies = 0;  // entries the simulation drives
  // True while handlers run. Send reuses one receivers list, so Step and Depart return at once
  // rather than start a second delivery inside the first.
  bool delivering = false;

  Impl() {
    world.getPairCache()->setOverlapFilterCallback(&filter);
    // Only objects that move have their boxes recomputed in a step; a static collider's box is
    // updated when its transform changes.
    world.setForceUpdateAllAabbs(false);
    world.setGravity(Bt(Physics::gravity));
  }

  // Bullet's world holds plain pointers to the collision objects, and entries is destroyed before
  // the world, so the objects are taken out first.
  ~Impl() {
    for (auto& e : entries)
      if (e) Detach(*e);
  }

  // The slot is only where to look. The entry must also name this very collider, so a slot of -1,
  // one past the end, or one that now belongs to another collider gives null.
  Entry* EntryOf(const Collider& c) const {
    const int slot = c.worldSlot();
    if (slot < 0 || static_cast<std::size_t>(slot) >= entries.size()) return nullptr;
    Entry* e = entries[static_cast<std::size_t>(slot)].get();
    return e && e->collider == &c ? e : nullptr;
  }

  // Harmless on an entry that is not in the world. The count relies on dynamic still having the
  // value it had when the object was added, which is why Build detaches before it works the flag
  // out again. The object is freed before the motion state it points to; the shape stays until
  // Build replaces it.
  void Detach(Entry& e) {
    listsDirty = true;
    if (e.inWorld && e.dynamic) --dynamicBodies;
    if (e.inWorld) {
      if (auto* body = btRigidBody::upcast(e.object.get()))
        world.removeRigidBody(body);
      else
        world.removeCollisionObject(e.object.get());
      e.inWorld = false;
    }
    e.object.reset();
    e.motion.reset();
  }

  static Vector3 CenterOf(const Collider& c) {
    if (auto* b = dynamic_cast<const BoxCollider*>(&c)) return b->center();
    if (auto* s = dynamic_cast<const SphereCollider*>(&c)) return s->center();
    if (auto* k = dynamic_cast<const CapsuleCollider*>(&c)) return k->center();
    // A mesh has no center of its own: its vertices already stand relative to the object.
    return Vector3(0, 0, 0);
  }

  // The shape at the object's scale; null for a mesh collider without a mesh.
  std::unique_ptr<btCollisionShape> MakeShape(Entry& e, const Vector3& scale) {
    const Collider& c = *e.collider;
    const Vector3 s = Abs(scale);
    if (auto* b = dynamic_cast<const BoxCollider*>(&c)) {
      // Bullet takes half extents. A size of (2, 1, 1) at scale (-1, 3, 1) gives (1, 1.5, 0.5).
      // The floor of 1e-4 keeps a flat box from having no thickness at all.
      Vector3 half = Vector3::Scale(Abs(b->size()), s) * 0.5f;
      auto box = std::make_unique<btBoxShape>(Bt(Vector3::Max(half, Vector3(1e-4f, 1e-4f, 1e-4f))));
      return box;
    }
    if (auto* sp = dynamic_cast<const SphereCollider*>(&c)) {
      // A sphere cannot be stretched, so the largest axis decides: radius 0.5 at scale (1, 2, 1)
      // becomes 1.
      float k = std::max(s.x, std::max(s.y, s.z));
      return std::make_unique<btSphereShape>(std::max(sp->radius() * k, 1e-4f));
    }
    if (auto* cap = dynamic_cast<const CapsuleCollider*>(&c)) {
      const int axis = cap->direction();
      // The scale along the capsule's axis stretches its height, and the larger of the other two
      // its radius.
      float along = axis == 0 ? s.x : axis == 1 ? s.y : s.z;
      float across = axis == 0 ? std::max(s.y, s.z) : axis == 1 ? std::max(s.x, s.z) : std::max(s.x, s.y);
      float r = std::max(cap->radius() * across, 1e-4f);
      // Bullet's height is the straight part between the two caps, so both radii come off. Along
      // y, height 2 and radius 0.5 at scale (1, 3, 1) give r = 0.5 and 6 - 1 = 5. A capsule
      // shorter than its two caps ends up with 0, which is a sphere.
      float cylinder = std::max(cap->height() * along - 2 * r, 0.0f);
      if (axis == 0) return std::make_unique<btCapsuleShapeX>(r, cylinder);
      if (axis == 2) return std::make_unique<btCapsuleShapeZ>(r, cylinder);
      return std::make_unique<btCapsuleShape>(r, cylinder);
    }
    if (auto* m = dynamic_cast<const MeshCollider*>(&c)) {
      const CollisionMeshPtr& mesh = m->sharedMesh();
      if (!mesh || mesh->triangles.empty()) return nullptr;
      // The triangle tree is built once, unscaled, and kept in the entry, so a change of scale
      // makes a new thin wrapper instead of a new tree.
      if (!e.meshShape) {
        auto array = std::make_shared<btTriangleIndexVertexArray>();
        btIndexedMesh part;
        part.m_numTriangles = static_cast<int>(mesh->triangles.size() / 3);
        // Bullet reads the indices and vertices in place, without a copy: three 32-bit indices to
        // a triangle, and three floats at the start of each Vector3. The mesh data must stay where
        // it is for as long as the shape is used.
        part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(mesh->triangles.data());
        part.m_triangleIndexStride = 3 * sizeof(std::uint32_t);
        part.m_numVertices = static_cast<int>(mesh->vertices.size());
        part.m_vertexBase = reinterpret_cast<const unsigned char*>(&mesh->vertices[0].x);
        part.m_vertexStride = sizeof(Vector3);
        part.m_indexType = PHY_INTEGER;
        part.m_vertexType = PHY_FLOAT;
        array->addIndexedMesh(part, PHY_INTEGER);
        e.meshArray = array;
        e.meshShape = std::make_shared<btBvhTriangleMeshShape>(array.get(), true);
      }
      // The signed scale, not the absolute one the other shapes use: a mesh need not be symmetric,
      // so a mirrored object needs its mirrored triangles.
      return std::make_unique<btScaledBvhTriangleMeshShape>(e.meshShape.get(), Bt(scale));
    }
    return nullptr;
  }

  // Where the shape's middle stands in the world. The center is scaled first and then rotated: an
  // unrotated object at (5, 0, 0) with scale 2 and center (0, 1, 0) gives (5, 2, 0). WriteBack
  // does the reverse.
  btTransform TransformOf(const Entry& e) const {
    const Transform& t = e.collider->transform();
    const Quaternion r = t.rotation();
    const Vector3 offset = r * Vector3::Scale(e.center, t.lossyScale());
    return btTransform(Bt(r), Bt(t.position() + offset));
  }

  // (Re)makes the collision object: at enable, and when the shape, scale or body changed.
  void Build(Entry& e) {
    Detach(e);
    e.shapeDirty = false;
    Collider& c = *e.collider;
    const Transform& t = c.transform();
    e.scale = t.lossyScale();
    e.center = CenterOf(c);
    e.transform = &c.transform();
    listsDirty = true;
    e.trigger = c.isTrigger();
    Rigidbody* body = c.attachedRigidbody();
    e.hasBody = body && body->isActiveAndEnabled();
    e.bodyId = e.hasBody ? body->Id() : ObjectId{};
    // Everything below is made from the transform as it is now, so changes up to this clock count
    // as followed.
    e.synced = Transform::changeClock();
    // One collider carries a body's motion: the one GetComponent finds on the body's own object.
    // Further colliders there or on children, and triggers, become kinematic and follow their
    // transforms. They share its bodyId, so the filter keeps them from colliding with it.
    e.dynamic = e.hasBody && &body->gameObject() == &c.gameObject() && !body->isKinematic() && !e.trigger &&
                body->GetComponent<Collider>() == &c;
    e.shape = MakeShape(e, e.scale);
    // The entry stays without an object and outside the world, so code that uses object has to
    // test it for null.
    if (!e.shape) return;
    const btTransform place = TransformOf(e);
    if (e.hasBody) {
      // Bullet takes a mass of 0 for a body that forces do not move. A dynamic one therefore gets
      // at least 1e-4, and the others exactly 0.
      btScalar mass = e.dynamic ? std::max(body->mass(), 1e-4f) : 0;
      btVector3 inertia(0, 0, 0);
      if (e.dynamic) e.shape->calculateLocalInertia(mass, inertia);
      e.motion = std::make_unique<btDefaultMotionState>(place);
      btRigidBody::btRigidBodyConstructionInfo info(mass, e.motion.get(), e.shape.get(), inertia);
      auto rb = std::make_unique<btRigidBody>(info);
      if (!e.dynamic) rb->setCollisionFlags(rb->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
      else if (!body->useGravity()) rb->setFlags(rb->getFlags() | BT_DISABLE_WORLD_GRAVITY);
      e.object = std::move(rb);
    } else {
      e.object = std::make_unique<btCollisionObject>();
      e.object->setCollisionShape(e.shape.get());
      e.object->setWorldTransform(place);
      e.object->setCollisionFlags(e.object->getCollisionFlags() | btCollisionObject::CF_STATIC_OBJECT);
    }
    if (e.trigger)
      e.object->setCollisionFlags(e.object->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    // Bodies stay awake; static colliders sleep, so that the step neither moves nor pairs them
    // among themselves.
    e.object->setActivationState(e.hasBody ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    // Must come before the object is added: adding it can run the pair filter at once, and that
    // refuses an object without an entry behind it.
    e.object->setUserPointer(&e);
    // The starting point for Sync's test of whether something else has moved the transform.
    e.written = place;
    // Every object gets the same group and mask, because layers are settled by Filter for pairs
    // and by Accepts for queries.
    const int group = btBroadphaseProxy::DefaultFilter;
    const int mask = btBroadphaseProxy::AllFilter;
    if (auto* rb = btRigidBody::upcast(e.object.get())) {
      world.addRigidBody(rb, group, mask);
      if (!e.dynamic) rb->setGravity(btVector3(0, 0, 0));
      if (e.dynamic) ++dynamicBodies;
    } else {
      world.addCollisionObject(e.object.get(), group, mask);
    }
    e.inWorld = true;
  }

  void Sync(Entry& e) {
    const Collider& c = *e.collider;
    // The trigger flag decides the collision flags and whether the body is dynamic, so a change of
    // it needs a new object, not just a new place.
    if (e.shapeDirty || e.trigger != c.isTrigger()) {
      Build(e);
      return;
    }
    // Nothing up its hierarchy changed since it last followed: it stands where it stood.
    if (c.transform().hierarchyChangeStamp() <= e.synced) return;
    e.synced = Transform::changeClock();
    const Vector3 scale = c.transform().lossyScale();
    // The scale is part of the shape, so a new one cannot be set on the existing object. Build
    // also records the new place, which leaves nothing more to do.
    if (!(scale == e.scale)) {
      Build(e);
      return;
    }
    if (!e.object) return;
    if (e.dynamic) {
      // A dynamic body leads; a transform set from outside since the last write teleports it.
      btTransform now = TransformOf(e);
      // Only a real difference counts as a teleport. Without this test a change elsewhere in the
      // hierarchy would put the body back for nothing.
      if (!(now.getOrigin() - e.written.getOrigin()).fuzzyZero() ||
          !(now.getRotation() == e.written.getRotation())) {
        auto* rb = btRigidBody::upcast(e.object.get());
        rb->setWorldTransform(now);
        // The motion state is moved along with the body, so the two agree about where it stands.
        if (e.motion) e.motion->setWorldTransform(now);
        e.written = now;
      }
      return;
    }
    btTransform place = TransformOf(e);
    e.object->setWorldTransform(place);
    // Both are needed: queries read the object's own transform, while a simulated step takes a
    // kinematic body's place from its motion state.
    if (e.motion) e.motion->setWorldTransform(place);
    // Static colliders get their box here. Those on bodies get it from SyncAll, after each Sync.
    if (!e.hasBody && e.inWorld) world.updateSingleAabb(e.object.get());
  }

  // Colliders on bodies follow their transforms every sync; static ones only when something up
  // their hierarchy changed (one look at the change stamps), and their boxes are updated then.
  void SyncAll() {
    if (listsDirty) {
      movers.clear();
      statics.clear();
      for (auto& e : entries)
        if (e && e->collider) (e->hasBody ? movers : statics).push_back(e.get());
      listsDirty = false;
    }
    for (std::size_t i = 0; i < movers.size(); ++i) {
      Entry& e = *movers[i];
      Sync(e);
      // Done for every mover, even one that stood still. The detection-only step and the queries
      // do not recompute boxes themselves and would work with old ones.
      if (e.object && e.inWorld) world.updateSingleAabb(e.object.get());
    }
    for (std::size_t i = 0; i < statics.size(); ++i) {
      Entry& e = *statics[i];
      // The cached transform pointer lets an unmoved static collider be passed over without a call
      // to Sync.
      if (e.shapeDirty || e.transform->hierarchyChangeStamp() > e.synced) Sync(e);
    }
    // A sync may have rebuilt an entry as a body (or back): the lists follow in the next one.
  }

  // Copies the simulated places back to the transforms. Only dynamic bodies lead their transforms;
  // the rest follow them and are skipped.
  void WriteBack() {
    for (auto& ep : entries) {
      Entry* e = ep.get();
      if (!e || !e->collider || !e->dynamic || !e->object) continue;
      btTransform place = e->object->getWorldTransform();
      Transform& t = e->collider->transform();
      const Quaternion r = FromBt(place.getRotation());
      t.SetRotation(r);
      // TransformOf in reverse: a body at (5, 2, 0) whose object has scale 2 and center (0, 1, 0)
      // puts the object at (5, 0, 0). The rotation is set first, as the offset turns with it.
      t.SetPosition(FromBt(place.getOrigin()) - r * Vector3::Scale(e->center, t.lossyScale()));
      // Computed again from the transform rather than taken from the body, so that rounding on the
      // way there and back does not look like a teleport in the next Sync.
      e->written = TransformOf(*e);
      // Taken after the writes above, so that they do not count as a change to follow.
      e->synced = Transform::changeClock();
    }
  }

  // Bullet also keeps contact points with a small gap between them, so a manifold alone does not
  // mean contact. A gap of 0.003 is no overlap for a trigger pair, though Touching still accepts
  // it for a solid one.
  static bool Overlapping(const btPersistentManifold& m) {
    for (int i = 0; i < m.getNumContacts(); ++i)
      if (m.getContactPoint(i).getDistance() <= 0) return true;
    return false;
  }

  // Resting contacts sit at about zero distance once the solver has pushed the bodies apart.
  static bool Touching(const btPersistentManifold& m) {
    for (int i = 0; i < m.getNumContacts(); ++i)
      if (m.getContactPoint(i).getDistance() <= 0.005f) return true;
    return false;
  }

  static bool Dying(const Entry& a, const Entry& b) {
    return a.collider->IsDestroyed() || a.collider->gameObject().IsDestroyed() || b.collider->IsDestroyed() ||
           b.collider->gameObject().IsDestroyed();
  }

  // Has to run right before the simulation, because the solver changes these velocities.
  // CollectPairs subtracts them to get how fast two sides met.
  void RecordStepVelocities() {
    for (auto& ep : entries) {
      Entry* e = ep.get();
      if (!e || !e->dynamic || !e->inWorld) continue;
      if (auto* rb = btRigidBody::upcast(e->object.get())) e->stepVelocity = FromBt(rb->getLinearVelocity());
    }
  }

  // Sorts this step's manifolds into trigger pairs (current) and solid contacts. Both lists end up
  // sorted and with one item to a pair, as the bisections and the comparison with the last step
  // need.
  void CollectPairs() {
    current.clear();
    contacts.clear();
    const int n = dispatcher.getNumManifolds();
    for (int i = 0; i < n; ++i) {
      const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
      const auto* ea = static_cast<const Entry*>(m->getBody0()->getUserPointer());
      const auto* eb = static_cast<const Entry*>(m->getBody1()->getUserPointer());
      if (!ea || !eb || !ea->collider || !eb->collider) continue;
      // The matrix may have changed since the broadphase paired them.
      if (!LayersCollide(LayerOf(*ea), LayerOf(*eb))) continue;
      if (!ea->trigger && !eb->trigger) {
        if (!Touching(*m)) continue;
        Contact c{{ea->id, eb->id}, eb->stepVelocity - ea->stepVelocity};
        // The lower index goes first, so a pair has the same key whichever way round Bullet
        // reports it. The velocity turns with it: with a moving at (2, 0, 0) and b at rest it is
        // (-2, 0, 0), and after the swap (2, 0, 0).
        if (c.pair.b.index < c.pair.a.index) {
          std::swap(c.pair.a, c.pair.b);
          c.relative = c.relative * -1.0f;
        }
        if (Dying(*ea, *eb) && !std::binary_search(contactsPrevious.begin(), contactsPrevious.end(), c.pair)) continue;
        contacts.push_back(c);
        continue;
      }
      if (!Overlapping(*m)) continue;
      Pair p{ea->id, eb->id};
      if (p.b.index < p.a.index) std::swap(p.a, p.b);
      // A side marked for destruction starts no pair; one it was in waits for its teardown's exit.
      const bool dying = ea->collider->IsDestroyed() || ea->collider->gameObject().IsDestroyed() ||
                         eb->collider->IsDestroyed() || eb->collider->gameObject().IsDestroyed();
      if (dying && !std::binary_search(previous.begin(), previous.end(), p)) continue;
      current.push_back(p);
    }
    std::sort(current.begin(), current.end());
    // Two colliders may share several manifolds, but their pair must appear once, or one overlap
    // would count as several.
    current.erase(std::unique(current.begin(), current.end()), current.end());
    // A compound pair can bring several manifolds: the first one speaks for the pair.
    std::stable_sort(contacts.begin(), contacts.end());
    contacts.erase(std::unique(contacts.begin(), contacts.end(),
                               [](const Contact& x, const Contact& y) { return x.pair == y.pair; }),
                   contacts.end());
    contactsCurrent.clear();
    for (const Contact& c : contacts) contactsCurrent.push_back(c.pair);
  }

  // Bisects contacts, so it is valid after CollectPairs has sorted them. A pair that is not there
  // has a velocity of zero.
  Vector3 RelativeOf(const Pair& p) const {
    auto it = std::lower_bound(contacts.begin(), contacts.end(), Contact{p, {}});
    return it != contacts.end() && it->pair == p ? it->relative : Vector3(0, 0, 0);
  }

  // Live means not freed, not marked for destruction, and its object not marked either.
  static Collider* Live(ObjectId id) {
    // The id was a collider's: while it resolves, it is that collider.
    auto* c = static_cast<Collider*>(Object::Resolve(id));
    if (!c || c->IsDestroyed() || c->gameObject().IsDestroyed()) return nullptr;
    return c;
  }

  // Both comparisons are made before the first handler runs, so Deliver walks finished lists even
  // when handlers move, disable or destroy colliders.
  void BufferEvents() {
    DiffOverlaps(previous, current, events);
    DiffOverlaps(contactsPrevious, contactsCurrent, contactEvents);
  }

  // A trigger event without `relative`, a collision event with it (the other side's velocity
  // relative to this side's).
  void Send(Kind kind, ObjectId self, ObjectId other, Collider* departing = nullptr,
            const Vector3* relative = nullptr) {
    Collider* me = Live(self);
    // A departing collider is already marked for destruction and Live would refuse it, so the
    // caller passes it in directly.
    Collider* them = departing ? departing : Live(other);
    if (!me || !them) return;
    // The collider's own object, and its body's object when that is another one.
    // Kept as handles in a list reused from step to step (delivery does not nest).
    receivers.clear();
    for (auto& comp : me->gameObject().components()) receivers.emplace_back(comp.get());
    const Entry* entry = EntryOf(*me);
    // Resolved from the id, so a body destroyed since the build gives null and only the collider's
    // own object is told.
    Object* bodyObject = entry && entry->hasBody ? Object::Resolve(entry->bodyId) : nullptr;
    if (auto* body = static_cast<Rigidbody*>(bodyObject); body && &body->gameObject() != &me->gameObject())
      for (auto& comp : body->gameObject().components()) receivers.emplace_back(comp.get());
    for (std::size_t i = 0; i < receivers.size(); ++i) {
      Component* c = receivers[i].Get();
      // Looked up again before every call: an earlier handler may have destroyed either side.
      me = Live(self);
      if (!departing) them = Live(other);
      if (!me || !them) return;
      // Disabled components are not filtered out here, unlike for presses; freed and destroyed
      // ones are.
      if (!c || c->IsDestroyed()) continue;
      try {
        if (relative) {
          const Collision collision{them, *relative};
          switch (kind) {
            case Kind::Enter: c->OnCollisionEnter(collision); break;
            case Kind::Stay: c->OnCollisionStay(collision); break;
            case Kind::Exit: c->OnCollisionExit(collision); break;
          }
        } else {
          switch (kind) {
            case Kind::Enter: c->OnTriggerEnter(*them); break;
            case Kind::Stay: c->OnTriggerStay(*them); break;
            case Kind::Exit: c->OnTriggerExit(*them); break;
          }
        }
      } catch (...) {
        // Logged and left behind, so the remaining receivers still get the event.
        Log::CaughtException(std::string(relative ? "a collision event of '" : "a trigger event of '") +
                             std::string(c->name()) + "'");
      }
    }
  }

  // A destroyed collider leaves the world in its teardown: the pairs it was in end with an exit
  // to the other side, which names it while it still exists.
  void Depart(Collider& leaving) {
    if (delivering) return;
    const ObjectId id = leaving.Id();
    delivering = true;
    if (TakePairsOf(previous, id, departed))
      for (ObjectId other : departed) Send(Kind::Exit, other, id, &leaving);
    // An exit carries no velocity. The zero vector is passed because a non-null pointer is what
    // makes Send raise a collision event instead of a trigger event.
    const Vector3 still{0, 0, 0};
    if (TakePairsOf(contactsPrevious, id, departed))
      for (ObjectId other : departed) Send(Kind::Exit, other, id, &leaving, &still);
    delivering = false;
  }

  // Each event goes to both sides, all trigger events before the collision events.
  void Deliver() {
    delivering = true;
    for (const TriggerEvent& ev : events) {
      Send(ev.kind, ev.a, ev.b);
      Send(ev.kind, ev.b, ev.a);
    }
    for (const TriggerEvent& ev : contactEvents) {
      // RelativeOf gives b's velocity minus a's, which is what a is told; b gets the opposite. If
      // b falls at (0, -3, 0) onto a resting a, then a receives (0, -3, 0) and b receives (0, 3,
      // 0).
      const Vector3 relative = ev.kind == Kind::Exit ? Vector3(0, 0, 0) : RelativeOf({ev.a, ev.b});
      const Vector3 reverse = relative * -1.0f;
      Send(ev.kind, ev.a, ev.b, nullptr, &relative);
      Send(ev.kind, ev.b, ev.a, nullptr, &reverse);
    }
    delivering = false;
  }
};

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}

PhysicsWorld::~PhysicsWorld() {
  if (gCurrentWorld == this) gCurrentWorld = nullptr;
  // Colliders may outlive the world, and a slot left in them would point into the entries of a
  // later one.
  for (auto& e : impl_->entries)
    if (e && e->collider) e->collider->worldSlot_ = -1;
}

namespace {
// The engine last given a world, and that world. The pointer is weak because the engine's phase
// hooks are what keep the world alive.
struct Registration {
  Engine* engine = nullptr;
  std::weak_ptr<PhysicsWorld> world;
};
Registration gRegistration;
}  // namespace

std::shared_ptr<PhysicsWorld> PhysicsWorld::Of(Engine& engine) {
  // The address alone is not enough: if the engine's hooks and their world are gone, lock fails
  // and a new world is made.
  if (gRegistration.engine == &engine)
    if (auto existing = gRegistration.world.lock()) return existing;
  auto world = std::make_shared<PhysicsWorld>();
  Engine* e = &engine;
  engine.AddPhaseHook(FramePhase::Physics, [world, e] {
    // A copy on the stack holds the world until the step returns, even if a handler brings down
    // the hook that captured it.
    std::shared_ptr<PhysicsWorld> keep = world;
    keep->Step(e->time().fixedDeltaTime);
  });
  engine.AddPhaseHook(FramePhase::Input, [world] {
    std::shared_ptr<PhysicsWorld> keep = world;
    keep->DeliverPresses();
  });
  gRegistration = {&engine, world};
  gCurrentWorld = world.get();
  return world;
}

// Null unless the running engine is the one registered and its world still exists. The weak
// pointer is asked first, so gCurrentWorld is not handed out after the world has gone.
PhysicsWorld* PhysicsWorld::Current() {
  Engine* e = Engine::Current();
  if (!e || gRegistration.engine != e) return nullptr;
  return gRegistration.world.expired() ? nullptr : gCurrentWorld;
}

void PhysicsWorld::Add(Collider& collider) {
  // Adding a collider twice would leave two objects for it in Bullet, so the second call does
  // nothing.
  if (impl_->EntryOf(collider)) return;
  int slot;
  // Slots of removed colliders are used again, so entries grows only when none is free.
  if (!impl_->freeSlots.empty()) {
    slot = impl_->freeSlots.back();
    impl_->freeSlots.pop_back();
  } else {
    slot = static_cast<int>(impl_->entries.size());
    impl_->entries.emplace_back();
  }
  // Allocated on its own because Build gives Bullet the entry's address. That address survives
  // both the move into the vector and the vector's growth.
  auto entry = std::make_unique<Impl::Entry>();
  entry->collider = &collider;
  entry->id = collider.Id();
  collider.worldSlot_ = slot;
  impl_->Build(*entry);
  impl_->entries[static_cast<std::size_t>(slot)] = std::move(entry);
  ++live_;
}

void PhysicsWorld::Remove(Collider& collider) {
  Impl::Entry* e = impl_->EntryOf(collider);
  if (!e) return;
  // Only destruction sends exits from here, while the collider can still be named. One that is
  // merely disabled leaves quietly and is absent when the next step collects pairs.
  if (collider.IsDestroyed() || collider.gameObject().IsDestroyed()) impl_->Depart(collider);
  const int slot = collider.worldSlot_;
  // Out of Bullet's world before the entry is freed, as the world keeps a plain pointer to the
  // object.
  impl_->Detach(*e);
  impl_->entries[static_cast<std::size_t>(slot)].reset();
  impl_->freeSlots.push_back(slot);
  collider.worldSlot_ = -1;
  --live_;
}

void PhysicsWorld::ShapeChanged(Collider& collider) {
  if (Impl::Entry* e = impl_->EntryOf(collider)) {
    e->shapeDirty = true;
    e->meshShape.reset();
    e->meshArray.reset();
  }
}

void PhysicsWorld::BodyChanged(Rigidbody& body) {
  // Child colliders are included because their entries also hold the body's id and flags.
  std::vector<Collider*> colliders;
  body.gameObject().GetComponentsInChildren(colliders, false);
  for (Collider* c : colliders)
    if (Impl::Entry* e = impl_->EntryOf(*c)) e->shapeDirty = true;
  // Rebuilt now, so that velocities and forces set in the same frame reach the new body.
  for (Collider* c : colliders)
    if (Impl::Entry* e = impl_->EntryOf(*c)) impl_->Build(*e);
}

namespace {
// Finds the collider by the same GetComponent rule Build uses to choose the one that carries the
// motion. For a kinematic body, or one without a collider on its own object, it gives null: its
// velocity then reads as zero, and setting a velocity or adding a force does nothing.
btRigidBody* DynamicBodyOf(PhysicsWorld::Impl& impl, const Rigidbody& body) {
  Collider* c = body.GetComponent<Collider>();
  if (!c) return nullptr;
  PhysicsWorld::Impl::Entry* e = impl.EntryOf(*c);
  if (!e || !e->dynamic || !e->object) return nullptr;
  return btRigidBody::upcast(e->object.get());
}
}  // namespace

Vector3 PhysicsWorld::BodyVelocity(const Rigidbody& body) const {
  if (btRigidBody* rb = DynamicBodyOf(*impl_, body)) return FromBt(rb->getLinearVelocity());
  return Vector3(0, 0, 0);
}

void PhysicsWorld::SetBodyVelocity(Rigidbody& body, const Vector3& v) {
  if (btRigidBody* rb = DynamicBodyOf(*impl_, body)) rb->setLinearVelocity(Bt(v));
}

void PhysicsWorld::AddBodyForce(Rigidbody& body, const Vector3& force, ForceMode mode) {
  btRigidBody* rb = DynamicBodyOf(*impl_, body);
  if (!rb) return;
  // Replaces a mass of zero or less by the floor Build uses, so that an acceleration still comes
  // out right.
  const float mass = body.mass() > 0 ? body.mass() : 1e-4f;
  switch (mode) {
    case ForceMode::Force: rb->applyCentralForce(Bt(force)); break;
    // Bullet divides the force by the mass again, so the mass cancels out: an acceleration of 3 on
    // a mass of 2 is applied as a force of 6. VelocityChange leaves the mass out altogether.
    case ForceMode::Acceleration: rb->applyCentralForce(Bt(force * mass)); break;
    case ForceMode::Impulse: rb->applyCentralImpulse(Bt(force)); break;
    case ForceMode::VelocityChange: rb->setLinearVelocity(rb->getLinearVelocity() + Bt(force)); break;
  }
}

void PhysicsWorld::Step(float deltaTime) {
  // A step asked for by an event handler is dropped, since the outer step is still going through
  // its event lists.
  if (impl_->delivering) return;
  // Read at every step, because Physics::gravity can be set at any time. Bullet passes it on to
  // the bodies, except those Build flagged to do without it.
  impl_->world.setGravity(Bt(Physics::gravity));
  impl_->SyncAll();
  // Without a body to simulate, the step is the collision detection alone (no islands, no solver).
  if (impl_->dynamicBodies > 0) {
    impl_->RecordStepVelocities();
    // With 0 substeps Bullet advances once by exactly deltaTime, with no time carried over and no
    // interpolation. The caller is expected to provide the fixed rate.
    impl_->world.stepSimulation(deltaTime, 0, deltaTime);
  } else {
    // Pairs first, then their contacts. Both rely on the boxes SyncAll has just brought up to
    // date.
    impl_->world.computeOverlappingPairs();
    impl_->dispatcher.dispatchAllCollisionPairs(impl_->world.getPairCache(), impl_->world.getDispatchInfo(), &impl_->dispatcher);
  }
  // Before any event goes out, so that handlers find the transforms where the step left them.
  impl_->WriteBack();
  // Queries in the rest of this frame, including those from the handlers below, then skip their
  // own sync.
  if (Engine* e = Engine::Current()) impl_->syncedFrame = e->time().frameCount;
  impl_->CollectPairs();
  impl_->BufferEvents();
  impl_->Deliver();
}

void PhysicsWorld::SyncTransforms() { impl_->SyncAll(); }

// The first query of a frame pays for the sync and later ones reuse it, so movement in between
// stays unseen until SyncTransforms is called. Without an engine the frame counts as 0.
void PhysicsWorld::SyncForQueries() {
  Engine* e = Engine::Current();
  const std::int64_t frame = e ? e->time().frameCount : 0;
  if (frame == impl_->syncedFrame) return;
  impl_->syncedFrame = frame;
  impl_->SyncAll();
}

namespace {

// The filter shared by all queries. The default mask ~4 has bit 2 clear, so layer 2 fails and
// layer 3 (bit value 8) passes; -1 lets every layer through. Passing also means the object has an
// entry with a collider, which the result code relies on.
bool Accepts(const btCollisionObject* o, int layerMask, bool triggers) {
  const auto* e = static_cast<const PhysicsWorld::Impl::Entry*>(o->getUserPointer());
  if (!e || !e->collider) return false;
  if (e->trigger && !triggers) return false;
  if (e->collider->IsDestroyed() || e->collider->gameObject().IsDestroyed()) return false;
  return (static_cast<std::uint32_t>(layerMask) & (1u << (PhysicsWorld::Impl::LayerOf(*e) & 31))) != 0;
}

struct ClosestRay : btCollisionWorld::ClosestRayResultCallback {
  ClosestRay(const btVector3& from, const btVector3& to, int mask, bool triggers)
      : ClosestRayResultCallback(from, to), mask_(mask), triggers_(triggers) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return Accepts(static_cast<btCollisionObject*>(proxy->m_clientObject), mask_, triggers_);
  }
  int mask_;
  bool triggers_;
};

// Every hit, keeping the nearest one per collider (a mesh can be crossed more than once).
struct AllRay : btCollisionWorld::RayResultCallback {
  AllRay(const btVector3& from, const btVector3& to, int mask, bool triggers, std::vector<RaycastHit>& out, float length)
      : from_(from), to_(to), mask_(mask), triggers_(triggers), out_(out), length_(length) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return Accepts(static_cast<btCollisionObject*>(proxy->m_clientObject), mask_, triggers_);
  }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    const auto* e = static_cast<const PhysicsWorld::Impl::Entry*>(r.m_collisionObject->getUserPointer());
    // FastRay's box and sphere tests give world normals, while Bullet's own shape tests can give
    // one in the object's space, which has to be rotated.
    btVector3 normal = normalInWorldSpace ? r.m_hitNormalLocal
                                          : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    RaycastHit hit;
    hit.point = FromBt(from_.lerp(to_, r.m_hitFraction));
    hit.normal = FromBt(normal.normalized());
    hit.distance = r.m_hitFraction * length_;
    hit.collider = e->collider;
    // With a ray of length 10, hits on one mesh at fractions 0.5 and 0.2 leave a single result at
    // distance 2, whichever comes first.
    for (RaycastHit& h : out_)
      if (h.collider == hit.collider) {
        if (hit.distance < h.distance) h = hit;
        return m_closestHitFraction;
      }
    out_.push_back(hit);
    return m_closestHitFraction;  // 1: keep looking
  }
  btVector3 from_, to_;
  int mask_;
  bool triggers_;
  std::vector<RaycastHit>& out_;
  float length_;
};

struct ClosestSweep : btCollisionWorld::ClosestConvexResultCallback {
  ClosestSweep(const btVector3& from, const btVector3& to, int mask, bool triggers)
      : ClosestConvexResultCallback(from, to), mask_(mask), triggers_(triggers) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return Accepts(static_cast<btCollisionObject*>(proxy->m_clientObject), mask_, triggers_);
  }
  int mask_;
  bool triggers_;
};

struct OverlapCollector : btCollisionWorld::ContactResultCallback {
  OverlapCollector(int mask, bool triggers, std::vector<Collider*>& out) : mask_(mask), triggers_(triggers), out_(out) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return Accepts(static_cast<btCollisionObject*>(proxy->m_clientObject), mask_, triggers_);
  }
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int,
                           const btCollisionObjectWrapper* b, int, int) override {
    // Bullet also reports points that are close but apart; those are no overlap.
    if (cp.getDistance() > 0) return 0;
    // The probe sphere has no user pointer, so the side that has one is the collider, whichever
    // order Bullet passes them in.
    const btCollisionObject* other = a->getCollisionObject()->getUserPointer() ? a->getCollisionObject() : b->getCollisionObject();
    const auto* e = static_cast<const PhysicsWorld::Impl::Entry*>(other->getUserPointer());
    // One collider can bring several contact points, so it is looked for before it is added.
    if (e && e->collider && std::find(out_.begin(), out_.end(), e->collider) == out_.end()) out_.push_back(e->collider);
    return 0;
  }
  int mask_;
  bool triggers_;
  std::vector<Collider*>& out_;
};


// The broadphase's candidates of a ray, tested in the narrowphase: boxes and spheres (most of
// a realm) by their closed forms, other shapes by Bullet's own test. A ray that starts inside a
// shape does not hit it.
struct FastRay : btBroadphaseRayCallback {
  FastRay(const btVector3& from, const btVector3& to, btCollisionWorld::RayResultCallback& cb)
      : from_(from), to_(to), cb_(cb) {
    // Fills the fields Bullet's tree walk uses to test boxes: inverse direction, signs and length.
    // A zero component gets a very large inverse instead of a division by zero. The two ends must
    // differ, which callers ensure by refusing a length of 0.
    btVector3 dir = to - from;
    dir.normalize();
    for (int i = 0; i < 3; ++i) {
      m_rayDirectionInverse[i] = dir[i] == 0 ? btScalar(BT_LARGE_FLOAT) : btScalar(1) / dir[i];
      m_signs[i] = m_rayDirectionInverse[i] < 0;
    }
    m_lambda_max = dir.dot(to - from);
  }

  bool process(const btBroadphaseProxy* proxy) override {
    if (cb_.m_closestHitFraction == 0) return false;
    auto* obj = static_cast<btCollisionObject*>(proxy->m_clientObject);
    if (!cb_.needsCollision(obj->getBroadphaseHandle())) return true;
    const btCollisionShape* shape = obj->getCollisionShape();
    const btTransform& place = obj->getWorldTransform();
    btScalar fraction;
    btVector3 normal;
    if (shape->getShapeType() == BOX_SHAPE_PROXYTYPE) {
      if (!HitBox(static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin(), place, fraction, normal)) return true;
    } else if (shape->getShapeType() == SPHERE_SHAPE_PROXYTYPE) {
      if (!HitSphere(static_cast<const btSphereShape*>(shape)->getRadius(), place.getOrigin(), fraction, normal)) return true;
    } else {
      btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), from_), btTransform(btQuaternion::getIdentity(), to_),
                                      obj, shape, place, cb_);
      return true;
    }
    // A hit no nearer than the best so far is dropped. AllRay leaves its fraction at 1, so there
    // everything short of the ray's end gets through.
    if (fraction >= cb_.m_closestHitFraction) return true;
    btCollisionWorld::LocalRayResult r(obj, nullptr, normal, fraction);
    cb_.addSingleResult(r, true);
    return true;
  }

  // Moves the ray into the box's space and cuts it against three pairs of planes. From (-5, 0, 0)
  // to (5, 0, 0) against half extents of 1 at the origin, x gives 0.4 and 0.6, so the ray enters
  // at 0.4 with normal (-1, 0, 0). The fraction is the same in both spaces.
  bool HitBox(const btVector3& half, const btTransform& place, btScalar& fraction, btVector3& normal) const {
    const btTransform inv = place.inverse();
    const btVector3 o = inv(from_), d = inv(to_) - o;
    btScalar enter = 0, leave = 1;
    int axis = -1;
    for (int i = 0; i < 3; ++i) {
      // Parallel to this pair of planes: the ray either lies outside them and misses, or they put
      // no limit on it.
      if (btFabs(d[i]) < btScalar(1e-12)) {
        if (o[i] < -half[i] || o[i] > half[i]) return false;
        continue;
      }
      btScalar t1 = (-half[i] - o[i]) / d[i], t2 = (half[i] - o[i]) / d[i];
      if (t1 > t2) std::swap(t1, t2);
      if (t1 > enter) {
        enter = t1;
        axis = i;
      }
      if (t2 < leave) leave = t2;
      // As enter starts at 0 and leave at 1, this also rejects boxes behind the start (leave below
      // 0) and past the end (enter above 1).
      if (enter > leave) return false;
    }
    if (axis < 0) return false;  // starts inside
    btVector3 local(0, 0, 0);
    // The face that was hit looks back against the ray.
    local[axis] = d[axis] > 0 ? -1 : 1;
    fraction = enter;
    normal = place.getBasis() * local;
    return true;
  }

  // Solves for the nearer crossing, with b as half the usual coefficient, so no factors of 2 or 4
  // appear. From (-5, 0, 0) to (5, 0, 0) with radius 1 at the origin: a = 100, b = -50, c = 24,
  // disc = 100, t = (50 - 10) / 100 = 0.4.
  bool HitSphere(btScalar radius, const btVector3& centre, btScalar& fraction, btVector3& normal) const {
    const btVector3 d = to_ - from_, m = from_ - centre;
    const btScalar a = d.dot(d), b = m.dot(d), c = m.dot(m) - radius * radius;
    if (c <= 0 || a <= 0) return false;  // starts inside
    const btScalar disc = b * b - a * c;
    // A negative disc means the line misses; a positive b means the ray points away from the
    // centre.
    if (disc < 0 || b > 0) return false;
    const btScalar t = (-b - btSqrt(disc)) / a;
    if (t < 0 || t > 1) return false;
    fraction = t;
    normal = (m + d * t).normalized();
    return true;
  }

  btVector3 from_, to_;
  btCollisionWorld::RayResultCallback& cb_;
};

float Length(float maxDistance) {
  // Written as a negated test so that NaN gives 0 too, like zero and negative distances. Infinity
  // becomes kMaxQueryDistance.
  if (!(maxDistance > 0)) return 0;
  return std::min(maxDistance, kMaxQueryDistance);
}

}  // namespace

bool PhysicsWorld::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                           QueryTriggerInteraction triggers) {
  const float length = Length(maxDistance);
  if (length <= 0) return false;
  SyncForQueries();
  const btVector3 from = Bt(ray.origin()), to = Bt(ray.GetPoint(length));
  ClosestRay cb(from, to, layerMask, SeesTriggers(triggers));
  FastRay ray2(from, to, cb);
  impl_->broadphase.rayTest(from, to, ray2);
  if (!cb.hasHit()) return false;
  const auto* e = static_cast<const Impl::Entry*>(cb.m_collisionObject->getUserPointer());
  hit.point = FromBt(cb.m_hitPointWorld);
  hit.normal = FromBt(cb.m_hitNormalWorld.normalized());
  // Bullet reports how far along the ray the hit lies, from 0 to 1. 0.4 of a length of 10 is a
  // distance of 4.
  hit.distance = cb.m_closestHitFraction * length;
  hit.collider = e->collider;
  return true;
}

int PhysicsWorld::RaycastAll(const Ray& ray, std::vector<RaycastHit>& results, float maxDistance, int layerMask,
                             QueryTriggerInteraction triggers) {
  // Cleared before the early return, so a call with no length leaves no old hits behind.
  results.clear();
  const float length = Length(maxDistance);
  if (length <= 0) return 0;
  SyncForQueries();
  const btVector3 from = Bt(ray.origin()), to = Bt(ray.GetPoint(length));
  AllRay cb(from, to, layerMask, SeesTriggers(triggers), results, length);
  FastRay walk(from, to, cb);
  impl_->broadphase.rayTest(from, to, walk);
  // The tree is not walked in order of distance, so the order is made here.
  std::sort(results.begin(), results.end(), [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  return static_cast<int>(results.size());
}

bool PhysicsWorld::SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance, int layerMask,
                              QueryTriggerInteraction triggers) {
  const float length = Length(maxDistance);
  if (length <= 0 || !(radius > 0)) return false;
  SyncForQueries();
  btSphereShape sphere(radius);
  const btVector3 from = Bt(ray.origin()), to = Bt(ray.GetPoint(length));
  ClosestSweep cb(from, to, layerMask, SeesTriggers(triggers));
  btTransform a(btQuaternion::getIdentity(), from), b(btQuaternion::getIdentity(), to);
  impl_->world.convexSweepTest(&sphere, a, b, cb);
  if (!cb.hasHit()) return false;
  const auto* e = static_cast<const Impl::Entry*>(cb.m_hitCollisionObject->getUserPointer());
  hit.point = FromBt(cb.m_hitPointWorld);
  hit.normal = FromBt(cb.m_hitNormalWorld.normalized());
  // The distance the sphere's centre travels, not the distance to hit.point: a sphere of radius 1
  // that starts 5 away from a wall and moves straight at it gets about 4.
  hit.distance = cb.m_closestHitFraction * length;
  hit.collider = e->collider;
  return true;
}

int PhysicsWorld::OverlapSphere(const Vector3& center, float radius, std::vector<Collider*>& results, int layerMask,
                                QueryTriggerInteraction triggers) {
  results.clear();
  if (!(radius > 0)) return 0;
  SyncForQueries();
  btSphereShape sphere(radius);
  // Lives on the stack and is not added to the world. It is left without a user pointer, by which
  // OverlapCollector tells it from a collider.
  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), Bt(center)));
  OverlapCollector cb(layerMask, SeesTriggers(triggers), results);
  impl_->world.contactTest(&probe, cb);
  return static_cast<int>(results.size());
}

Bounds PhysicsWorld::BoundsOf(const Collider& collider) const {
  Impl::Entry* e = impl_->EntryOf(collider);
  if (!e || !e->object || !e->shape) return Bounds(collider.transform().position(), Vector3(0, 0, 0));
  // The box is computed from the transform as it stands now, not as of the last sync, so a stale
  // shape or scale is rebuilt first.
  if (e->shapeDirty || !(collider.transform().lossyScale() == e->scale)) impl_->Build(*e);
  // The rebuild may have found no shape to make, which leaves the entry without an object.
  if (!e->object) return Bounds(collider.transform().position(), Vector3(0, 0, 0));
  btVector3 lo, hi;
  e->shape->getAabb(impl_->TransformOf(*e), lo, hi);
  Bounds b;
  b.SetMinMax(FromBt(lo), FromBt(hi));
  return b;
}

// --- Physics ---

bool Physics::queriesHitTriggers = true;
Vector3 Physics::gravity{0, -9.81f, 0};

Rigidbody* RaycastHit::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }
Transform* RaycastHit::transform() const { return collider ? &collider->transform() : nullptr; }
Rigidbody* Collision::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }
Transform* Collision::transform() const { return collider ? &collider->transform() : nullptr; }

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
  PhysicsWorld* w = PhysicsWorld::Current();
  return w && w->Raycast(ray, hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
  std::vector<RaycastHit> out;
  RaycastNonAlloc(ray, out, maxDistance, layerMask, triggers);
  return out;
}

int Physics::RaycastNonAlloc(const Ray& ray, std::vector<RaycastHit>& results, float maxDistance, int layerMask,
                             QueryTriggerInteraction triggers) {
  // Cleared here as well, so that the list is empty when there is no current world.
  results.clear();
  PhysicsWorld* w = PhysicsWorld::Current();
  return w ? w->RaycastAll(ray, results, maxDistance, layerMask, triggers) : 0;
}

bool Physics::SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance, int layerMask,
                         QueryTriggerInteraction triggers) {
  PhysicsWorld* w = PhysicsWorld::Current();
  return w && w->SphereCast(ray, radius, hit, maxDistance, layerMask, triggers);
}

int Physics::OverlapSphere(const Vector3& center, float radius, std::vector<Collider*>& results, int layerMask,
                           QueryTriggerInteraction triggers) {
  results.clear();
  PhysicsWorld* w = PhysicsWorld::Current();
  return w ? w->OverlapSphere(center, radius, results, layerMask, triggers) : 0;
}

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
  if (layer1 < 0 || layer1 > 31 || layer2 < 0 || layer2 > 31) {
    Log::Error("IgnoreLayerCollision: layers must be 0 to 31");
    return;
  }
  if (ignore) {
    // Both rows are set, because LayersCollide reads only the first layer's row and the answer
    // must not depend on the order. Layers 8 and 9 put bit 9 in row 8 and bit 8 in row 9.
    gIgnore[layer1] |= 1u << layer2;
    gIgnore[layer2] |= 1u << layer1;
  } else {
    gIgnore[layer1] &= ~(1u << layer2);
    gIgnore[layer2] &= ~(1u << layer1);
  }
}

// A layer out of range counts as not ignored, the same as in the simulation.
bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) { return !LayersCollide(layer1, layer2); }

void Physics::ResetToDefaults() {
  for (auto& row : gIgnore) row = 0;
  queriesHitTriggers = true;
  gravity = Vector3(0, -9.81f, 0);
}

void Physics::SyncTransforms() {
  if (PhysicsWorld* w = PhysicsWorld::Current()) w->SyncTransforms();
}

}  // namespace engine
