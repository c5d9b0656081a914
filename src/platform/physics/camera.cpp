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

// Where an object stands among its siblings (or the scene's roots).
std::size_t siblingIndex(const Engine& engine, const SceneObject& o) {
  const auto& row = o.parent() ? o.parent()->children() : engine.roots();
  for (std::size_t i = 0; i < row.size(); ++i)
    if (row[i].get() == &o) return i;
  return row.size();
}

// Whether a comes before b in a walk of the scene, parents before their children.
bool comesBefore(const Engine& engine, const SceneObject& a, const SceneObject& b) {
  constexpr std::size_t kDeepest = 64;
  const SceneObject* up[2][kDeepest];
  std::size_t depth[2] = {0, 0};
  for (int k = 0; k < 2; ++k)
    for (const SceneObject* o = k ? &b : &a; o && depth[k] < kDeepest; o = o->parent()) up[k][depth[k]++] = o;
  // From the roots down to where the two lines part.
  std::size_t i = depth[0], j = depth[1];
  while (i > 0 && j > 0 && up[0][i - 1] == up[1][j - 1]) --i, --j;
  if (i == 0) return j > 0;  // a is b, or one of b's parents
  if (j == 0) return false;
  return siblingIndex(engine, *up[0][i - 1]) < siblingIndex(engine, *up[1][j - 1]);
}

}  // namespace

void CameraList::add(Camera& camera) {
  if (std::find(live_.begin(), live_.end(), &camera) == live_.end()) live_.push_back(&camera);
}

void CameraList::remove(Camera& camera) { live_.erase(std::remove(live_.begin(), live_.end(), &camera), live_.end()); }

Camera* CameraList::first(bool tagged, bool only2D) const {
  Camera* best = nullptr;
  for (Camera* c : live_) {
    if (c->removed() || !c->isEnabled() || (only2D && !c->isMain2D)) continue;
    if (tagged && !c->object().compareTag("MainCamera")) continue;
    if (!best || comesBefore(c->engine(), c->object(), best->object())) best = c;
  }
  return best;
}

void Camera::enabled() {
  if (auto* list = engine().system<CameraList>()) list->add(*this);
}

void Camera::disabled() {
  if (auto* list = engine().system<CameraList>()) list->remove(*this);
}

Camera* Camera::main(Engine& engine) {
  if (const auto* list = engine.system<CameraList>()) {
    if (Camera* tagged = list->first(true, false)) return tagged;
    return list->first(false, false);
  }
  // An engine without the list (a bare test set-up): walk the scene.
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
  if (const auto* list = engine.system<CameraList>()) return list->first(false, true);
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
