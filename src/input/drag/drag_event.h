#pragma once
// The press, move and release events of the drag components: lists of
// parameterless callbacks, called in the order they subscribed. No game code
// subscribes today; tools and tests may.

#include <functional>
#include <utility>
#include <vector>

class DragEvent {
 public:
  using Callback = std::function<void()>;

  // Returns a token for unsubscribe.
  int subscribe(Callback fn) {
    entries_.emplace_back(next_, std::move(fn));
    return next_++;
  }
  void unsubscribe(int token) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it)
      if (it->first == token) {
        entries_.erase(it);
        return;
      }
  }
  bool empty() const { return entries_.empty(); }
  void raise() const {
    if (entries_.empty()) return;  // the usual case, every drag frame: nothing to copy
    auto copy = entries_;          // a callback may unsubscribe
    for (const auto& e : copy) e.second();
  }

 private:
  std::vector<std::pair<int, Callback>> entries_;
  int next_ = 1;
};
