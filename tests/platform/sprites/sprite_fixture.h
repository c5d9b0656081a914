#pragma once
// A game with a few hand-written pictures, for the sprite tests.

#include <string>

#include "platform/sprites/render_list.h"
#include "platform/sprites/sprite_library.h"
#include "support/probe.h"

namespace sprite_testing {

using namespace platform;

inline std::string svg(int width, int height) {
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(width) + "\" height=\"" +
         std::to_string(height) + "\" viewBox=\"0 0 " + std::to_string(width) + " " + std::to_string(height) +
         "\"><rect width=\"10\" height=\"10\" fill=\"#ff8800\"/></svg>";
}

// art/ui: button_down 200x100, button_up 200x100, next 240x240 (pivot at its
// bottom centre); art/fx: square 100x100, dot 20x20.
struct SpriteGame : testing_support::TestGame {
  SpriteGame() {
    files["art/ui/button_up.svg"] = svg(200, 100);
    files["art/ui/button_down.svg"] = svg(200, 100);
    files["art/ui/next.svg"] = svg(240, 240);
    files["art/ui/pivots.json"] = R"({"next": [0.5, 0]})";
    files["art/fx/square.svg"] = svg(100, 100);
    files["art/fx/dot.svg"] = svg(20, 20);
  }
  SpriteLibrary& library() { return SpriteLibrary::of(engine); }
  const RenderList& render() { return RenderSystem::of(engine).build(); }
};

}  // namespace sprite_testing
