/*
 * Drives coroutines from their first resume to the freeing of their frames. A started sequence
 * runs at once to its first wait, which is recorded in its slot through file-level pointers that
 * are set while a resume is under way. After that, step compares each recorded wait with the clock
 * and resumes what is due. Ending or stopping only marks a slot; the sweep at the end of step
 * destroys the frame and parks the slot for reuse.
 */
#include "platform/sequence_runner.h"

#include <cassert>

#include "platform/clock.h"
#include "platform/component.h"
#include "platform/engine.h"
#include "platform/log.h"

namespace platform {

// root owns the outermost frame. current is only borrowed: it is the coroutine to resume next,
// often one nested inside root.
struct SequenceRunner::Slot {
  Component* owner = nullptr;
  Sequence::Handle root;
  coro::coroutine_handle<> current;
  SequenceWait wait;
  bool cancelled = false;
  bool running = false;
  bool handedOver = false;  // current was named by the coroutine that just suspended
};

namespace {
SequenceRunner::Slot* gRunning = nullptr;
const Clock* gClock = nullptr;
}  // namespace

// wait(0.5) at game time 2.0 stores until = 2.5. Storing the innermost coroutine as current lets
// the next resume enter it directly, without passing through those awaiting it.
void detail::suspendRunningSequence(coro::coroutine_handle<> at, SequenceWait::Kind kind, double seconds,
                                    std::function<bool()> condition) {
  assert(gRunning && "a sequence waited outside the sequence runner");
  if (!gRunning) return;
  SequenceWait& w = gRunning->wait;
  w.kind = kind;
  w.frame = gClock->frameCount;
  w.until = (kind == SequenceWait::Kind::RealTime ? gClock->realTime : gClock->time) + seconds;
  w.condition = std::move(condition);
  gRunning->current = at;
}

void detail::handOverTo(coro::coroutine_handle<> next) {
  assert(gRunning && "a sequence handed over outside the sequence runner");
  if (!gRunning) return;
  gRunning->current = next;
  gRunning->handedOver = true;
}

SequenceRunner::SequenceRunner(const Clock& clock, Log& log) : clock_(clock), log_(log) {}
SequenceRunner::~SequenceRunner() { clear(); }

void SequenceRunner::start(Component& owner, Sequence sequence) {
  if (!sequence.valid()) return;
  std::unique_ptr<Slot> slot;
  if (!spare_.empty()) {
    slot = std::move(spare_.back());
    spare_.pop_back();
  } else {
    slot = std::make_unique<Slot>();
  }
  slot->owner = &owner;
  slot->root = sequence.release();
  slot->current = slot->root;
  slot->cancelled = false;
  // Taken before the move; the slot stays at its address when slots_ grows. It is listed before it
  // runs, so stopAll can find it during that first run.
  Slot& s = *slot;
  slots_.push_back(std::move(slot));
  resume(s);
}

void SequenceRunner::resume(Slot& slot) {
  // Saved because a running sequence may start another, which nests a second resume inside this
  // one.
  Slot* outer = gRunning;
  const Clock* outerClock = gClock;
  gRunning = &slot;
  gClock = &clock_;
  slot.running = true;
  // A sequence that starts or ends one it awaits hands over here, so each
  // coroutine is resumed from this loop and returns to it.
  do {
    slot.handedOver = false;
    slot.current.resume();
  } while (slot.handedOver);
  slot.running = false;
  gRunning = outer;
  gClock = outerClock;
  if (slot.root.done()) finish(slot);
}

// An awaited sequence's error is rethrown in the one awaiting it, so what nobody caught ends up in
// root. A stopped sequence fails silently, and its owner is not touched.
void SequenceRunner::finish(Slot& slot) {
  if (slot.root && slot.root.promise().error && !slot.cancelled) {
    try {
      std::rethrow_exception(slot.root.promise().error);
    } catch (const std::exception& e) {
      log_.error(Engine::describe(*slot.owner, "sequence") + ": " + e.what());
    } catch (...) {
      log_.error(Engine::describe(*slot.owner, "sequence") + ": unknown failure");
    }
  }
  slot.cancelled = true;
}

void SequenceRunner::step() {
  // Index loop: a resumed sequence may start others, which are appended.
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    Slot& s = *slots_[i];
    if (s.cancelled || s.root.done()) continue;
    const SequenceWait& w = s.wait;
    // A wait begun in frame 10 is first looked at in frame 11, even wait(0).
    if (w.frame >= clock_.frameCount) continue;
    bool due = false;
    switch (w.kind) {
      case SequenceWait::Kind::Frame: due = true; break;
      // The margin absorbs rounding: 2.4999999 counts as having reached 2.5.
      case SequenceWait::Kind::GameTime: due = clock_.time + 1e-6 >= w.until; break;
      case SequenceWait::Kind::RealTime: due = clock_.realTime + 1e-6 >= w.until; break;
      case SequenceWait::Kind::Condition: due = !w.condition || w.condition(); break;
    }
    if (due) resume(s);
  }
  // Free what has ended; keep the slots for reuse.
  std::size_t keep = 0;
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    Slot& s = *slots_[i];
    if (s.cancelled || s.root.done()) {
      if (s.running) {  // cannot happen outside resume, but never free a running frame
        slots_[keep++] = std::move(slots_[i]);
        continue;
      }
      s.root.destroy();
      s.root = {};
      s.current = {};
      s.wait.condition = nullptr;
      spare_.push_back(std::move(slots_[i]));
    } else {
      if (keep != i) slots_[keep] = std::move(slots_[i]);
      ++keep;
    }
  }
  slots_.resize(keep);
}

// Only marks, since the caller may be the very sequence being stopped; that one still runs on to
// its next wait.
void SequenceRunner::stopAll(const Component& owner) {
  for (auto& s : slots_)
    if (s->owner == &owner) s->cancelled = true;
}

void SequenceRunner::clear() {
  for (auto& s : slots_)
    if (s->root && !s->running) s->root.destroy();
  slots_.clear();
}

std::size_t SequenceRunner::running() const {
  std::size_t n = 0;
  for (const auto& s : slots_)
    if (!s->cancelled && !s->root.done()) ++n;
  return n;
}

}  // namespace platform
