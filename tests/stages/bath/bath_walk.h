#pragma once
// The shipped bath played as a child plays it, one finger, phase by phase:
// each step presses, drags or rubs where the thing to touch is shown. The
// play test walks all of it; the benchmark walks to the rinse.

#include <string>

#include "platform/engine.h"
#include "stages/bath/bath_names.h"
#include "support/shipped_game.h"

namespace bath_walk {

using testing_support::ShippedGame;
namespace names = bath::names;

inline platform::Vec3 where(ShippedGame& g, const std::string& name) { return g.engine.require(name).position(); }

inline void tapIcon(ShippedGame& g, int n) {
  const platform::Vec3 at = where(g, names::kIcon + std::to_string(n));
  g.tap(at.x, at.y);
  g.seconds(1.2);  // the tool hops over
}

// Takes hold of a tool where it lies; the finger then moves with `to`.
inline void grab(ShippedGame& g, const std::string& tool) {
  const platform::Vec3 at = where(g, tool);
  g.input().pointerDown(g.screen(at.x, at.y));
  g.frames(2);
}
inline void to(ShippedGame& g, float x, float y, int frames = 2) {
  g.input().pointerMove(g.screen(x, y));
  g.frames(frames);
}
inline void letGo(ShippedGame& g) {
  g.input().pointerUp(g.input().latestPointer());
  g.frames(2);
}

// Icon 1, the bottle tipped over the pup's head until the foam grows.
inline void shampoo(ShippedGame& g) {
  tapIcon(g, 1);
  const platform::Vec3 bottle = where(g, names::kShampoo);
  g.drag(bottle.x, bottle.y, -0.6f, 3.2f, 1.0);
  g.seconds(2.0);  // the bottle goes, the shower comes
}

// The shower held over the foam until it is rinsed away.
inline void rinseFoam(ShippedGame& g) {
  grab(g, names::kShower);
  to(g, -3, 2.5f);
  to(g, 0.3f, 3.3f);
  g.seconds(2.6);
  letGo(g);
  g.seconds(1.2);  // the shower leaves
}

// The soap rubbed over every spot in turn.
inline void lather(ShippedGame& g) {
  grab(g, names::kSoap);
  for (const auto& spot : g.engine.require(names::kBubbles).children()) {
    const platform::Vec3 at = spot->position();
    to(g, at.x, at.y, 8);
  }
  letGo(g);
  g.seconds(1.3);  // the shower comes back
}
// Icon 2 and the soap.
inline void soap(ShippedGame& g) {
  tapIcon(g, 2);
  lather(g);
}

// The shower taken up for the bubbles and held above the pup's chest.
inline void holdShowerOverThePup(ShippedGame& g) {
  grab(g, names::kShower);
  to(g, -2.0f, 1.5f);
}
// Swept across the pup: the bubbles go.
inline void rinseBubbles(ShippedGame& g) {
  holdShowerOverThePup(g);
  for (int k = 0; k <= 20; ++k) to(g, -2.0f + 0.2f * static_cast<float>(k), 1.5f, 3);
  letGo(g);
  g.seconds(1.5);
}

// The towel rubbed to and fro over the three rows of drops, eleven strokes
// a drop and one more.
inline void dry(ShippedGame& g) {
  grab(g, names::kTowel);
  for (float row : {2.5f, 1.0f, -0.2f})
    for (int stroke = 0; stroke < 12; ++stroke) {
      const float from = stroke % 2 ? 3.2f : -3.2f;
      for (int k = 1; k <= 8; ++k) to(g, from - from * 2 * static_cast<float>(k) / 8, row, 1);
      g.frames(2);  // off the drops long enough for a physics step to see it
    }
  letGo(g);
  g.seconds(1.0);
}

// Icon 4, and three toys from the shelf once it has glided to its start.
inline void toys(ShippedGame& g) {
  tapIcon(g, 4);
  g.seconds(1.5);
  for (int k = 1; k <= 3; ++k) {
    const platform::Vec3 at = where(g, names::kToyButton + std::to_string(k));
    g.tap(at.x, at.y);
    g.seconds(0.2);
  }
  g.seconds(2.0);  // landed, and "Next" has come
}

}  // namespace bath_walk
