/*
 * Checks when components get their hooks by letting Probes write "label:hook" lines to a journal
 * and comparing it after each change or frame. Creation, enabling and disabling are noted at once,
 * while start, update and destruction wait for a frame, so the tests differ mainly in where they
 * call frames().
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "support/probe.h"

using namespace platform;
using testing_support::Probe;
using testing_support::TestGame;

namespace {

// The journal is borrowed, and the label tells the lines of different probes apart.
Probe& probeOn(SceneObject& o, std::vector<std::string>& journal, const std::string& label) {
  return o.addComponent<Probe>(label, &journal);
}

TEST(Lifecycle, HooksComeInOrderAcrossFrames) {
  TestGame g;
  std::vector<std::string> j;
  SceneObject& o = g.engine.createObject("o");
  Probe& p = probeOn(o, j, "p");
  // Created and enabled at once; start and update in the next frame.
  EXPECT_EQ(j, (std::vector<std::string>{"p:created", "p:enabled"}));
  g.frames(2);
  EXPECT_EQ(j, (std::vector<std::string>{"p:created", "p:enabled", "p:start", "p:update", "p:update"}));

  j.clear();
  p.setEnabled(false);
  g.frames(1);
  p.setEnabled(true);
  g.frames(1);
  // No update in the frame spent disabled, and no second start afterwards: start comes once in a
  // component's life.
  EXPECT_EQ(j, (std::vector<std::string>{"p:disabled", "p:enabled", "p:update"}));

  j.clear();
  g.engine.destroy(o);
  g.frames(1);
  // Destruction waits for the frame, so the object still gets one last update.
  EXPECT_EQ(j, (std::vector<std::string>{"p:update", "p:disabled", "p:destroyed"}));
}

TEST(Lifecycle, AnInactiveObjectIsToldOnlyWhenItBecomesActive) {
  TestGame g;
  std::vector<std::string> j;
  SceneObject& parent = g.engine.createObject("parent");
  parent.setActive(false);
  SceneObject& child = g.engine.createObject("child", &parent);
  probeOn(child, j, "c");
  g.frames(2);
  EXPECT_TRUE(j.empty());
  EXPECT_TRUE(child.activeSelf());
  EXPECT_FALSE(child.activeInHierarchy());

  parent.setActive(true);
  g.frames(1);
  EXPECT_EQ(j, (std::vector<std::string>{"c:created", "c:enabled", "c:start", "c:update"}));

  j.clear();
  parent.setActive(false);
  parent.setActive(true);
  // No frame runs in between, so both hooks come straight from setActive(), and creation is not
  // repeated.
  EXPECT_EQ(j, (std::vector<std::string>{"c:disabled", "c:enabled"}));
}

TEST(Lifecycle, AComponentAddedDuringAFrameStartsInTheNext) {
  struct Adder : Component {
    std::vector<std::string>* journal = nullptr;
    bool added = false;
    void update() override {
      // Without this guard every frame would add another probe.
      if (added) return;
      added = true;
      object().addComponent<Probe>("late", journal);
    }
  };
  TestGame g;
  std::vector<std::string> j;
  SceneObject& o = g.engine.createObject("o");
  o.addComponent<Adder>().journal = &j;
  g.frames(1);
  EXPECT_EQ(j, (std::vector<std::string>{"late:created", "late:enabled"}));
  g.frames(1);
  EXPECT_EQ(j, (std::vector<std::string>{"late:created", "late:enabled", "late:start", "late:update"}));
}

TEST(Lifecycle, AFailingHookIsOneErrorLineAndTheGameRunsOn) {
  struct Half : Component {
    int before = 0, after = 0;
    void update() override {
      ++before;
      engine().require("missing");  // throws
      ++after;
    }
  };
  TestGame g;
  Half& h = g.engine.createObject("half").addComponent<Half>();
  std::vector<std::string> j;
  probeOn(g.engine.createObject("other"), j, "other");
  g.frames(3);
  // The throw ends only that call: the component is tried again each frame, giving three errors,
  // and the other object misses no update.
  EXPECT_EQ(h.before, 3);
  EXPECT_EQ(h.after, 0);
  EXPECT_EQ(g.engine.log().errorCount(), 3u);
  EXPECT_NE(g.lastError().find("no active object named 'missing'"), std::string::npos);
  EXPECT_EQ(std::count(j.begin(), j.end(), "other:update"), 3);
}

}  // namespace
