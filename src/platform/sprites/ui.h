#pragma once
// The menus' pieces: images that fill (the loading bar), short text labels,
// buttons' interactable flag and scroll views that move a list inside a
// clipped window. They live in world space like sprites and share their draw
// order (sorting order, then hierarchy order).

#include <optional>
#include <string>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/object.h"
#include "platform/sprites/sprite_library.h"

namespace platform {

class UIImage : public Component {
 public:
  SpriteRef sprite;
  Color color;
  int sortingOrder = 0;
  // World size of the picture; (0, 0) shows the sprite at its own size.
  Vec2 size;
  // Filling from the left (or from the bottom when not horizontal).
  bool fillHorizontal = true;

  // 0..1: the part of the picture shown. Values outside are clamped.
  float fillAmount() const { return fillAmount_; }
  void setFillAmount(float amount);
  // The size the picture is drawn at.
  Vec2 drawSize() const;

 private:
  float fillAmount_ = 1;
};

enum class TextAlignment { Left, Center, Right };
const EnumNames& enumNames(TextAlignment);

class TextLabel : public Component {
 public:
  std::string text;
  float size = 0.5f;  // height of a line in world units
  Color color;
  TextAlignment alignment = TextAlignment::Center;  // about the object's position
  int sortingOrder = 0;
};

// A plain button's switch; the sprite button of the game carries its own behaviour.
class UIButton : public Component {
 public:
  bool interactable = true;
};

// A window of viewportSize (world units, centred on its object) onto its
// content object, which moves inside it. Normalized positions: horizontal 0
// shows the content's left end and 1 its right end; vertical 0 its bottom and
// 1 its top. The finger drags the content (clamped to its ends) and it glides
// on after release, slowing down.
//
// The content's extent is contentSize centred on the content object when
// given, else the box around the sprites and images below the content.
class ScrollView : public Component {
 public:
  ObjectRef content;
  Vec2 viewportSize{4, 2};
  Vec2 contentSize;  // (0, 0): measured from what the content shows
  bool horizontal = true;
  bool vertical = true;
  // Fraction of the glide speed kept after one second.
  float decelerationRate = 0.135f;

  float horizontalNormalizedPosition() const;
  void setHorizontalNormalizedPosition(float value);
  float verticalNormalizedPosition() const;
  void setVerticalNormalizedPosition(float value);

  // The viewport in world space (min, max corners on x and y).
  Vec2 viewportMin() const;
  Vec2 viewportMax() const;
  bool viewportContains(Vec2 world) const;

  // Finger dragging, in world points; update() drives these from the pointer.
  void beginDrag(Vec2 world);
  void dragTo(Vec2 world);
  void endDrag();
  bool dragging() const { return dragging_; }
  // The finger dragging the list has moved it far enough that it is a
  // scroll, not a press: the buttons in the list let go of the press.
  bool scrolling() const { return dragging_ && draggedFar_; }
  // How far (world units) a finger moves the list before it is a scroll.
  static constexpr float kPressCancelDistance = 0.25f;
  // The content's glide speed in world units per second.
  Vec2 velocity() const { return velocity_; }

  void start() override;
  void update() override;
  void disabled() override;

 private:
  struct Span {
    float lo = 0, hi = 0;  // lowest and highest position of the content's near edge
    float scroll = 0;      // content length minus viewport length (negative: it fits)
    float edge = 0;        // the content's near edge (left or bottom) now
  };
  // Axis 0 is x, 1 is y. Empty (all 0) when no content is set.
  Span span(int axis) const;
  void moveEdge(int axis, float edge);
  void setNormalized(int axis, float value);
  float normalized(int axis) const;
  void followPointer();
  void glide(float dt);

  std::optional<float> pending_[2];  // set before the content was there (scene loading)
  bool dragging_ = false;
  bool draggedFar_ = false;
  int pointerId_ = 0;
  Vec2 dragStartPointer_;
  Vec2 dragStartEdge_;
  Vec2 velocity_;  // world units per second
};

}  // namespace platform
