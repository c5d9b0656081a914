#pragma once
// Sprite renderers and sprite masks: what a scene object shows, in which draw
// order, and how masks cut it.
//
// Masks: an enabled mask on an active object affects every renderer whose
// mask interaction asks for it. A mask with a custom range affects only the
// renderers whose sorting order lies in (backSortingOrder, frontSortingOrder].
//   VisibleInsideMask   the renderer shows only where some affecting mask covers it
//   VisibleOutsideMask  the renderer shows only where no affecting mask covers it
// A mask covers the opaque part of its own sprite; the mask itself is not drawn.

#include <string_view>

#include "platform/component.h"
#include "platform/fields.h"
#include "platform/math.h"
#include "platform/sprites/sprite_library.h"

namespace platform {

enum class MaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };
const EnumNames& enumNames(MaskInteraction);

// An axis-aligned box in world space.
struct SpriteBounds {
  Vec3 min;
  Vec3 max;
  Vec3 center() const { return (min + max) * 0.5f; }
  Vec3 size() const { return max - min; }
  Vec3 extents() const { return size() * 0.5f; }
  // Strictly inside on x and y (z is not tested).
  bool containsXY(Vec3 p) const { return min.x < p.x && p.x < max.x && min.y < p.y && p.y < max.y; }
};

// The world matrix that takes a sprite's unit square ((0,0) its bottom-left
// corner, (1,1) its top-right) to where the object shows it: the sprite's
// size and pivot, then flips, then an extra render-only scale about the pivot,
// then the object's world transform.
Mat4 spriteQuadMatrix(const SceneObject& object, const Sprite& sprite, Vec2 size, bool flipX = false,
                      bool flipY = false, Vec2 renderScale = {1, 1});
// The same from the object's world matrix, when it is known already.
Mat4 spriteQuadMatrix(const Mat4& objectToWorld, const Sprite& sprite, Vec2 size, bool flipX = false,
                      bool flipY = false, Vec2 renderScale = {1, 1});
// The world box around a unit-square matrix's four corners.
SpriteBounds quadBounds(const Mat4& quad);

class SpriteRenderer : public Component {
 public:
  SpriteRef sprite;
  Color color;  // tints the picture; color.a is its opacity
  int sortingOrder = 0;
  MaskInteraction maskInteraction = MaskInteraction::None;
  bool flipX = false;
  bool flipY = false;

  // The box around the sprite's picture (flips included) through the object's world transform.
  // With no sprite: an empty box at the object's position.
  SpriteBounds worldBounds() const;

  // The collection of the current sprite; nullptr when no sprite is set.
  const SpriteCollection* collection() const;
  // The id of the current sprite in its collection; -1 when no sprite is set.
  int spriteId() const;
  // The id of a sprite of the current collection by its name there; -1 when
  // there is no sprite or the collection lacks that name.
  int spriteIdByName(std::string_view shortName) const;
  // Shows another sprite of the current collection; -1 (or an id it lacks) changes nothing.
  void setSpriteById(int id);
};

class SpriteMask : public Component {
 public:
  SpriteRef sprite;
  bool customRange = false;
  int frontSortingOrder = 0;
  int backSortingOrder = 0;

  // Whether this mask acts on a renderer drawn at that sorting order.
  bool affects(int sortingOrder) const {
    return !customRange || (sortingOrder > backSortingOrder && sortingOrder <= frontSortingOrder);
  }
  SpriteBounds worldBounds() const;
};

}  // namespace platform
