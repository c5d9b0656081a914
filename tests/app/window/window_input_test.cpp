// The window's events as the game sees them: the mouse is the pointer (in
// pixels), fingers keep small ids, Escape and a phone's back key are the back
// key, closing the window ends the run.

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

#include "app/window/game_window.h"
#include "app/window/sdl_context.h"
#include "platform/physics/display.h"
#include "platform/physics/input.h"
#include "support/offscreen_window.h"
#include "support/probe.h"

namespace {

using platform::Input;
using platform::Vec2;

// Each test gets its own window and its own game, joined only by frameWith. Where the window
// cannot be opened, SetUp skips the test and leaves input null.
class WindowInputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (std::string why = testing_support::openOffscreen(sdl, window); !why.empty())
      GTEST_SKIP() << "no off-screen SDL window on this machine: " << why;
    // SDL keeps one event queue for the whole process, so whatever opening the window or an
    // earlier test left there would otherwise reach this test's first frame.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    input = Input::find(game.engine);
    ASSERT_NE(input, nullptr);
  }
  void TearDown() override {
    // The window goes before the SDL context it was opened with; the game, a member declared ahead
    // of both, outlives them.
    window.reset();
    sdl.reset();
  }

  // Pushes the events, lets the window hand them on, and plays one frame.
  bool frameWith(std::initializer_list<SDL_Event> events) {
    // The copy is needed: an initializer list's elements are const and SDL_PushEvent takes a
    // non-const pointer.
    for (SDL_Event e : events) SDL_PushEvent(&e);
    // Pumping comes before the frame, so the checks after this call see the input as the played
    // frame saw it. The result is false once the window has been asked to close.
    bool open = window->pumpEvents(game.engine);
    game.frames(1);
    return open;
  }
  // Motion and button events use different parts of SDL's event union, so only the part that fits
  // the type is filled in. Passing SDL_TOUCH_MOUSEID as which marks the event as one SDL made from
  // a finger.
  static SDL_Event mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = x;
      e.motion.y = y;
      e.motion.which = which;
    } else {
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = x;
      e.button.y = y;
      e.button.which = which;
    }
    return e;
  }
  // SDL gives finger positions as fractions of the window, not pixels: x 0.5 on a window 1280 wide
  // is pixel 640.
  static SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
  }
  static SDL_Event key(Uint32 type, SDL_Keycode code) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = code;
    return e;
  }

  testing_support::TestGame game;
  std::unique_ptr<app::SdlContext> sdl;
  std::unique_ptr<app::GameWindow> window;
  // Owned by the game's engine; looked up afresh for each test.
  Input* input = nullptr;
};

TEST_F(WindowInputTest, TheMouseIsThePointerAndItsTouchCopiesAreLeftOut) {
  ASSERT_TRUE(frameWith({mouse(SDL_MOUSEBUTTONDOWN, 100, 50)}));
  EXPECT_TRUE(input->pointerWentDown());
  EXPECT_EQ(input->pointerPosition(), (Vec2{100, 50}));
  frameWith({mouse(SDL_MOUSEMOTION, 300, 200)});
  EXPECT_TRUE(input->pointerHeld());
  EXPECT_EQ(input->pointerPosition(), (Vec2{300, 200}));
  // What SDL makes up from a finger must not move or release the mouse's pointer.
  frameWith({mouse(SDL_MOUSEMOTION, 5, 5, SDL_TOUCH_MOUSEID), mouse(SDL_MOUSEBUTTONUP, 5, 5, SDL_TOUCH_MOUSEID)});
  EXPECT_TRUE(input->pointerHeld());
  EXPECT_EQ(input->pointerPosition(), (Vec2{300, 200}));
  frameWith({mouse(SDL_MOUSEBUTTONUP, 310, 210)});
  EXPECT_TRUE(input->pointerWentUp());
  EXPECT_FALSE(input->pointerHeld());
}

TEST_F(WindowInputTest, FingersKeepSmallIdsInScreenPixelsAndTheFirstOneIsThePointer) {
  // Ids go by order of landing, not by SDL's numbers: 9001 becomes 0 and 77 becomes 1. On 1280 x
  // 720, (0.5, 0.25) is pixel (640, 180).
  frameWith({finger(SDL_FINGERDOWN, 9001, 0.5f, 0.25f), finger(SDL_FINGERDOWN, 77, 0.25f, 0.5f)});
  ASSERT_NE(input->touch(0), nullptr);
  ASSERT_NE(input->touch(1), nullptr);
  EXPECT_EQ(input->touch(0)->position, (Vec2{640, 180}));
  EXPECT_EQ(input->touch(1)->position, (Vec2{320, 360}));
  EXPECT_TRUE(input->pointerHeld());
  EXPECT_EQ(input->pointerPosition(), (Vec2{640, 180}));

  frameWith({finger(SDL_FINGERMOTION, 77, 0.75f, 0.5f), finger(SDL_FINGERUP, 9001, 0.5f, 0.25f)});
  EXPECT_EQ(input->touch(1)->position, (Vec2{960, 360}));
  // The lifted finger is looked for one frame after its release, not in the frame that carries it.
  frameWith({});
  EXPECT_EQ(input->touch(0), nullptr) << "the lifted finger is gone";
  // A new finger takes the free id; the one still down keeps its own.
  frameWith({finger(SDL_FINGERDOWN, 55, 0.1f, 0.1f)});
  ASSERT_NE(input->touch(0), nullptr);
  EXPECT_EQ(input->touch(0)->position, (Vec2{128, 72}));
  EXPECT_EQ(input->touch(1)->position, (Vec2{960, 360}));
  // A finger the window never saw go down is ignored.
  frameWith({finger(SDL_FINGERUP, 4242, 0.9f, 0.9f)});
  EXPECT_EQ(input->touches().size(), 2u);
}

TEST_F(WindowInputTest, LeavingTheScreenCancelsTheFingersOnIt) {
  frameWith({finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f)});
  ASSERT_NE(input->touch(0), nullptr);
  SDL_Event background{};
  background.type = SDL_APP_WILLENTERBACKGROUND;
  // The finger sends no release of its own here: the touch must show as cancelled for one frame
  // and be gone in the next.
  frameWith({background});
  ASSERT_NE(input->touch(0), nullptr);
  EXPECT_EQ(input->touch(0)->phase, platform::TouchPhase::Cancelled);
  frameWith({});
  EXPECT_EQ(input->touch(0), nullptr);
}

TEST_F(WindowInputTest, EscapeAndThePhonesBackKeyAreTheBackKeyOnRelease) {
  struct Case {
    SDL_Event event;
    bool back;
  };
  // The cases share one game and run in order, so the last one also shows that an earlier release
  // does not linger into later frames.
  const Case cases[] = {
      {key(SDL_KEYDOWN, SDLK_ESCAPE), false},
      {key(SDL_KEYUP, SDLK_ESCAPE), true},
      {key(SDL_KEYUP, SDLK_AC_BACK), true},
      {key(SDL_KEYUP, SDLK_SPACE), false},
  };
  for (const Case& c : cases) {
    frameWith({c.event});
    EXPECT_EQ(input->backKeyReleased(), c.back) << "key " << c.event.key.keysym.sym << " type " << c.event.type;
  }
}

TEST_F(WindowInputTest, ClosingTheWindowEndsTheRun) {
  EXPECT_TRUE(frameWith({}));
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  EXPECT_FALSE(frameWith({quit}));
}

TEST_F(WindowInputTest, TheDisplayTakesTheSurfacesSize) {
  // The size expected below is the one openOffscreen gives when the test asks for none.
  window->updateDisplay(game.engine);
  auto* display = platform::Display::find(game.engine);
  ASSERT_NE(display, nullptr);
  EXPECT_EQ(display->width(), 1280);
  EXPECT_EQ(display->height(), 720);
  EXPECT_FLOAT_EQ(display->pixelDensity(), 1.0f);
}

}  // namespace
