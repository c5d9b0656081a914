// The frame loop, lookups and waiting sequences allocate nothing once the
// scene has settled: counted by replacing the global allocator in this test binary.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "platform/tween/tween.h"
#include "support/probe.h"

// A sanitizer owns the allocator and keeps its own books on every block
// (GCC says which one runs with a macro, clang through __has_feature).
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define PARTY_COUNTS_ALLOCATIONS 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer) || \
    __has_feature(hwaddress_sanitizer)
#define PARTY_COUNTS_ALLOCATIONS 0
#endif
#endif
#ifndef PARTY_COUNTS_ALLOCATIONS
#define PARTY_COUNTS_ALLOCATIONS 1
#endif

namespace {
std::atomic<bool> gCounting{false};
std::atomic<long> gAllocations{0};
}  // namespace

#if PARTY_COUNTS_ALLOCATIONS
// GCC takes free() on what our operator new returned for a mismatch; here
// both sides are malloc and free by design (as in bench/allocation_counter.h).
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void* operator new(std::size_t size) {
  if (gCounting.load(std::memory_order_relaxed)) gAllocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#endif

using namespace platform;
using testing_support::TestGame;

namespace {

class Busy : public Component {
 public:
  int frames = 0;
  void start() override { startSequence(loop()); }
  void update() override {
    ++frames;
    object().setLocalPosition(object().localPosition() + Vec3(0.001f, 0, 0));
  }
  Sequence loop() {
    for (;;) {
      co_await nextFrame();
      co_await wait(0.05);
    }
  }
};

// Starts a short shake every frame, so tweens end and slots are reused all the time.
class Shaker : public Component {
 public:
  int completed = 0;
  void update() override {
    tween::moveX(object(), static_cast<float>(engine().clock().frameCount % 7), 0.1f).onComplete(*this, [this] {
      ++completed;
    });
  }
};

long allocationsDuring(const std::function<void()>& work) {
  gAllocations = 0;
  gCounting = true;
  work();
  gCounting = false;
  return gAllocations.load();
}

TEST(Allocation, ASettledFrameLookupsAndWaitsAllocateNothing) {
  if (!PARTY_COUNTS_ALLOCATIONS) GTEST_SKIP() << "allocations are not counted under a sanitizer";
  TestGame g;
  for (int i = 0; i < 200; ++i) {
    SceneObject& o = g.engine.createObject("object" + std::to_string(i));
    if (i % 2 == 0) o.addComponent<Busy>();
    if (i % 10 == 0) o.addComponent<Shaker>();
  }
  g.frames(30);  // let every start, sequence and system settle

  // The counter itself works: an object made at run time is seen.
  EXPECT_GT(allocationsDuring([&] { g.engine.createObject("late"); }), 0);
  g.frames(1);

  EXPECT_EQ(allocationsDuring([&] { g.frames(120); }), 0);
  EXPECT_EQ(allocationsDuring([&] {
              for (int i = 0; i < 100; ++i) {
                (void)g.engine.find("object199");
                (void)g.engine.find("nobody");
                (void)g.engine.findWithTag("Untagged");
              }
            }),
            0);
  EXPECT_GT(g.engine.require("object0").getComponent<Busy>().frames, 100);
  EXPECT_GT(g.engine.require("object0").getComponent<Shaker>().completed, 100);
}

}  // namespace
