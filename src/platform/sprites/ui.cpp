/*
 * Clamps image fills and moves a scroll view's content inside its window. On each update the
 * scroll view first follows the pointer, then glides if no drag is going on. Dragging, gliding and
 * normalized positions all measure one axis with span and shift the content through moveEdge, so
 * they agree on where its ends are. Dragging leaves its smoothed speed in velocity_, which the
 * glide then uses up. Normalized positions set before the content or object is there wait in
 * pending_ until start.
 */
#include "platform/sprites/ui.h"

#include <algorithm>
#include <cmath>

#include "platform/engine.h"
#include "platform/physics/camera.h"
#include "platform/physics/input.h"
#include "platform/sprites/sprite_renderer.h"

namespace platform {

const EnumNames& enumNames(TextAlignment) {
  static const EnumNames names{{"Left", 0}, {"Center", 1}, {"Right", 2}};
  return names;
}

void UIImage::setFillAmount(float amount) {
  // Written so that NaN ends up empty, not as a fill the window cannot draw.
  fillAmount_ = amount > 0 ? (amount < 1 ? amount : 1.0f) : 0.0f;
}

Vec2 UIImage::drawSize() const {
  if (size.x != 0 || size.y != 0 || !sprite) return size;
  return sprite->worldSize();
}

namespace {

constexpr float kStopSpeed = 0.01f;       // world units per second below which a glide ends
constexpr float kVelocitySmoothing = 10;  // how fast the measured drag speed follows the finger

struct Box {
  bool empty = true;
  Vec2 min, max;
  void add(const SpriteBounds& b) {
    // The first box is copied whole; merging it with the zero min and max would stretch the result
    // to the world origin.
    if (empty) {
      min = b.min.xy();
      max = b.max.xy();
      empty = false;
      return;
    }
    min = {std::min(min.x, b.min.x), std::min(min.y, b.min.y)};
    max = {std::max(max.x, b.max.x), std::max(max.y, b.max.y)};
  }
};

// The box around every picture below an active object, in world space.
void measure(const SceneObject& object, Box& box) {
  // Returning here skips the children too, so an inactive object hides its whole subtree from the
  // measurement.
  if (!object.activeSelf()) return;
  for (const auto& c : object.components()) {
    if (c->removed()) continue;
    if (auto* r = dynamic_cast<const SpriteRenderer*>(c.get())) {
      if (r->sprite) box.add(r->worldBounds());
    } else if (auto* image = dynamic_cast<const UIImage*>(c.get())) {
      if (image->sprite) box.add(quadBounds(spriteQuadMatrix(object, *image->sprite, image->drawSize())));
    }
  }
  for (const auto& child : object.children()) measure(*child, box);
}

float axisOf(Vec2 v, int axis) { return axis == 0 ? v.x : v.y; }
void setAxis(Vec2& v, int axis, float value) { (axis == 0 ? v.x : v.y) = value; }

}  // namespace

// The scale's absolute value keeps min below max when the object is mirrored by a negative scale.
Vec2 ScrollView::viewportMin() const {
  Vec3 p = object().position();
  Vec3 s = object().lossyScale();
  return {p.x - std::abs(s.x) * viewportSize.x * 0.5f, p.y - std::abs(s.y) * viewportSize.y * 0.5f};
}

Vec2 ScrollView::viewportMax() const {
  Vec3 p = object().position();
  Vec3 s = object().lossyScale();
  return {p.x + std::abs(s.x) * viewportSize.x * 0.5f, p.y + std::abs(s.y) * viewportSize.y * 0.5f};
}

bool ScrollView::viewportContains(Vec2 world) const {
  Vec2 lo = viewportMin(), hi = viewportMax();
  return lo.x <= world.x && world.x <= hi.x && lo.y <= world.y && world.y <= hi.y;
}

// Compares content and window along one axis. For a window from -2 to 2 and content 10 long,
// scroll is 6 and the near edge may lie from -8 (far edges together) to -2 (near edges together).
ScrollView::Span ScrollView::span(int axis) const {
  Span s;
  SceneObject* c = content.get();
  if (!c) return s;
  float at = axis == 0 ? c->position().x : c->position().y;
  float near, far;
  if (contentSize.x != 0 || contentSize.y != 0) {
    float half = axisOf(contentSize, axis) * 0.5f;
    near = at - half;
    far = at + half;
  } else {
    Box box;
    measure(*c, box);
    near = box.empty ? at : axisOf(box.min, axis);
    far = box.empty ? at : axisOf(box.max, axis);
  }
  float vNear = axisOf(viewportMin(), axis), vFar = axisOf(viewportMax(), axis);
  s.edge = near;
  s.scroll = (far - near) - (vFar - vNear);
  // Normalized 0 puts the near edges together, 1 the far edges.
  s.lo = std::min(vNear, vNear - s.scroll);
  // For content that fits, scroll is negative and the two ends swap. Taking min and max keeps lo
  // at or below hi, which std::clamp requires.
  s.hi = std::max(vNear, vNear - s.scroll);
  return s;
}

// Shifts the content by the distance its near edge has to travel, so it works wherever the content
// object's position lies relative to that edge.
void ScrollView::moveEdge(int axis, float edge) {
  SceneObject* c = content.get();
  if (!c) return;
  float by = edge - span(axis).edge;
  Vec3 p = c->position();
  (axis == 0 ? p.x : p.y) += by;
  c->setPosition(p);
}

float ScrollView::normalized(int axis) const {
  // Set before the content was there and not applied yet, or without its
  // object (no window to measure against): it reads as set.
  if (pending_[axis] || !content.get() || !attached()) return pending_[axis].value_or(0);
  Span s = span(axis);
  // Content exactly as long as its window has no travel, and the division below would be by zero.
  if (s.scroll == 0) return 0;
  float vNear = axisOf(viewportMin(), axis);
  return (vNear - s.edge) / s.scroll;
}

void ScrollView::setNormalized(int axis, float value) {
  value = value > 0 ? (value < 1 ? value : 1.0f) : 0.0f;
  if (!content.get() || !attached()) {
    pending_[axis] = value;
    return;
  }
  // The waiting value must go, or normalized would keep returning it instead of the measured
  // position. Clearing the speed below keeps a running glide from carrying the list off the new
  // position.
  pending_[axis].reset();
  setAxis(velocity_, axis, 0);
  Span s = span(axis);
  moveEdge(axis, axisOf(viewportMin(), axis) - value * s.scroll);
}

float ScrollView::horizontalNormalizedPosition() const { return normalized(0); }
void ScrollView::setHorizontalNormalizedPosition(float value) { setNormalized(0, value); }
float ScrollView::verticalNormalizedPosition() const { return normalized(1); }
void ScrollView::setVerticalNormalizedPosition(float value) { setNormalized(1, value); }

void ScrollView::start() {
  for (int axis = 0; axis < 2; ++axis)
    if (pending_[axis]) setNormalized(axis, *pending_[axis]);
}

void ScrollView::beginDrag(Vec2 world) {
  if (!content.get()) return;
  dragging_ = true;
  dragStartPointer_ = world;
  dragStartEdge_ = {span(0).edge, span(1).edge};
  velocity_ = {};
  draggedFar_ = false;
}

void ScrollView::dragTo(Vec2 world) {
  if (!dragging_ || !content.get()) return;
  float dt = engine().clock().deltaTime;
  const bool moves[2] = {horizontal, vertical};
  for (int axis = 0; axis < 2; ++axis) {
    if (!moves[axis]) continue;
    Span s = span(axis);
    if (s.scroll <= 0) continue;  // a list that fits its window stays put
    // Measured from the start of the drag rather than added up frame by frame, so after
    // overshooting an end the finger must come back the same distance before the list moves again.
    // From edge -2, a finger going from 1 to 0.5 wants -2.5.
    float wanted = axisOf(dragStartEdge_, axis) + axisOf(world, axis) - axisOf(dragStartPointer_, axis);
    float edge = std::clamp(wanted, s.lo, s.hi);
    moveEdge(axis, edge);
    if (dt > 0) {
      // Smoothed, so one jerky frame at the end does not decide the glide.
      float speed = (edge - s.edge) / dt;
      float v = axisOf(velocity_, axis);
      // At dt 0.02 the factor is 0.2, so a measured speed of 5 lifts a velocity of 0 to 1. A
      // finger held still measures 0 and drains the speed before release. The min keeps a long
      // frame from overshooting the measured speed.
      setAxis(velocity_, axis, v + (speed - v) * std::min(1.0f, dt * kVelocitySmoothing));
    }
  }
}

void ScrollView::endDrag() {
  dragging_ = false;
  draggedFar_ = false;
}

void ScrollView::glide(float dt) {
  if (dt <= 0) return;
  const bool moves[2] = {horizontal, vertical};
  // Raising the rate to dt makes the slowdown independent of frame rate: at 0.135, two steps of
  // half a second each keep about 0.367, together 0.135. A rate of 0 stops the glide at once and 1
  // never slows it.
  float keep = std::pow(std::clamp(decelerationRate, 0.0f, 1.0f), dt);
  for (int axis = 0; axis < 2; ++axis) {
    float v = axisOf(velocity_, axis) * keep;
    if (!moves[axis] || std::abs(v) < kStopSpeed) v = 0;
    if (v != 0) {
      Span s = span(axis);
      float edge = s.edge + v * dt;
      if (edge <= s.lo || edge >= s.hi) v = 0;  // an end of the list stops it
      moveEdge(axis, std::clamp(edge, s.lo, s.hi));
    }
    setAxis(velocity_, axis, v);
  }
}

void ScrollView::followPointer() {
  Input* input = Input::find(engine());
  if (!input) return;
  Camera* camera = Camera::main(engine());
  if (!camera) {
    dragging_ = false;
    return;
  }
  if (!dragging_) {
    // The first finger that goes down inside the window drags the list.
    for (const Touch& t : input->pointers()) {
      if (t.phase != TouchPhase::Began) continue;
      Vec2 p = camera->screenToWorld(t.position, 0).xy();
      if (!viewportContains(p)) continue;
      beginDrag(p);
      pointerId_ = t.fingerId;
      return;
    }
    return;
  }
  const Touch* t = input->pointer(pointerId_);
  // A pointer that has vanished from the input counts as lifted, so a drag cannot outlive its
  // finger.
  const bool lifted = !t || t->phase == TouchPhase::Ended || t->phase == TouchPhase::Cancelled;
  if (!lifted) {
    Vec2 p = camera->screenToWorld(t->position, 0).xy();
    dragTo(p);
    const Vec2 moved = p - dragStartPointer_;
    // Once set, this stays set until the drag ends, so a finger that returns to its starting point
    // is still scrolling. Squared lengths are compared to avoid a square root.
    if (moved.x * moved.x + moved.y * moved.y > kPressCancelDistance * kPressCancelDistance) draggedFar_ = true;
  }
  if (lifted) endDrag();
}

void ScrollView::update() {
  // The pointer goes first, so the frame that releases the list already glides.
  followPointer();
  if (!dragging_) glide(engine().clock().deltaTime);
}

void ScrollView::disabled() {
  dragging_ = false;
  draggedFar_ = false;
  // Without this, a view enabled again would resume its old glide.
  velocity_ = {};
}

}  // namespace platform
