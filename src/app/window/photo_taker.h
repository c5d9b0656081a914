#pragma once
// The party photo's camera in the window and the headless runner: the scene
// drawn with the shots' renderer onto a target of the photo's size, read
// back, and encoded as a PNG on the album's writing thread.

#include <memory>
#include <optional>
#include <string>

#include "platform/photo_album.h"

namespace platform {
class Engine;
}

namespace app {

class ShotTaker;

// A picture as the bytes of a PNG file; empty when it cannot be encoded. Safe on any thread.
std::string encodePhotoPng(const platform::PhotoPixels& pixels);

class PhotoTaker : public platform::PhotoCamera {
 public:
  // The shots' renderer and drawer stay the caller's, and outlive the photos taken.
  PhotoTaker(platform::Engine& engine, ShotTaker& shots) : engine_(engine), shots_(shots) {}

  std::optional<platform::PhotoPixels> draw(int width, int height, std::string& problem) override;
  std::string encodePng(const platform::PhotoPixels& pixels) override { return encodePhotoPng(pixels); }

 private:
  platform::Engine& engine_;
  ShotTaker& shots_;
};

// Gives the engine's photo album (where the front end keeps one) this camera.
void installPhotoTaker(platform::Engine& engine, ShotTaker& shots);

}  // namespace app
