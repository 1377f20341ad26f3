#include "engine/physics2d/PhysicsWorld2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/OverlapPairs.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Rigidbody2D.h"

namespace engine {

namespace {

PhysicsWorld2D* gCurrentWorld = nullptr;

struct Registration {
  Engine* engine = nullptr;
  std::weak_ptr<PhysicsWorld2D> world;
};
Registration gRegistration;

b2Vec2 ToB2(Vector2 v) { return b2Vec2(v.x, v.y); }

constexpr float kDegToRad = b2_pi / 180.0f;

b2BodyType ToB2(RigidbodyType2D t) {
  switch (t) {
    case RigidbodyType2D::Kinematic: return b2_kinematicBody;
    case RigidbodyType2D::Static: return b2_staticBody;
    default: return b2_dynamicBody;
  }
}

// A transform's place in the plane and its turn about z in degrees.
void PoseOf(const Transform& t, b2Vec2& at, float& degrees) {
  const Vector3 p = t.position();
  at = b2Vec2(p.x, p.y);
  degrees = t.rotation().eulerAngles().z;
}

bool Finite(b2Vec2 v, float a) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(a); }

// Whether the corners make a convex polygon of some area that Box2D takes as it is (it asserts
// on a shape whose hull collapses).
bool UsablePolygon(const std::vector<b2Vec2>& pts) {
  const std::size_t n = pts.size();
  if (n < 3 || n > static_cast<std::size_t>(b2_maxPolygonVertices)) return false;
  for (const b2Vec2& p : pts)
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
  float area = 0;
  int sign = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const b2Vec2 a = pts[i], b = pts[(i + 1) % n], c = pts[(i + 2) % n];
    if ((b - a).Length() < 4 * b2_linearSlop) return false;
    const float turn = b2Cross(b - a, c - b);
    if (std::fabs(turn) < 1e-9f) return false;
    const int s = turn > 0 ? 1 : -1;
    if (sign != 0 && s != sign) return false;
    sign = s;
    area += b2Cross(a, b);
  }
  return std::fabs(area) * 0.5f > b2_linearSlop * b2_linearSlop;
}

}  // namespace

struct PhysicsWorld2D::Impl {
  struct Entry {
    Collider2D* collider = nullptr;
    ObjectId id;
    b2Body* body = nullptr;       // its own static body, or the attached Rigidbody2D's
    b2Fixture* fixture = nullptr;
    bool ownBody = true;
    int bodySlot = -1;            // the attached body's slot in `bodies`
    unsigned attachVersion = ~0u;
    unsigned shapeVersion = ~0u;
    Vector2 scale{1, 1};
    bool hasShape = false;
  };
  struct BodyEntry {
    Rigidbody2D* rb = nullptr;
    ObjectId id;
    b2Body* body = nullptr;
    b2Vec2 writtenAt{0, 0};  // the pose last written to or read from the transform
    float writtenAngle = 0;
    b2Vec2 heldVelocity{0, 0};  // the velocity to go back to after a MovePosition step
    float heldAngular = 0;
    bool moving = false;
  };
  struct CollisionEvent {
    ObjectId a, b;
    Vector2 relative;  // b's velocity less a's
    Vector2 normal;    // from a to b
    int count = 0;
    Vector2 points[2];
  };
  struct Contacts : b2ContactListener {
    Impl* impl = nullptr;
    void BeginContact(b2Contact* contact) override { impl->ContactBegan(contact); }
  };
  using Pair = OverlapPair;
  using Kind = OverlapEvent::Kind;
  using TriggerEvent = OverlapEvent;

  b2World world{b2Vec2(0, -9.81f)};
  Contacts contacts;
  std::vector<Entry> entries;
  std::vector<BodyEntry> bodies;
  std::vector<int> freeBodySlots;
  std::vector<int> bodyOrder;
  std::vector<CollisionEvent> collisions;
  unsigned attachVersion = 0;  // grows with each body added or removed
  std::vector<int> freeSlots;
  std::vector<int> order;  // live slots in the order they were enabled
  std::vector<Pair> previous, current;
  std::vector<TriggerEvent> events;
  std::vector<Handle<Component>> receivers;
  std::vector<ObjectId> departed;
  std::vector<b2Fixture*> found;
  bool delivering = false;

  // Fixture user data points into `entries`, which may move when it grows: the slot is stored
  // instead, and looked up through this.
  Entry* EntryOfFixture(b2Fixture* f) {
    const auto slot = static_cast<std::size_t>(f->GetUserData().pointer);
    return slot < entries.size() && entries[slot].collider ? &entries[slot] : nullptr;
  }

  Impl() {
    contacts.impl = this;
    world.SetContactListener(&contacts);
  }

  void ContactBegan(b2Contact* contact) {
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    if (fa->IsSensor() || fb->IsSensor()) return;
    Entry* a = EntryOfFixture(fa);
    Entry* b = EntryOfFixture(fb);
    if (!a || !b) return;
    CollisionEvent ev;
    ev.a = a->id;
    ev.b = b->id;
    b2WorldManifold wm;
    contact->GetWorldManifold(&wm);
    ev.count = std::min(contact->GetManifold()->pointCount, 2);
    ev.normal = Vector2(wm.normal.x, wm.normal.y);
    // Called before the solver: the velocities are those of the moment they met.
    const b2Vec2 at = ev.count > 0 ? wm.points[0] : fa->GetBody()->GetWorldCenter();
    const b2Vec2 rel = fb->GetBody()->GetLinearVelocityFromWorldPoint(at) - fa->GetBody()->GetLinearVelocityFromWorldPoint(at);
    ev.relative = Vector2(rel.x, rel.y);
    for (int i = 0; i < ev.count; ++i) ev.points[i] = Vector2(wm.points[i].x, wm.points[i].y);
    collisions.push_back(ev);
  }

  // Puts the collider on the body it belongs to now: its Rigidbody2D's, or a static one of its own.
  void Attach(Entry& e) {
    e.attachVersion = attachVersion;
    Rigidbody2D* rb = e.collider->gameObject().GetComponentInParent<Rigidbody2D>();
    const int target = rb && rb->worldSlot_ >= 0 ? rb->worldSlot_ : -1;
    if (e.body && target == e.bodySlot) return;
    DropFixture(e);
    if (e.body && e.ownBody) world.DestroyBody(e.body);
    e.bodySlot = target;
    e.ownBody = target < 0;
    if (target >= 0) {
      e.body = bodies[static_cast<std::size_t>(target)].body;
    } else {
      b2BodyDef def;
      def.type = b2_staticBody;
      e.body = world.CreateBody(&def);
    }
    e.shapeVersion = ~0u;  // rebuilt in the body's space
  }

  void DropFixture(Entry& e) {
    if (e.fixture) e.body->DestroyFixture(e.fixture);
    e.fixture = nullptr;
    e.hasShape = false;
  }

  void BuildShape(Entry& e, int slot, Vector2 scale) {
    DropFixture(e);
    e.scale = scale;
    e.shapeVersion = e.collider->shapeVersion();
    // The collider's place in its body's space: none for a body of its own, else its pose
    // relative to the body's object as they stand now.
    b2Transform local;
    local.SetIdentity();
    if (!e.ownBody) {
      b2Vec2 bodyAt, at;
      float bodyDeg, deg;
      PoseOf(bodies[static_cast<std::size_t>(e.bodySlot)].rb->transform(), bodyAt, bodyDeg);
      PoseOf(e.collider->transform(), at, deg);
      if (!Finite(bodyAt, bodyDeg) || !Finite(at, deg)) return;
      const b2Rot bodyTurn(bodyDeg * kDegToRad);
      local.Set(b2MulT(bodyTurn, at - bodyAt), (deg - bodyDeg) * kDegToRad);
    }
    const Vector2 off(e.collider->offset().x * scale.x, e.collider->offset().y * scale.y);
    b2FixtureDef def;
    def.isSensor = e.collider->isTrigger();
    def.userData.pointer = static_cast<uintptr_t>(slot);
    def.density = e.collider->density();
    def.friction = e.collider->material().friction;
    def.restitution = e.collider->material().bounciness;
    b2PolygonShape polygon;
    b2CircleShape circle;
    std::vector<b2Vec2> pts;
    if (auto* box = dynamic_cast<BoxCollider2D*>(e.collider)) {
      const float hx = box->size().x * std::fabs(scale.x) * 0.5f, hy = box->size().y * std::fabs(scale.y) * 0.5f;
      pts = {b2Vec2(off.x - hx, off.y - hy), b2Vec2(off.x + hx, off.y - hy), b2Vec2(off.x + hx, off.y + hy),
             b2Vec2(off.x - hx, off.y + hy)};
    } else if (auto* ring = dynamic_cast<CircleCollider2D*>(e.collider)) {
      const float r = ring->radius() * std::max(std::fabs(scale.x), std::fabs(scale.y));
      if (!(r > 0) || !std::isfinite(r)) return;
      circle.m_p = b2Mul(local, ToB2(off));
      circle.m_radius = r;
      def.shape = &circle;
    } else if (auto* poly = dynamic_cast<PolygonCollider2D*>(e.collider)) {
      for (Vector2 p : poly->points()) pts.emplace_back(off.x + p.x * scale.x, off.y + p.y * scale.y);
      if (!UsablePolygon(pts)) {
        Log::Warning("PolygonCollider2D '" + std::string(e.collider->name()) +
                     "': the corners make no convex shape of 3 to 8 corners; it hits nothing");
        return;
      }
    }
    if (!def.shape) {
      if (!UsablePolygon(pts)) return;  // a box of no area
      for (b2Vec2& p : pts) p = b2Mul(local, p);
      polygon.Set(pts.data(), static_cast<int>(pts.size()));
      def.shape = &polygon;
    }
    e.fixture = e.body->CreateFixture(&def);
    e.hasShape = true;
  }

  void Sync(Entry& e, int slot) {
    if (e.attachVersion != attachVersion) Attach(e);
    const Transform& t = e.collider->transform();
    const Vector3 s3 = t.lossyScale();
    const Vector2 scale(s3.x, s3.y);
    if (e.shapeVersion != e.collider->shapeVersion() || !(scale == e.scale) ||
        (e.fixture && e.fixture->IsSensor() != e.collider->isTrigger()))
      BuildShape(e, slot, scale);
    if (!e.ownBody) return;  // the body follows its own object
    const Vector3 p = t.position();
    const float angle = t.rotation().eulerAngles().z * (b2_pi / 180.0f);
    const b2Vec2 at(p.x, p.y);
    if (!std::isfinite(at.x) || !std::isfinite(at.y) || !std::isfinite(angle)) return;
    const b2Transform& now = e.body->GetTransform();
    if (now.p.x != at.x || now.p.y != at.y || std::fabs(now.q.GetAngle() - angle) > 1e-7f) e.body->SetTransform(at, angle);
  }

  // A body whose transform code moved since the last step is put there.
  void SyncBody(BodyEntry& b) {
    b2Vec2 at;
    float deg;
    PoseOf(b.rb->transform(), at, deg);
    if (!Finite(at, deg)) return;
    if (at.x == b.writtenAt.x && at.y == b.writtenAt.y && std::fabs(deg - b.writtenAngle) < 1e-4f) return;
    b.body->SetTransform(at, deg * kDegToRad);
    b.body->SetAwake(true);
    b.writtenAt = at;
    b.writtenAngle = deg;
  }

  void WriteBack(BodyEntry& b) {
    if (b.body->GetType() == b2_staticBody) return;
    const b2Vec2 at = b.body->GetPosition();
    const float deg = b.body->GetAngle() / kDegToRad;
    if (!Finite(at, deg)) return;
    Transform& t = b.rb->transform();
    const Vector3 was = t.position();
    t.SetPosition(Vector3(at.x, at.y, was.z));
    if (std::fabs(std::remainder(deg - b.writtenAngle, 360.0f)) > 1e-4f) t.SetRotation(Quaternion::Euler(0, 0, deg));
    PoseOf(t, b.writtenAt, b.writtenAngle);
  }

  void SyncAll() {
    for (int slot : bodyOrder) SyncBody(bodies[static_cast<std::size_t>(slot)]);
    for (int slot : order) Sync(entries[static_cast<std::size_t>(slot)], slot);
  }

  static Collider2D* Live(ObjectId id) {
    auto* c = static_cast<Collider2D*>(Object::Resolve(id));
    if (!c || c->IsDestroyed() || c->gameObject().IsDestroyed()) return nullptr;
    return c;
  }

  static bool Dying(const Collider2D& c) { return c.IsDestroyed() || c.gameObject().IsDestroyed(); }

  void FindPairs() {
    current.clear();
    for (int slot : order) {
      Entry& e = entries[static_cast<std::size_t>(slot)];
      if (!e.hasShape || !e.collider->isTrigger()) continue;
      b2Fixture* mine = e.fixture;
      found.clear();
      struct Gather : b2QueryCallback {
        std::vector<b2Fixture*>* out;
        bool ReportFixture(b2Fixture* f) override {
          out->push_back(f);
          return true;
        }
      } gather;
      gather.out = &found;
      world.QueryAABB(&gather, mine->GetAABB(0));
      for (b2Fixture* other : found) {
        if (other == mine) continue;
        Entry* o = EntryOfFixture(other);
        if (!o) continue;
        if (!b2TestOverlap(mine->GetShape(), 0, other->GetShape(), 0, e.body->GetTransform(), other->GetBody()->GetTransform()))
          continue;
        Pair p{e.id, o->id};
        if (p.b.index < p.a.index) std::swap(p.a, p.b);
        // A side marked for destruction starts no pair; one it was in waits for its teardown's exit.
        const bool dying = Dying(*e.collider) || Dying(*o->collider);
        if (dying && !std::binary_search(previous.begin(), previous.end(), p)) continue;
        current.push_back(p);
      }
    }
    std::sort(current.begin(), current.end());
    current.erase(std::unique(current.begin(), current.end()), current.end());
  }

  void BufferEvents() { DiffOverlaps(previous, current, events); }

  void Send(Kind kind, ObjectId self, ObjectId other, Collider2D* departing = nullptr) {
    Collider2D* me = Live(self);
    Collider2D* them = departing ? departing : Live(other);
    if (!me || !them) return;
    receivers.clear();
    for (auto& comp : me->gameObject().components())
      if (dynamic_cast<ITriggerHandler2D*>(comp.get())) receivers.emplace_back(comp.get());
    for (std::size_t i = 0; i < receivers.size(); ++i) {
      Component* c = receivers[i].Get();
      // Looked up again before every call: an earlier handler may have destroyed either side.
      me = Live(self);
      if (!departing) them = Live(other);
      if (!me || !them) return;
      if (!c || c->IsDestroyed()) continue;
      auto* h = dynamic_cast<ITriggerHandler2D*>(c);
      try {
        switch (kind) {
          case Kind::Enter: h->OnTriggerEnter2D(*them); break;
          case Kind::Stay: h->OnTriggerStay2D(*them); break;
          case Kind::Exit: h->OnTriggerExit2D(*them); break;
        }
      } catch (...) {
        Log::CaughtException("a 2D trigger event of '" + std::string(c->name()) + "'");
      }
    }
  }

  // A collider that leaves (switched off or torn down) ends its pairs at once with an exit to
  // the other side, naming it while it still exists.
  void Depart(Collider2D& leaving) {
    if (delivering) return;  // the next step's comparison ends them
    const ObjectId id = leaving.Id();
    if (!TakePairsOf(previous, id, departed)) return;
    delivering = true;
    for (ObjectId other : departed) Send(Kind::Exit, other, id, &leaving);
    delivering = false;
  }

  void SendCollision(ObjectId self, ObjectId other, const CollisionEvent& ev, float sign) {
    Collider2D* me = Live(self);
    Collider2D* them = Live(other);
    if (!me || !them) return;
    receivers.clear();
    auto gather = [this](GameObject& go) {
      for (auto& comp : go.components())
        if (dynamic_cast<ICollisionHandler2D*>(comp.get())) receivers.emplace_back(comp.get());
    };
    gather(me->gameObject());
    Rigidbody2D* myBody = me->attachedRigidbody();
    if (myBody && &myBody->gameObject() != &me->gameObject()) gather(myBody->gameObject());
    for (std::size_t i = 0; i < receivers.size(); ++i) {
      Component* c = receivers[i].Get();
      me = Live(self);
      them = Live(other);
      if (!me || !them) return;
      if (!c || c->IsDestroyed()) continue;
      Collision2D col;
      col.collider = them;
      col.otherCollider = me;
      col.rigidbody = them->attachedRigidbody();
      col.relativeVelocity = ev.relative * sign;
      col.contactCount = ev.count;
      for (int k = 0; k < ev.count; ++k) col.contacts[k] = ContactPoint2D{ev.points[k], ev.normal * sign};
      try {
        dynamic_cast<ICollisionHandler2D*>(c)->OnCollisionEnter2D(col);
      } catch (...) {
        Log::CaughtException("a 2D collision event of '" + std::string(c->name()) + "'");
      }
    }
  }

  void DeliverCollisions() {
    delivering = true;
    for (std::size_t i = 0; i < collisions.size(); ++i) {
      const CollisionEvent ev = collisions[i];
      SendCollision(ev.a, ev.b, ev, 1.0f);
      SendCollision(ev.b, ev.a, ev, -1.0f);
    }
    collisions.clear();
    delivering = false;
  }

  void Deliver() {
    delivering = true;
    for (const TriggerEvent& ev : events) {
      Send(ev.kind, ev.a, ev.b);
      Send(ev.kind, ev.b, ev.a);
    }
    delivering = false;
  }
};

PhysicsWorld2D::PhysicsWorld2D() : impl_(std::make_unique<Impl>()) {}

PhysicsWorld2D::~PhysicsWorld2D() {
  if (gCurrentWorld == this) gCurrentWorld = nullptr;
  for (auto& e : impl_->entries)
    if (e.collider) e.collider->worldSlot_ = -1;
  for (auto& b : impl_->bodies)
    if (b.rb) b.rb->worldSlot_ = -1;
}

std::shared_ptr<PhysicsWorld2D> PhysicsWorld2D::Of(Engine& engine) {
  if (gRegistration.engine == &engine)
    if (auto existing = gRegistration.world.lock()) return existing;
  auto world = std::make_shared<PhysicsWorld2D>();
  Engine* e = &engine;
  engine.AddPhaseHook(FramePhase::Physics, [world, e] {
    std::shared_ptr<PhysicsWorld2D> keep = world;
    keep->Step(e->time().fixedDeltaTime);
  });
  gRegistration = {&engine, world};
  gCurrentWorld = world.get();
  return world;
}

PhysicsWorld2D* PhysicsWorld2D::Current() {
  if (!Engine::Current() || gRegistration.engine != Engine::Current()) return nullptr;
  return gCurrentWorld;
}

void PhysicsWorld2D::Add(Collider2D& collider) {
  if (collider.worldSlot_ >= 0) return;
  int slot;
  if (!impl_->freeSlots.empty()) {
    slot = impl_->freeSlots.back();
    impl_->freeSlots.pop_back();
  } else {
    slot = static_cast<int>(impl_->entries.size());
    impl_->entries.emplace_back();
  }
  Impl::Entry& e = impl_->entries[static_cast<std::size_t>(slot)];
  e = Impl::Entry{};
  e.collider = &collider;
  e.id = collider.Id();
  collider.worldSlot_ = slot;
  impl_->order.push_back(slot);
  ++live_;
  impl_->Sync(e, slot);
}

void PhysicsWorld2D::Remove(Collider2D& collider, bool announce) {
  const int slot = collider.worldSlot_;
  if (slot < 0 || static_cast<std::size_t>(slot) >= impl_->entries.size()) return;
  Impl::Entry& e = impl_->entries[static_cast<std::size_t>(slot)];
  if (e.collider != &collider) return;
  impl_->DropFixture(e);
  if (e.body && e.ownBody) impl_->world.DestroyBody(e.body);
  e = Impl::Entry{};
  collider.worldSlot_ = -1;
  std::erase(impl_->order, slot);
  impl_->freeSlots.push_back(slot);
  --live_;
  if (announce) impl_->Depart(collider);
  else std::erase_if(impl_->previous, [id = collider.Id()](const Impl::Pair& p) { return p.a == id || p.b == id; });
}

void PhysicsWorld2D::SyncTransforms() { impl_->SyncAll(); }

void PhysicsWorld2D::AddBody(Rigidbody2D& rb) {
  if (rb.worldSlot_ >= 0) return;
  int slot;
  if (!impl_->freeBodySlots.empty()) {
    slot = impl_->freeBodySlots.back();
    impl_->freeBodySlots.pop_back();
  } else {
    slot = static_cast<int>(impl_->bodies.size());
    impl_->bodies.emplace_back();
  }
  Impl::BodyEntry& b = impl_->bodies[static_cast<std::size_t>(slot)];
  b = Impl::BodyEntry{};
  b.rb = &rb;
  b.id = rb.Id();
  b2BodyDef def;
  def.type = ToB2(rb.type_);
  PoseOf(rb.transform(), b.writtenAt, b.writtenAngle);
  if (Finite(b.writtenAt, b.writtenAngle)) {
    def.position = b.writtenAt;
    def.angle = b.writtenAngle * kDegToRad;
  }
  def.gravityScale = rb.gravityScale_;
  def.fixedRotation = rb.freezeRotation_;
  def.linearVelocity = ToB2(rb.velocity_);
  def.angularVelocity = rb.angularVelocity_ * kDegToRad;
  b.body = impl_->world.CreateBody(&def);
  rb.worldSlot_ = slot;
  impl_->bodyOrder.push_back(slot);
  ++impl_->attachVersion;
}

void PhysicsWorld2D::RemoveBody(Rigidbody2D& rb) {
  const int slot = rb.worldSlot_;
  if (slot < 0 || static_cast<std::size_t>(slot) >= impl_->bodies.size()) return;
  Impl::BodyEntry& b = impl_->bodies[static_cast<std::size_t>(slot)];
  if (b.rb != &rb) return;
  const b2Vec2 v = b.body->GetLinearVelocity();
  rb.velocity_ = Vector2(v.x, v.y);
  rb.angularVelocity_ = b.body->GetAngularVelocity() / kDegToRad;
  // Its colliders leave with it and stand alone (or join another body) at the next sync.
  for (Impl::Entry& e : impl_->entries) {
    if (!e.collider || e.bodySlot != slot) continue;
    impl_->DropFixture(e);
    e.body = nullptr;
    e.bodySlot = -1;
    e.ownBody = true;
    e.attachVersion = ~0u;
  }
  impl_->world.DestroyBody(b.body);
  b = Impl::BodyEntry{};
  rb.worldSlot_ = -1;
  std::erase(impl_->bodyOrder, slot);
  impl_->freeBodySlots.push_back(slot);
  ++impl_->attachVersion;
}

void* PhysicsWorld2D::BodyOf(const Rigidbody2D& rb) const {
  const int slot = rb.worldSlot_;
  if (slot < 0 || static_cast<std::size_t>(slot) >= impl_->bodies.size()) return nullptr;
  const Impl::BodyEntry& b = impl_->bodies[static_cast<std::size_t>(slot)];
  return b.rb == &rb ? b.body : nullptr;
}

Rigidbody2D* PhysicsWorld2D::AttachedBody(const Collider2D& collider) const {
  const int slot = collider.worldSlot_;
  if (slot < 0 || static_cast<std::size_t>(slot) >= impl_->entries.size()) return nullptr;
  const Impl::Entry& e = impl_->entries[static_cast<std::size_t>(slot)];
  if (e.collider != &collider || e.bodySlot < 0 || e.attachVersion != impl_->attachVersion) return nullptr;
  return impl_->bodies[static_cast<std::size_t>(e.bodySlot)].rb;
}

Vector2 PhysicsWorld2D::gravity() const {
  const b2Vec2 g = impl_->world.GetGravity();
  return Vector2(g.x, g.y);
}

void PhysicsWorld2D::SetGravity(Vector2 g) {
  if (std::isfinite(g.x) && std::isfinite(g.y)) impl_->world.SetGravity(ToB2(g));
}

void PhysicsWorld2D::Step(float deltaTime) {
  impl_->SyncAll();
  if (deltaTime > 0) {
    // Pending moves become the velocity that reaches them in this step.
    for (int slot : impl_->bodyOrder) {
      Impl::BodyEntry& b = impl_->bodies[static_cast<std::size_t>(slot)];
      Rigidbody2D& rb = *b.rb;
      if (!rb.hasMove_ && !rb.hasTurn_) continue;
      b.moving = true;
      b.heldVelocity = b.body->GetLinearVelocity();
      b.heldAngular = b.body->GetAngularVelocity();
      if (rb.hasMove_) b.body->SetLinearVelocity((1.0f / deltaTime) * (ToB2(rb.moveTarget_) - b.body->GetPosition()));
      if (rb.hasTurn_) b.body->SetAngularVelocity((rb.turnTarget_ * kDegToRad - b.body->GetAngle()) / deltaTime);
      b.body->SetAwake(true);
    }
    impl_->world.Step(deltaTime, 8, 3);
    for (int slot : impl_->bodyOrder) {
      Impl::BodyEntry& b = impl_->bodies[static_cast<std::size_t>(slot)];
      if (!b.moving) continue;
      Rigidbody2D& rb = *b.rb;
      // Exactly where asked, then back to the velocity it had.
      b.body->SetTransform(rb.hasMove_ ? ToB2(rb.moveTarget_) : b.body->GetPosition(),
                           rb.hasTurn_ ? rb.turnTarget_ * kDegToRad : b.body->GetAngle());
      b.body->SetLinearVelocity(b.heldVelocity);
      b.body->SetAngularVelocity(b.heldAngular);
      rb.hasMove_ = rb.hasTurn_ = false;
    }
    for (int slot : impl_->bodyOrder) {
      Impl::BodyEntry& b = impl_->bodies[static_cast<std::size_t>(slot)];
      impl_->WriteBack(b);
      b.moving = false;
    }
  }
  impl_->FindPairs();
  impl_->BufferEvents();
  impl_->Deliver();
  impl_->DeliverCollisions();
}

int PhysicsWorld2D::OverlapPointAll(Vector2 point, std::vector<Collider2D*>& results, bool includeSensors) {
  results.clear();
  if (!std::isfinite(point.x) || !std::isfinite(point.y)) return 0;
  impl_->SyncAll();
  // Every live collider in the order enabled, the last first: few enough for a linear test, and
  // the order stays the same whatever the broad phase's tree looks like.
  for (auto it = impl_->order.rbegin(); it != impl_->order.rend(); ++it) {
    Impl::Entry& e = impl_->entries[static_cast<std::size_t>(*it)];
    if (!e.hasShape || (!includeSensors && e.collider->isTrigger())) continue;
    if (e.collider->IsDestroyed() || e.collider->gameObject().IsDestroyed()) continue;
    if (e.fixture->TestPoint(ToB2(point))) results.push_back(e.collider);
  }
  return static_cast<int>(results.size());
}

Collider2D* PhysicsWorld2D::OverlapPoint(Vector2 point, bool includeSensors) {
  static thread_local std::vector<Collider2D*> scratch;
  OverlapPointAll(point, scratch, includeSensors);
  return scratch.empty() ? nullptr : scratch.front();
}

bool PhysicsWorld2D::ColliderContains(Collider2D& collider, Vector2 point) {
  const int slot = collider.worldSlot_;
  if (slot < 0) return false;
  Impl::Entry& e = impl_->entries[static_cast<std::size_t>(slot)];
  if (e.bodySlot >= 0) impl_->SyncBody(impl_->bodies[static_cast<std::size_t>(e.bodySlot)]);
  impl_->Sync(e, slot);
  return e.hasShape && e.fixture->TestPoint(ToB2(point));
}

RaycastHit2D PhysicsWorld2D::Raycast(Vector2 origin, Vector2 direction, float distance, bool includeSensors) {
  RaycastHit2D best;
  const float len = direction.magnitude();
  if (!(len > 1e-9f) || !(distance > 0) || !std::isfinite(origin.x) || !std::isfinite(origin.y)) return best;
  const float reach = std::min(distance, 1e7f);
  const Vector2 unit = direction / len;
  impl_->SyncAll();
  struct Nearest : b2RayCastCallback {
    Impl* impl;
    bool sensors;
    RaycastHit2D* hit;
    float reach;
    float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
      Impl::Entry* e = impl->EntryOfFixture(f);
      if (!e || (!sensors && f->IsSensor())) return -1;  // passed over
      if (e->collider->IsDestroyed() || e->collider->gameObject().IsDestroyed()) return -1;
      hit->collider = e->collider;
      hit->point = Vector2(point.x, point.y);
      hit->normal = Vector2(normal.x, normal.y);
      hit->fraction = fraction;
      hit->distance = fraction * reach;
      return fraction;  // clip the ray: only nearer shapes from here on
    }
  } cb;
  cb.impl = impl_.get();
  cb.sensors = includeSensors;
  cb.hit = &best;
  cb.reach = reach;
  impl_->world.RayCast(&cb, ToB2(origin), ToB2(origin + unit * reach));
  return best;
}

namespace Physics2D {
Collider2D* OverlapPoint(Vector2 point) {
  PhysicsWorld2D* w = PhysicsWorld2D::Current();
  return w ? w->OverlapPoint(point) : nullptr;
}
int OverlapPointAll(Vector2 point, std::vector<Collider2D*>& results) {
  results.clear();
  PhysicsWorld2D* w = PhysicsWorld2D::Current();
  return w ? w->OverlapPointAll(point, results) : 0;
}
RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance) {
  PhysicsWorld2D* w = PhysicsWorld2D::Current();
  return w ? w->Raycast(origin, direction, distance) : RaycastHit2D{};
}
}  // namespace Physics2D

}  // namespace engine
