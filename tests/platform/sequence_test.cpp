#include <gtest/gtest.h>

#include "support/probe.h"

using namespace platform;
using testing_support::TestGame;

namespace {

class Scripted : public Component {
 public:
  std::vector<std::string> steps;
  int fired = 0;

  Sequence timeline() {
    steps.push_back("begin");
    co_await wait(0.5);
    steps.push_back("half");
    co_await nextFrame();
    steps.push_back("frame");
    co_await inner();
    steps.push_back("end");
  }
  Sequence inner() {
    co_await waitReal(1.0);
    steps.push_back("inner");
  }
  Sequence failing() {
    steps.push_back("before");
    co_await nextFrame();
    // No object has this name, so the lookup throws out of the coroutine and the next push is not
    // reached.
    engine().require("missing");
    steps.push_back("after");
  }
  void Fire() { ++fired; }

  // Awaits itself this many levels down; the deepest waits a frame when asked.
  Sequence nested(int depth, bool waitAtTheBottom) {
    if (depth == 0) {
      if (waitAtTheBottom) co_await nextFrame();
      steps.push_back("bottom");
      co_return;
    }
    co_await nested(depth - 1, waitAtTheBottom);
    if (depth == 1) steps.push_back("back up");
  }
  Sequence failingInside() {
    try {
      co_await failing();
    } catch (const LookupError&) {
      steps.push_back("caught");
    }
    co_await nextFrame();
    steps.push_back("went on");
  }
};

// startSequence("timeline") and invoke("Fire") find their targets through these entries. failing()
// has no entry, so its test passes the Sequence itself.
void registerScripted(Engine& e) {
  e.registry().add<Scripted>("Scripted").operation("Fire", &Scripted::Fire).sequence("timeline", &Scripted::timeline);
}

TEST(Sequences, WaitsForTimeFramesRealTimeAndInnerSequences) {
  TestGame g;
  registerScripted(g.engine);
  Scripted& s = g.engine.createObject("s").addComponent<Scripted>();
  s.startSequence("timeline");
  EXPECT_EQ(s.steps, (std::vector<std::string>{"begin"}));  // runs at once to its first wait

  // 29/60 s is about 0.483, short of the 0.5 wait; the next frame makes 30/60 and resumes it.
  g.frames(29, 1.0f / 60);
  EXPECT_EQ(s.steps.size(), 1u);
  g.frames(1, 1.0f / 60);
  EXPECT_EQ(s.steps.back(), "half");
  g.frames(1, 1.0f / 60);
  EXPECT_EQ(s.steps.back(), "frame");

  // Game time at a quarter speed does not slow a real-time wait.
  g.engine.clock().timeScale = 0.25f;
  // 59/60 s falls short of the real second and 61/60 passes it, though at quarter speed that is
  // only about 0.25 s of game time.
  g.frames(59, 1.0f / 60);
  EXPECT_EQ(s.steps.back(), "frame");
  g.frames(2, 1.0f / 60);
  EXPECT_EQ(s.steps, (std::vector<std::string>{"begin", "half", "frame", "inner", "end"}));
  EXPECT_EQ(g.engine.sequences().running(), 0u);
}

TEST(Sequences, StopWhenTheObjectIsDeactivatedOrRemoved) {
  TestGame g;
  registerScripted(g.engine);
  SceneObject& a = g.engine.createObject("a");
  Scripted& sa = a.addComponent<Scripted>();
  SceneObject& b = g.engine.createObject("b");
  Scripted& sb = b.addComponent<Scripted>();
  sa.startSequence(sa.timeline());
  sb.startSequence(sb.timeline());
  a.setActive(false);
  g.engine.destroy(b);
  g.frames(60);
  EXPECT_EQ(sa.steps, (std::vector<std::string>{"begin"}));
  a.setActive(true);
  g.frames(60);
  EXPECT_EQ(sa.steps, (std::vector<std::string>{"begin"}));  // not resumed by reactivation

  // Nothing starts on an inactive object.
  a.setActive(false);
  // Calling timeline() only creates the coroutine; had its body run, a second "begin" would be
  // counted here.
  sa.startSequence(sa.timeline());
  EXPECT_EQ(sa.steps.size(), 1u);
}

TEST(Sequences, AFailureEndsTheSequenceWithOneErrorLine) {
  TestGame g;
  registerScripted(g.engine);
  Scripted& s = g.engine.createObject("s").addComponent<Scripted>();
  s.startSequence(s.failing());
  g.frames(3);
  EXPECT_EQ(s.steps, (std::vector<std::string>{"before"}));
  EXPECT_EQ(g.engine.log().errorCount(), 1u);
  EXPECT_NE(g.lastError().find("Scripted.sequence on 's'"), std::string::npos);
  EXPECT_THROW(s.startSequence("nonexistent"), LookupError);
}

// Sequences hand over to one another through the runner, never by one
// coroutine calling into the next: however deep they nest, the stack stays
// flat, and an inner one's end goes straight on in the outer one.
TEST(Sequences, NestedOnesHandOverWithoutGrowingTheStack) {
  TestGame g;
  registerScripted(g.engine);
  Scripted& s = g.engine.createObject("s").addComponent<Scripted>();
  // Deep enough that a call per level would overflow the stack of any build.
  s.startSequence(s.nested(200000, false));
  EXPECT_EQ(s.steps, (std::vector<std::string>{"bottom", "back up"}));
  EXPECT_EQ(g.engine.sequences().running(), 0u);

  s.steps.clear();
  s.startSequence(s.nested(200000, true));
  EXPECT_EQ(s.steps, (std::vector<std::string>{}));
  g.frames(1);
  EXPECT_EQ(s.steps, (std::vector<std::string>{"bottom", "back up"}));
  EXPECT_EQ(g.engine.sequences().running(), 0u);
}

TEST(Sequences, AnInnerFailureReachesTheOuterSequence) {
  TestGame g;
  registerScripted(g.engine);
  Scripted& s = g.engine.createObject("s").addComponent<Scripted>();
  s.startSequence(s.failingInside());
  g.frames(3);
  EXPECT_EQ(s.steps, (std::vector<std::string>{"before", "caught", "went on"}));
  EXPECT_EQ(g.engine.log().errorCount(), 0u);
}

TEST(DelayedCalls, SurviveDeactivationAndDieWithTheObject) {
  TestGame g;
  registerScripted(g.engine);
  SceneObject& a = g.engine.createObject("a");
  Scripted& sa = a.addComponent<Scripted>();
  SceneObject& b = g.engine.createObject("b");
  // Kept alive by the test, so its count can be read after the object is gone.
  std::shared_ptr<Scripted> sb = std::make_shared<Scripted>();
  b.addComponent(sb);
  sa.invoke("Fire", 0.2f);
  sb->invoke("Fire", 0.2f);
  sa.invoke("Missing", 0.1f);
  a.setActive(false);
  g.engine.destroy(b);
  // 11/60 s is about 0.183, before the 0.2 delay; two more frames make about 0.217, past it.
  g.frames(11, 1.0f / 60);
  EXPECT_EQ(sa.fired, 0);
  g.frames(2, 1.0f / 60);
  EXPECT_EQ(sa.fired, 1);
  EXPECT_TRUE(sb->removed());
  EXPECT_EQ(sb->fired, 0);
  EXPECT_NE(g.lastError().find("no operation named 'Missing'"), std::string::npos);

  sa.invoke("Fire", 0.1f);
  sa.cancelInvoke();
  g.frames(20);
  EXPECT_EQ(sa.fired, 1);
}

}  // namespace
