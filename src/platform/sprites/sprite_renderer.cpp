/*
 * Works out where a sprite's picture lands in the world and lets a renderer swap pictures within
 * its sprite's collection. Size, pivot, flips and render scale become a unit-square matrix, which
 * is then reduced to a world box; the bounds of renderers and masks both take that path. With no
 * sprite set, the queries answer with a point-sized box, null or -1 instead of failing.
 */
#include "platform/sprites/sprite_renderer.h"

#include <algorithm>

namespace platform {

const EnumNames& enumNames(MaskInteraction) {
  static const EnumNames names{{"None", 0}, {"VisibleInsideMask", 1}, {"VisibleOutsideMask", 2}};
  return names;
}

Mat4 spriteQuadMatrix(const SceneObject& object, const Sprite& sprite, Vec2 size, bool flipX, bool flipY,
                      Vec2 renderScale) {
  return spriteQuadMatrix(object.worldMatrix(), sprite, size, flipX, flipY, renderScale);
}

Mat4 spriteQuadMatrix(const Mat4& objectToWorld, const Sprite& sprite, Vec2 size, bool flipX, bool flipY,
                      Vec2 renderScale) {
  // Unit square -> the picture around its pivot; a flip mirrors it about the pivot.
  float sx = (flipX ? -1.0f : 1.0f) * renderScale.x * size.x;
  float sy = (flipY ? -1.0f : 1.0f) * renderScale.y * size.y;
  Mat4 quad;
  // With size 2 by 1, pivot (0.5, 0), flipX and no extra scale, sx is -2 and the x offset is 1.
  // The square's x then runs from 1 to -1 and the pivot stays at 0.
  quad.m[0] = sx;
  quad.m[5] = sy;
  quad.m[12] = -sprite.pivot.x * sx;
  quad.m[13] = -sprite.pivot.y * sy;
  return objectToWorld * quad;
}

SpriteBounds quadBounds(const Mat4& quad) {
  // All four corners are needed, since a rotation or a negative scale can make a different one the
  // lowest or highest on an axis.
  const Vec3 corners[4] = {quad.point({0, 0, 0}), quad.point({1, 0, 0}), quad.point({0, 1, 0}), quad.point({1, 1, 0})};
  SpriteBounds b{corners[0], corners[0]};
  for (const Vec3& c : corners) {
    b.min = {std::min(b.min.x, c.x), std::min(b.min.y, c.y), std::min(b.min.z, c.z)};
    b.max = {std::max(b.max.x, c.x), std::max(b.max.y, c.y), std::max(b.max.z, c.z)};
  }
  return b;
}

namespace {
SpriteBounds boundsOf(const SceneObject& object, const Sprite* sprite, bool flipX = false, bool flipY = false) {
  if (!sprite) {
    Vec3 p = object.position();
    return {p, p};
  }
  return quadBounds(spriteQuadMatrix(object, *sprite, sprite->worldSize(), flipX, flipY));
}
}  // namespace

SpriteBounds SpriteRenderer::worldBounds() const { return boundsOf(object(), sprite.get(), flipX, flipY); }

const SpriteCollection* SpriteRenderer::collection() const { return sprite ? sprite->collection : nullptr; }

int SpriteRenderer::spriteId() const { return sprite ? sprite->id : -1; }

int SpriteRenderer::spriteIdByName(std::string_view shortName) const {
  const SpriteCollection* c = collection();
  return c ? c->spriteId(shortName) : -1;
}

void SpriteRenderer::setSpriteById(int id) {
  const SpriteCollection* c = collection();
  if (!c) return;
  if (const Sprite* s = c->sprite(id)) sprite = SpriteRef(s);
}

SpriteBounds SpriteMask::worldBounds() const { return boundsOf(object(), sprite.get()); }

}  // namespace platform
