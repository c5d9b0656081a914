#pragma once
// The party photos on the home menu's wall: the newest one hangs in a frame,
// and a tap on the frame opens the viewer, which shows them one by one,
// bigger, the newest first. Its arrows step to the next and the previous
// one, round and round; its close button and the back key close it. A photo that cannot be shown is skipped (the album
// writes its error line); with none to show, the frame is not there at all.
//
// The viewer is scene content whose shade takes every press meant for the
// menu behind it; it opens no link, so no grown-up gate stands before it.

#include <cstddef>
#include <filesystem>
#include <vector>

#include "platform/component.h"
#include "platform/media/audio_clip.h"

namespace platform {
class Engine;
struct Sprite;
}  // namespace platform

class PhotoWall : public platform::Component {
 public:
  platform::ObjectRef frame;        // on the wall; hidden without a photo to show
  platform::ObjectRef framePhoto;   // a sprite renderer inside the frame
  float frameWidth = 2.56f;         // the world width a photo fills in the frame
  platform::ObjectRef viewer;       // hidden until the frame is tapped
  platform::ObjectRef viewerPhoto;  // a sprite renderer inside the viewer
  float viewerWidth = 10.24f;
  std::vector<platform::ObjectRef> steps;  // the arrows: shown when there is more than one photo
  platform::ClipRef openSound;             // may be unset
  platform::ClipRef closeSound;            // may be unset

  // The wall of the current scene; nullptr when it has none.
  static PhotoWall* find(platform::Engine& engine);
  // Whether this frame's back key belongs to the viewer (it is open, or the
  // key just closed it): the menu leaves it alone.
  static bool holdsBackKey(platform::Engine& engine);

  void start() override;
  void update() override;

  void Open();
  void Next();
  void Previous();
  void Close();


 private:
  // Finds the photo one step older (1), newer (-1) or this one (0) that can
  // be shown, round and round, taking out those that cannot; false when none is left.
  bool step(int direction);
  // The album's photos read again, the newest that can be shown in the frame (none: no frame).
  void hangNewest();
  void show(platform::SceneObject* holder, float width);

  std::vector<std::filesystem::path> files_;  // newest first, the ones found broken taken out
  std::size_t at_ = 0;
  const platform::Sprite* shown_ = nullptr;
  bool open_ = false;
  long long closedFrame_ = -1;
  long long written_ = 0;  // the album's count of photos written when last read
};
