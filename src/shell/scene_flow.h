#pragma once
// The small components that carry scene flow: the splash switcher, the
// generic scene controllers, the keep-alive marker, the panel hider and the
// final-scene controller.

#include <cstdint>

#include "platform/component.h"

// On the splash: the stored sound choice, then the home menu after `time`
// seconds. A fresh install stores sound on; a grown-up's mute is kept, and
// silences the game before anything plays (the splash's own jingle too: the
// switch stands before it on the splash's object).
class SceneSwitch : public platform::Component {
 public:
  std::int32_t time = 3;

  void created() override;
  void start() override;
  void Switch();
};

class Main : public platform::Component {
 public:
  void Next();
  void P();  // opens the document link
};

// On every play scene: resets the matching counters and quietens the tune.
class PlayingScene : public platform::Component {
 public:
  void start() override;
  void next();
};

// Keeps its object through every later scene load; below a root, the whole
// tree from its root survives with it.
class dont : public platform::Component {
 public:
  void start() override;
};

class HidePanel : public platform::Component {
 public:
  void PanelOff();
  void _delay();
};

class finalscene : public platform::Component {
 public:
  void Fin();
};

// Loads the scene after the current one in the build list.
void loadNextScene(platform::Engine& engine);
