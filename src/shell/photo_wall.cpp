/*
 * Shows the album's photos in the wall frame and, one at a time, in the viewer. hangNewest reads
 * the list again and returns to its start; step moves through it, drops files that give no picture
 * and leaves the result in shown_, which show puts on a renderer. All of them share files_, at_
 * and shown_, so a successful step has to come before a show.
 */
#include "shell/photo_wall.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/photo_album.h"
#include "platform/sprites/sprite_renderer.h"
#include "shell/back_key.h"
#include "shell/main_menu_button.h"

using namespace platform;

PhotoWall* PhotoWall::find(Engine& engine) { return engine.findComponent<PhotoWall>(); }

bool PhotoWall::holdsBackKey(Engine& engine) {
  const PhotoWall* wall = find(engine);
  // The frame number covers the rest of the frame in which the key closed the viewer: open_ is
  // already false, yet a menu updated later in that frame must not act on the same key.
  return wall && (wall->open_ || wall->closedFrame_ == engine.clock().frameCount);
}

void PhotoWall::start() {
  if (SceneObject* v = viewer.get()) v->setActive(false);
  hangNewest();
}

void PhotoWall::update() {
  if (open_ && backKeyReleasedPastOverlays(engine())) {
    Close();
    closedFrame_ = engine().clock().frameCount;
  }
  // A photo written while the menu is shown hangs at once.
  if (PhotoAlbum* album = PhotoAlbum::find(engine()); album && album->written() != written_ && !open_) hangNewest();
}

void PhotoWall::hangNewest() {
  PhotoAlbum* album = PhotoAlbum::find(engine());
  files_ = album ? album->photos() : std::vector<std::filesystem::path>();
  written_ = album ? album->written() : 0;
  at_ = 0;
  const bool any = step(0);
  if (SceneObject* f = frame.get()) f->setActive(any);
  if (any) show(framePhoto.get(), frameWidth);
}

bool PhotoWall::step(int direction) {
  PhotoAlbum* album = PhotoAlbum::find(engine());
  shown_ = nullptr;
  while (album && !files_.empty()) {
    const std::size_t n = files_.size();
    // n is added first so that a step back cannot go below zero in unsigned arithmetic: at 0 of 3
    // photos, back gives (0 + 3 + 0 - 1) % 3 = 2 and on gives (0 + 3 + 2 - 1) % 3 = 1.
    at_ = (at_ + n + std::size_t(direction + 1) - 1) % n;
    if ((shown_ = album->picture(files_[at_]))) return true;
    // Each pass either returns or removes a file, so the loop ends even when no photo can be
    // shown.
    files_.erase(files_.begin() + std::ptrdiff_t(at_));
    // Going on: the next one now stands where this one stood; going back,
    // the one before it is still one step back.
    if (direction >= 0 && !files_.empty()) {
      direction = 0;
      at_ %= files_.size();
    }
  }
  return false;
}

void PhotoWall::show(SceneObject* holder, float width) {
  if (!holder || !shown_) return;
  auto& picture = holder->getComponent<SpriteRenderer>();
  picture.sprite = shown_;
  // Any photo fits the frame's window, a 16:9 one fills it.
  const Vec2 size = shown_->worldSize();
  // The smaller ratio wins, so neither side sticks out: a 10 by 10 picture at width 2.56 could
  // take 0.256 across but only 0.144 in height, and gets 0.144.
  const float scale = std::min(width / size.x, width * 9 / 16 / size.y);
  holder->setLocalScale({scale, scale, 1});
}

void PhotoWall::Open() {
  if (open_) return;
  hangNewest();
  if (!shown_) return;
  open_ = true;
  playMenuSound(object(), openSound);
  if (SceneObject* v = viewer.get()) v->setActive(true);
  show(viewerPhoto.get(), viewerWidth);
  for (const ObjectRef& s : steps)
    if (SceneObject* o = s.get()) o->setActive(files_.size() > 1);
}

void PhotoWall::Next() {
  if (!open_) return;
  // With no photo left to show, the viewer closes instead of keeping an old picture.
  if (!step(1)) return Close();
  show(viewerPhoto.get(), viewerWidth);
}

void PhotoWall::Previous() {
  if (!open_) return;
  if (!step(-1)) return Close();
  show(viewerPhoto.get(), viewerWidth);
}

void PhotoWall::Close() {
  if (!open_) return;
  open_ = false;
  playMenuSound(object(), closeSound);
  if (SceneObject* v = viewer.get()) v->setActive(false);
  // The frame keeps the newest photo that can still be shown.
  hangNewest();
}
