// 2D colliders over Box2D: shapes that follow their transforms, point and ray queries, sensors
// with enter, stay and exit in the physics step, and pointer events through the 2D raycaster.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/math/Quaternion.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2DRaycaster.h"
#include "engine/physics2d/PhysicsWorld2D.h"
#include "engine/core/Screen.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

namespace {

// One log for sensor and pointer events alike, in the order they arrive.
std::vector<std::string> gCalls;
bool gInPhysicsPhase = false;

class SensorRecorder : public Component, public ITriggerHandler2D {
 public:
  void OnTriggerEnter2D(Collider2D& other) override { Note("enter", other); }
  void OnTriggerStay2D(Collider2D& other) override { Note("stay", other); }
  void OnTriggerExit2D(Collider2D& other) override { Note("exit", other); }
  void Note(const char* what, Collider2D& other) {
    // A collider that is switched off counts as departing as well, since its exit is delivered
    // inside SetEnabled and not in the step. An event that names a live, enabled side must come
    // while the flag is up.
    const bool departing = other.IsDestroyed() || other.gameObject().IsDestroyed() || !other.enabled();
    if (!departing) {
      EXPECT_TRUE(gInPhysicsPhase) << "sensor events arrive in the physics step";
    }
    gCalls.push_back(gameObject().name() + "." + what + ":" + other.gameObject().name());
  }
};

// Logs the object's name and the event, as in "Target.down"; the event data is not looked at.
class PointerRecorder : public Component,
                        public IPointerEnterHandler,
                        public IPointerExitHandler,
                        public IPointerDownHandler,
                        public IPointerUpHandler,
                        public IPointerClickHandler {
 public:
  void OnPointerEnter(PointerEventData&) override { Note("enter"); }
  void OnPointerExit(PointerEventData&) override { Note("exit"); }
  void OnPointerDown(PointerEventData&) override { Note("down"); }
  void OnPointerUp(PointerEventData&) override { Note("up"); }
  void OnPointerClick(PointerEventData&) override { Note("click"); }
  void Note(const char* what) { gCalls.push_back(gameObject().name() + "." + what); }
};

class Physics2DTest : public ::testing::Test {
 protected:
  Physics2DTest() {
    gCalls.clear();
    // One physics step per frame, so that a single Step() yields one round of sensor events.
    engine.SetFixedDeltaTime(engine.frameStep());
    // The two hooks bracket the physics step: the flag is up from Animation until Render.
    engine.AddPhaseHook(FramePhase::Animation, [] { gInPhysicsPhase = true; });
    engine.AddPhaseHook(FramePhase::Render, [] { gInPhysicsPhase = false; });
  }
  ~Physics2DTest() override { gInPhysicsPhase = false; }

  // Hands out the log and empties it, so a comparison covers what came since the last call; a bare
  // call throws earlier events away.
  static std::vector<std::string> Calls() {
    auto out = gCalls;
    gCalls.clear();
    return out;
  }
  // Creates an object in the z = 0 plane and returns the new component, through whose gameObject()
  // a test reaches the rest.
  template <class T>
  static T* Make(const char* name, Vector2 at) {
    GameObject* go = GameObject::Create(name);
    go->transform().SetPosition(Vector3(at.x, at.y, 0));
    return go->AddComponent<T>();
  }

  Engine engine;
};

// No frame is stepped in this test, so the queries themselves have to take in changes of size,
// transform and enabled state.
TEST_F(Physics2DTest, ShapesAnswerPointQueriesWhereTheirTransformsPutThem) {
  auto* box = Make<BoxCollider2D>("Box", Vector2(10, 0));
  box->SetSize(Vector2(4, 2));
  auto* circle = Make<CircleCollider2D>("Circle", Vector2(-10, 0));
  circle->SetRadius(1);
  auto* tri = Make<PolygonCollider2D>("Triangle", Vector2(0, 10));
  tri->SetPoints({{0, 0}, {2, 0}, {0, 2}});
  struct Case {
    Vector2 point;
    const char* want;  // null: nothing
  };
  // The box spans x 8 to 12 and y -1 to 1. The point (-10.75, 0.75) is within the circle's
  // bounding square but 1.06 from its centre, outside radius 1, while (-10.5, 0.5) is 0.71 away.
  // For the triangle, x plus y measured from its corner must stay below 2: 0.8 is inside, 3.2 is
  // past the slanted side.
  const Case cases[] = {{{11.9f, 0.9f}, "Box"}, {{12.1f, 0}, nullptr}, {{10, 1.1f}, nullptr},
                        {{-10.75f, 0.75f}, nullptr}, {{-10.5f, 0.5f}, "Circle"}, {{0.4f, 10.4f}, "Triangle"},
                        {{1.6f, 11.6f}, nullptr}};
  for (const Case& c : cases) {
    Collider2D* hit = Physics2D::OverlapPoint(c.point);
    EXPECT_EQ(hit ? hit->gameObject().name() : std::string("none"), c.want ? c.want : "none")
        << c.point.x << ", " << c.point.y;
  }
  // Turned a quarter and scaled: the 4 x 2 box stands 2 wide and 8 high.
  box->transform().SetRotation(Quaternion::Euler(0, 0, 90));
  // The scale acts along the box's own axes, before the turn: its width of 4 becomes 8 and then
  // stands upright. It now covers x 9 to 11 and y -4 to 4, so (10, 3.9) is inside and (11.5, 0) is
  // not.
  box->transform().SetLocalScale(Vector3(2, 1, 1));
  EXPECT_EQ(Physics2D::OverlapPoint(Vector2(10, 3.9f)), box);
  EXPECT_EQ(Physics2D::OverlapPoint(Vector2(11.5f, 0)), nullptr);
  // Switched off: gone from queries.
  box->SetEnabled(false);
  EXPECT_EQ(Physics2D::OverlapPoint(Vector2(10, 0)), nullptr);
}

TEST_F(Physics2DTest, ABadPolygonHasNoShapeInsteadOfStoppingTheWorld) {
  auto* flat = Make<PolygonCollider2D>("Flat", Vector2(0, 0));
  // Three points on one line enclose no area.
  flat->SetPoints({{0, 0}, {1, 0}, {2, 0}});
  auto* bent = Make<PolygonCollider2D>("Bent", Vector2(0, 0));
  bent->SetPoints({{0, 0}, {2, 0}, {1, 0.5f}, {2, 2}, {0, 2}});  // not convex
  engine.Step();
  // This point is inside Bent's outline, so finding nothing shows that no shape was made for it.
  EXPECT_EQ(Physics2D::OverlapPoint(Vector2(0.5f, 0.1f)), nullptr);
  // A good outline on the same component gives it a shape again, with no step in between.
  bent->SetPoints({{0, 0}, {2, 0}, {2, 2}, {0, 2}});
  EXPECT_EQ(Physics2D::OverlapPoint(Vector2(0.5f, 0.1f)), bent);
}

TEST_F(Physics2DTest, RaysStopAtTheNearestSolidShapeAndPassSensors) {
  Make<BoxCollider2D>("Far", Vector2(10, 0));
  Make<BoxCollider2D>("Near", Vector2(5, 0));
  // The closest of the three to the ray's start, but rays pass through triggers.
  Make<CircleCollider2D>("Sensor", Vector2(2, 0))->SetIsTrigger(true);
  // The direction is 3 long, yet the distance below comes out as 4.5, the near face of a unit box
  // at x = 5, so the length of the direction does not scale the result.
  RaycastHit2D hit = Physics2D::Raycast(Vector2(0, 0), Vector2(3, 0));
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider->gameObject().name(), "Near");
  EXPECT_NEAR(hit.point.x, 4.5f, 0.02f);
  EXPECT_NEAR(hit.distance, 4.5f, 0.02f);
  EXPECT_NEAR(hit.normal.x, -1, 1e-4f);
  // A limit of 4 ends the ray half a unit before Near.
  EXPECT_FALSE(Physics2D::Raycast(Vector2(0, 0), Vector2(1, 0), 4));
  EXPECT_FALSE(Physics2D::Raycast(Vector2(0, 0), Vector2(0, 0))) << "no direction, no hit";
  EXPECT_FALSE(Physics2D::Raycast(Vector2(0, 0), Vector2(-1, 0)));
}

TEST_F(Physics2DTest, SensorsReportEnterStayExitOnceEachToBothSidesInTheStep) {
  auto* zone = Make<BoxCollider2D>("Zone", Vector2(0, 0));
  zone->SetSize(Vector2(2, 2));
  zone->SetIsTrigger(true);
  zone->gameObject().AddComponent<SensorRecorder>();
  // No rigidbody is added to either object, unlike in the 3D trigger tests; the colliders alone
  // are enough for sensor events.
  auto* ball = Make<CircleCollider2D>("Ball", Vector2(10, 0));
  ball->gameObject().AddComponent<SensorRecorder>();
  engine.Step();
  EXPECT_TRUE(Calls().empty());
  // The zone's edge is at x = 1, so the ball's centre stays outside while its rim overlaps.
  ball->transform().SetPosition(Vector3(1.3f, 0, 0));  // the circle's edge reaches into the box
  engine.Step();
  // The sensor is told first, then the visitor, and the first frame of the overlap brings no stay.
  EXPECT_EQ(Calls(), (std::vector<std::string>{"Zone.enter:Ball", "Ball.enter:Zone"}));
  engine.Step();
  EXPECT_EQ(Calls(), (std::vector<std::string>{"Zone.stay:Ball", "Ball.stay:Zone"}));
  ball->transform().SetPosition(Vector3(10, 0, 0));
  engine.Step();
  EXPECT_EQ(Calls(), (std::vector<std::string>{"Zone.exit:Ball", "Ball.exit:Zone"}));
  engine.Step();
  EXPECT_TRUE(Calls().empty());
}

TEST_F(Physics2DTest, ASideThatGoesEndsThePairWithOneExitToTheOther) {
  auto* zone = Make<BoxCollider2D>("Zone", Vector2(0, 0));
  zone->SetIsTrigger(true);
  zone->gameObject().AddComponent<SensorRecorder>();
  auto* ball = Make<CircleCollider2D>("Ball", Vector2(0, 0));
  ball->gameObject().AddComponent<SensorRecorder>();
  engine.Step();
  // Drops the enter events of both sides.
  Calls();
  GameObject::Destroy(&ball->gameObject());
  engine.Step();
  // Ball has a recorder too, but logs no exit of its own, and Zone gets no stay in the frame of
  // the destruction.
  EXPECT_EQ(Calls(), (std::vector<std::string>{"Zone.exit:Ball"}));
  engine.Step();
  EXPECT_TRUE(Calls().empty());

  // Has no recorder, so only Zone's half of the pair shows in the log.
  auto* other = Make<CircleCollider2D>("Other", Vector2(0, 0));
  engine.Step();
  EXPECT_EQ(Calls(), (std::vector<std::string>{"Zone.enter:Other"}));
  other->SetEnabled(false);
  // Read without a step: the exit was delivered during SetEnabled. The step after it must not
  // report the exit again.
  EXPECT_EQ(Calls(), (std::vector<std::string>{"Zone.exit:Other"}));
  engine.Step();
  EXPECT_TRUE(Calls().empty());
}

TEST_F(Physics2DTest, TheRaycasterGivesPointerEventsToCollidersOnInterfaceObjects) {
  Screen::SetResolution(800, 600);
  auto* events = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
  GameObject::Create("Raycaster")->AddComponent<Physics2DRaycaster>();
  // An interface object's collider follows its rectangle's place in screen pixels.
  RectTransform* rt = RectTransform::CreateObject("Target");
  // With a size of 100 x 100 the collider covers x 150 to 250 and y 100 to 200 in screen pixels,
  // so the press at (220, 160) lands on it.
  rt->transform().SetPosition(Vector3(200, 150, 0));
  rt->gameObject().AddComponent<BoxCollider2D>()->SetSize(Vector2(100, 100));
  rt->gameObject().AddComponent<PointerRecorder>();
  events->InjectPointerDown(0, Vector2(220, 160));
  // The injected press is dealt with during the step, so down and up fall into separate frames
  // here.
  engine.Step();
  events->InjectPointerUp(0, Vector2(220, 160));
  engine.Step();
  // The exit follows the click although the pointer did not move: lifting it also ends the hover.
  EXPECT_EQ(Calls(), (std::vector<std::string>{"Target.enter", "Target.down", "Target.up", "Target.click", "Target.exit"}));
  // The collider now covers x 550 to 650, so the same press point has nothing under it.
  rt->transform().SetPosition(Vector3(600, 150, 0));
  events->InjectPointerDown(0, Vector2(220, 160));
  events->InjectPointerUp(0, Vector2(220, 160));
  engine.Step();
  EXPECT_TRUE(Calls().empty()) << "moved away with its object";
  // The resolution is static state, so it is put back for later tests.
  Screen::Reset();
}

}  // namespace
