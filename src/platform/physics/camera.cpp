#include "platform/physics/camera.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/physics/display.h"
#include "platform/physics/input.h"
#include "platform/physics/pointer_events.h"

namespace platform {

namespace {

// The first enabled camera on the object (no list is built: drags ask every frame).
Camera* cameraOn(const SceneObject& o, bool only2D) {
  for (const auto& c : o.components())
    if (auto* cam = dynamic_cast<Camera*>(c.get()))
      if (!cam->removed() && cam->isEnabled() && (!only2D || cam->isMain2D)) return cam;
  return nullptr;
}

}  // namespace

Camera* Camera::main(Engine& engine) {
  Camera* tagged = nullptr;
  Camera* first = nullptr;
  engine.visitActive([&](SceneObject& o) {
    Camera* c = cameraOn(o, false);
    if (!c) return true;
    if (!first) first = c;
    if (o.compareTag("MainCamera")) tagged = c;
    return tagged == nullptr;
  });
  return tagged ? tagged : first;
}

Camera& Camera::requireMain(Engine& engine) {
  if (Camera* c = main(engine)) return *c;
  throw LookupError("the scene has no active camera");
}

Camera* Camera::main2D(Engine& engine) {
  Camera* found = nullptr;
  engine.visitActive([&](SceneObject& o) {
    found = cameraOn(o, true);
    return found == nullptr;
  });
  return found;
}

Vec2 Camera::screenSize() const {
  if (const Display* d = Display::find(engine())) return d->size();
  return {float(Display::kDefaultWidth), float(Display::kDefaultHeight)};
}

Vec2 Camera::visibleHalfExtents() const {
  const Vec2 screen = screenSize();
  const float aspect = screen.x / screen.y;
  // The reference area fits on every screen; the spare room goes to the longer side.
  const float halfHeight = std::max(orthographicSize, orthographicSize * kReferenceAspect / aspect);
  return {halfHeight * aspect, halfHeight};
}

Vec3 Camera::screenToWorld(Vec2 px, float depth) const {
  const Vec2 screen = screenSize();
  const Vec2 half = visibleHalfExtents();
  const Vec3 eye = object().position();
  return {eye.x + (px.x / screen.x * 2 - 1) * half.x, eye.y + (1 - px.y / screen.y * 2) * half.y, eye.z + depth};
}

Vec2 Camera::worldToScreen(Vec3 world) const {
  const Vec2 screen = screenSize();
  const Vec2 half = visibleHalfExtents();
  const Vec3 eye = object().position();
  return {((world.x - eye.x) / half.x + 1) * 0.5f * screen.x, (1 - (world.y - eye.y) / half.y) * 0.5f * screen.y};
}

Ray Camera::screenRay(Vec2 px) const { return {screenToWorld(px, 0), {0, 0, 1}}; }

Vec3 Camera::pointerWorld(Engine& engine, float depth) {
  Vec2 px;
  if (const PointerEvents* events = PointerEvents::find(engine); events && events->pressedBefore())
    px = events->holdingPosition();  // the finger that holds (or last held) a thing, not a resting one
  else if (const Input* input = Input::find(engine))
    px = input->pointerPosition();
  return requireMain(engine).screenToWorld(px, depth);
}

}  // namespace platform
