/*
 * Checks ray casts against boxes, the camera's conversions between screen and world, the choice of
 * main camera and the loading of these components from scene data. Each test builds its own
 * TestGame, changes objects directly and queries at once. No frame is run in between, so the
 * answers must reflect a change as soon as it is made. Distances are in world units, and unit
 * boxes reach 0.5 from their centre.
 */
#include <gtest/gtest.h>

#include "physics_fixture.h"

using namespace physics_test;
using testing_support::TestGame;

namespace {

TEST(Raycast, FindsTheNearestLiveColliderWithinItsLength) {
  TestGame g;
  SceneObject& back = box(g.engine, "back", {0, 0, 5}, false);
  SceneObject& front = box(g.engine, "front", {0, 0, 2}, true);  // triggers catch rays too
  SceneObject& flat = g.engine.createObject("flat");
  flat.setPosition({3, 0, 1});
  flat.addComponent<BoxCollider2D>();
  const PhysicsSystem& p = physics(g.engine);
  // The distance is still measured in world units: 11.5 below, not 5.75 as it would be if counted
  // in lengths of this direction.
  const Ray ray{{0, 0, -10}, {0, 0, 2}};  // the length of the direction does not matter

  auto hit = p.raycast(ray, 100);
  ASSERT_TRUE(hit);
  EXPECT_EQ(&hit->collider->object(), &front);
  // The front face is at 2 - 0.5 = 1.5, which is 11.5 from the origin at -10. A length of 11.4
  // therefore just fails to reach it.
  EXPECT_NEAR(hit->distance, 11.5f, 1e-4);
  EXPECT_NEAR(hit->point.z, 1.5f, 1e-4);
  EXPECT_FALSE(p.raycast(ray, 11.4f));

  front.setActive(false);
  // An inactive object and a disabled collider are both passed over, the first letting the ray
  // through to the box behind.
  EXPECT_EQ(&p.raycast(ray, 100)->collider->object(), &back);
  back.getComponent<BoxCollider>().setEnabled(false);
  EXPECT_FALSE(p.raycast(ray, 100));

  // A 2D box is a flat box at its object's z; a 3D-only cast passes through it.
  const Ray atFlat{{3.2f, 0.3f, -10}, {0, 0, 1}};
  auto flatHit = p.raycast(atFlat, 100);
  ASSERT_TRUE(flatHit);
  EXPECT_EQ(&flatHit->collider->object(), &flat);
  // The flat box has no depth, so the hit is at its z of 1 exactly: 1 - (-10) = 11.
  EXPECT_NEAR(flatHit->distance, 11, 1e-4);
  EXPECT_FALSE(p.raycast(atFlat, 100, RayTargets::Only3D));
  // A ray that starts inside a box, or passes beside it, misses it.
  back.getComponent<BoxCollider>().setEnabled(true);
  EXPECT_FALSE(p.raycast({{0, 0, 5}, {0, 0, 1}}, 100));
  // Coming from the other side, the ray meets the face at 5.5, and 8 - 5.5 = 2.5.
  EXPECT_NEAR(p.raycast({{0, 0, 8}, {0, 0, -1}}, 100)->distance, 2.5f, 1e-4);
  EXPECT_FALSE(p.raycast({{3.6f, 0, -10}, {0, 0, 1}}, 100));
}

TEST(Raycast, TheButtonTestWantsNothingCloserThanTheHitLessOneHundredth) {
  struct Case {
    const char* what;
    float otherZ;  // front face of a unit box at otherZ is otherZ - 0.5
    bool targetFirst;
  };
  // The target's face is at distance 9.5, so anything hit before 9.49 blocks it. With otherZ =
  // -0.02 the other face is at 9.48 and blocks; with -0.005 it is at 9.495 and does not.
  const Case cases[] = {
      {"the other lies well in front", -1.0f, false},
      {"the other lies just more than 0.01 in front", -0.02f, false},
      {"the other lies less than 0.01 in front", -0.005f, true},
      {"same depth", 0.0f, true},
      {"behind", 1.0f, true},
  };
  for (const auto& c : cases) {
    TestGame g;
    SceneObject& target = box(g.engine, "target", {0, 0, 0}, false);
    box(g.engine, "other", {0, 0, c.otherZ}, false);
    const Collider& collider = target.getComponent<BoxCollider>();
    const Ray ray{{0, 0, -10}, {0, 0, 1}};
    EXPECT_EQ(rayHitsFirst(physics(g.engine), ray, collider, 100), c.targetFirst) << c.what;
  }
  TestGame g;
  SceneObject& target = box(g.engine, "target", {0, 0, 0}, false);
  const Collider& collider = target.getComponent<BoxCollider>();
  // The target's face at 9.5 lies past the length of 9, so the ray never reaches it.
  EXPECT_FALSE(rayHitsFirst(physics(g.engine), {{0, 0, -10}, {0, 0, 1}}, collider, 9)) << "beyond the length";
  EXPECT_FALSE(rayHitsFirst(physics(g.engine), {{2, 0, -10}, {0, 0, 1}}, collider, 100)) << "beside it";
}

// The half extents are in world units, the size in pixels.
struct ScreenCase {
  int width, height;
  float halfWidth, halfHeight;
};

TEST(Camera, AlwaysShowsTheReferenceAreaAndConvertsBothWays) {
  // The reference area is 8.8889 x 5 in half extents. A wider screen keeps the height and gains
  // width: 5 * 2520 / 1080 = 11.6667. A narrower one keeps the width and gains height: 8.8889 *
  // 768 / 1024 = 6.6667.
  const ScreenCase cases[] = {
      {1280, 720, 8.8889f, 5.0f},     // 16:9
      {2520, 1080, 11.6667f, 5.0f},   // 21:9: wider
      {1024, 768, 8.8889f, 6.6667f},  // 4:3: taller
  };
  for (const auto& c : cases) {
    TestGame g;
    Display::find(g.engine)->setSize(c.width, c.height);
    Camera& cam = camera(g.engine, {1, 2, -10});
    const std::string at = std::to_string(c.width) + "x" + std::to_string(c.height);
    const Vec2 half = cam.visibleHalfExtents();
    EXPECT_NEAR(half.x, c.halfWidth, 1e-3) << at;
    EXPECT_NEAR(half.y, c.halfHeight, 1e-3) << at;

    // Top-left pixel, the centre, and the bottom-right pixel.
    const Vec3 topLeft = cam.screenToWorld({0, 0});
    EXPECT_NEAR(topLeft.x, 1 - c.halfWidth, 1e-3) << at;
    // Screen y grows downwards and world y upwards, so pixel row 0 is the top edge, above the
    // camera's y of 2.
    EXPECT_NEAR(topLeft.y, 2 + c.halfHeight, 1e-3) << at;
    EXPECT_NEAR(topLeft.z, -10, 1e-5) << at;
    // The second argument is the depth in front of the camera: -10 + 10 gives z = 0. Left out, the
    // point lies at the camera's own z, as above.
    const Vec3 centre = cam.screenToWorld({c.width / 2.0f, c.height / 2.0f}, 10);
    EXPECT_NEAR(centre.x, 1, 1e-4) << at;
    EXPECT_NEAR(centre.y, 2, 1e-4) << at;
    EXPECT_NEAR(centre.z, 0, 1e-5) << at;
    const Vec3 bottomRight = cam.screenToWorld({float(c.width), float(c.height)});
    EXPECT_NEAR(bottomRight.x, 1 + c.halfWidth, 1e-3) << at;
    EXPECT_NEAR(bottomRight.y, 2 - c.halfHeight, 1e-3) << at;

    const Vec2 px = cam.worldToScreen({-3.5f, 4.25f, 0});
    // Depth does not survive the trip through the screen, so only x and y are compared.
    const Vec3 back = cam.screenToWorld(px);
    EXPECT_NEAR(back.x, -3.5f, 1e-3) << at;
    EXPECT_NEAR(back.y, 4.25f, 1e-3) << at;
    const Ray ray = cam.screenRay(px);
    EXPECT_NEAR(ray.origin.x, -3.5f, 1e-3) << at;
    // The view is orthographic: another pixel shifts the ray's origin, while its direction stays
    // straight along z.
    EXPECT_EQ(ray.direction, Vec3(0, 0, 1)) << at;
  }
}

TEST(Camera, TheMainCameraIsTheTaggedOneElseTheFirstActive) {
  TestGame g;
  EXPECT_EQ(Camera::main(g.engine), nullptr);
  // With no camera main() returns null, but requireMain() throws, so only the first suits callers
  // that can do without one.
  EXPECT_THROW(Camera::requireMain(g.engine), LookupError);
  SceneObject& first = g.engine.createObject("first");
  Camera& plain = first.addComponent<Camera>();
  EXPECT_EQ(Camera::main(g.engine), &plain);
  Camera& tagged = camera(g.engine);
  EXPECT_EQ(Camera::main(g.engine), &tagged);
  tagged.object().setActive(false);
  EXPECT_EQ(Camera::main(g.engine), &plain);

  // Unlike main(), main2D() has no fallback: an active camera exists here, yet the result is null
  // until one sets isMain2D.
  EXPECT_EQ(Camera::main2D(g.engine), nullptr);
  SceneObject& ui = g.engine.createObject("ui");
  Camera& ui2D = ui.addComponent<Camera>();
  ui2D.isMain2D = true;
  EXPECT_EQ(Camera::main2D(g.engine), &ui2D);
}

TEST(Camera, OfTwoTaggedCamerasTheFirstInTheSceneIsMainHoweverTheyCameAndWent) {
  TestGame g;
  SceneObject& rig = g.engine.createObject("rig");
  // Scene order goes down into children before the next root, so holder, under rig, comes before
  // late although both hang at different depths.
  SceneObject& holder = g.engine.createObject("holder", &rig);
  SceneObject& late = g.engine.createObject("late");
  late.setTag("MainCamera");
  Camera& lateCamera = late.addComponent<Camera>();
  EXPECT_EQ(Camera::main(g.engine), &lateCamera);
  // Tagged and switched on after the other, but earlier in the scene (under a parent).
  holder.setTag("MainCamera");
  Camera& deep = holder.addComponent<Camera>();
  EXPECT_EQ(Camera::main(g.engine), &deep);
  deep.setEnabled(false);
  EXPECT_EQ(Camera::main(g.engine), &lateCamera);
  deep.setEnabled(true);
  // Switching off the parent is enough to rule out the camera below it, though its own object and
  // component remain on.
  rig.setActive(false);
  EXPECT_EQ(Camera::main(g.engine), &lateCamera);
  rig.setActive(true);
  EXPECT_EQ(Camera::main(g.engine), &deep);
  // Removed at once, without a frame, so main() must not hold on to the destroyed camera.
  g.engine.destroyNow(holder);
  EXPECT_EQ(Camera::main(g.engine), &lateCamera);
  late.setTag("Untagged");
  EXPECT_EQ(Camera::main(g.engine), &lateCamera) << "no tagged camera: the first active one";
}

TEST(Camera, SceneFilesSetItsFields) {
  TestGame g;
  // The scene key main2D sets isMain2D. The second object carries a 3D and a 2D box together, and
  // each must receive its own size.
  ASSERT_TRUE(g.load(R"({"objects": [{"name": "cam", "tag": "MainCamera", "position": [0, 0, -10],
      "components": [{"type": "Camera", "orthographicSize": 6, "main2D": true, "background": [0.2, 0.4, 0.6, 1]}]},
      {"name": "box", "components": [{"type": "BoxCollider", "center": [1, 0, 0], "size": [2, 2, 2], "isTrigger": true},
                                     {"type": "BoxCollider2D", "offset": [0, 1], "size": [3, 1]},
                                     {"type": "Rigidbody"}]}]})"))
      << g.lastError();
  Camera* cam = Camera::main(g.engine);
  ASSERT_NE(cam, nullptr);
  EXPECT_EQ(cam->orthographicSize, 6);
  EXPECT_TRUE(cam->isMain2D);
  EXPECT_EQ(cam->background, (Color{0.2f, 0.4f, 0.6f, 1}));
  SceneObject& b = g.engine.require("box");
  EXPECT_TRUE(b.getComponent<BoxCollider>().isTrigger());
  EXPECT_EQ(b.getComponent<BoxCollider>().size(), Vec3(2, 2, 2));
  EXPECT_EQ(b.getComponent<BoxCollider2D>().size(), Vec2(3, 1));
  EXPECT_NE(b.findComponent<Rigidbody>(), nullptr);
}

}  // namespace
