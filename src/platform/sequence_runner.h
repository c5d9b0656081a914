#pragma once
// Runs the timed sequences of every component.

#include <memory>
#include <vector>

#include "platform/sequence.h"

namespace platform {

class Component;
struct Clock;
class Log;

class SequenceRunner {
 public:
  SequenceRunner(const Clock& clock, Log& log);
  ~SequenceRunner();

  // Runs the sequence at once up to its first wait.
  void start(Component& owner, Sequence sequence);
  // Resumes every sequence whose wait is over.
  void step();
  void stopAll(const Component& owner);
  void clear();
  std::size_t running() const;

  struct Slot;

 private:
  void resume(Slot& slot);
  void finish(Slot& slot);

  const Clock& clock_;
  Log& log_;
  std::vector<std::unique_ptr<Slot>> slots_;
  std::vector<std::unique_ptr<Slot>> spare_;
};

}  // namespace platform
