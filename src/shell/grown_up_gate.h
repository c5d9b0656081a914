#pragma once
// The grown-up gate stands in front of every link that leaves the game. A
// press on such a link shows a small panel with a product ("23 × 7 =") and a
// keypad: the three digits of the answer open the link, a wrong answer closes
// the panel with nothing opened. The product is one a child of seven cannot
// work out and a grown-up can: each answer as likely as any other, so no
// habit of keys passes more than about one opening in a hundred. After three
// wrong answers in a row the gate stays shut for half a minute, showing a
// calm picture instead of the keys: a child tapping about passes far less
// than once in a thousand openings. The close button and the back key close
// it too.
//
// The panel is scene content (scenes/shared/grown_up_gate.json, included by
// every scene with outbound links); its shade takes every press meant for the
// scene behind it. The build setting "grownUpGate": false in
// settings/links.json switches the gate off: links then open at once.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/component.h"
#include "platform/media/audio_clip.h"

namespace platform {
class Engine;
}

// Opens a link that leaves the game, once a grown-up has passed the gate;
// `onPassed` runs first (what the press does besides opening, such as noting
// that the game was rated). With the gate off both happen at once. An empty
// link (a setting left blank or missing), or a scene without a gate while it
// is on, opens nothing, with one error line; `linkName` names the link there.
//
//   openLinkBehindGate(engine(), links::storePage(engine()));
//   openLinkBehindGate(engine(), url, [&e = engine()] { e.settings().set("RateUs", 1); }, "store page");
//
// `onPassed` may run seconds later, while the same scene is still loaded:
// let it capture the engine, not a component that may be gone.
void openLinkBehindGate(platform::Engine& engine, const std::string& url, std::function<void()> onPassed = {},
                        std::string_view linkName = {});

class GrownUpGate : public platform::Component {
 public:
  platform::ObjectRef panel;               // shown while the gate is open
  platform::ObjectRef card;                // the panel's picture, popped in when shown; may be unset
  platform::ObjectRef keypad;              // the question, the slots and the keys; may be unset
  platform::ObjectRef waitPicture;         // shown instead of the keypad while the gate is shut; may be unset
  platform::ObjectRef question;            // a text label: "23 × 7 ="
  std::vector<platform::ObjectRef> slots;  // text labels for the answer's digits, one for each
  platform::ClipRef openSound;
  platform::ClipRef wrongSound;
  float wrongAnswerSeconds = 0.8f;  // a wrong answer shows this long before the gate closes
  float shutSeconds = 30;           // how long three wrong answers in a row keep the gate shut

  // The gate of the current scene; nullptr when it has none.
  static GrownUpGate* find(platform::Engine& engine);
  // Whether this frame's back key belongs to the gate (it is open, or the
  // key just closed it): menus leave it alone.
  static bool holdsBackKey(platform::Engine& engine);

  // Shows the panel for this link; a gate already open keeps its own link.
  void open(std::string url, std::function<void()> onPassed);
  bool isOpen() const { return open_; }
  // Whether three wrong answers in a row keep the gate shut (in any scene).
  bool isShut() const;
  // The answer of the product on show (for tests and tools).
  int answer() const { return first_ * second_; }

  // A keypad press: 1 to 9 are those digits, 10 is the 0 key.
  void Key(int key);
  // Closes the panel; the link stays closed.
  void Close();

  void created() override;
  void start() override;
  void update() override;

 private:
  void ask();
  void showEntry();
  void wrongAnswer();
  void pass();
  void play(const platform::ClipRef& clip);

  bool open_ = false;
  bool asking_ = false;    // the keypad is on show, not the picture of a shut gate
  bool answered_ = false;  // a wrong answer is on show; the keys wait for the close
  double closeAt_ = 0;
  int first_ = 0, second_ = 0;
  std::string entry_;
  std::string url_;
  std::function<void()> onPassed_;
  long long backFrame_ = -1;
  platform::Vec3 cardScale_{1, 1, 1};
};
