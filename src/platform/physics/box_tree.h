#pragma once
// A tree of world-aligned boxes, kept balanced as boxes come, go and move,
// so the physics world finds what meets a box or a ray without looking at
// every collider: a few hundred still trigger spots cost a query nothing
// but the branches near it, in whatever order they were made.
//
// Each leaf holds a box a little larger than its collider ("fat"), so a
// collider that moves a little stays in its leaf and the tree is not touched.
// All memory is kept: once grown, moving boxes allocates nothing.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/math.h"

namespace platform {

// A world-aligned box: min <= max on every axis.
struct Bounds {
  Vec3 min, max;

  bool overlaps(const Bounds& o) const {
    return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y && min.z <= o.max.z &&
           o.min.z <= max.z;
  }
  bool contains(const Bounds& o) const {
    return min.x <= o.min.x && min.y <= o.min.y && min.z <= o.min.z && o.max.x <= max.x && o.max.y <= max.y &&
           o.max.z <= max.z;
  }
  Bounds grown(float by) const { return {{min.x - by, min.y - by, min.z - by}, {max.x + by, max.y + by, max.z + by}}; }
  // The sum of the three sides: what a branch costs to visit, flat boxes included.
  float reach() const { return (max.x - min.x) + (max.y - min.y) + (max.z - min.z); }
};

inline Bounds unite(const Bounds& a, const Bounds& b) {
  return {{std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y), std::min(a.min.z, b.min.z)},
          {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y), std::max(a.max.z, b.max.z)}};
}

// Where a ray from origin along dir (1/dir given, per axis) enters the box
// within [0, limit]; negative when it misses.
float rayEnters(const Bounds& b, Vec3 origin, Vec3 inverseDir, float limit);

class BoxTree {
 public:
  static constexpr int kNone = -1;

  // A new leaf with this box and item; returns the leaf.
  int insert(const Bounds& box, std::uint32_t item);
  void remove(int leaf);
  // Gives a leaf a new box (it moves in the tree).
  void move(int leaf, const Bounds& box);

  const Bounds& box(int leaf) const { return nodes_[static_cast<std::size_t>(leaf)].box; }
  std::uint32_t item(int leaf) const { return nodes_[static_cast<std::size_t>(leaf)].item; }
  bool empty() const { return root_ == kNone; }
  // Levels below the root (0 for a single leaf, -1 when empty).
  int height() const { return root_ == kNone ? -1 : nodes_[static_cast<std::size_t>(root_)].height; }
  // Checks every branch holds its children's boxes and heights; for the tests.
  bool wellFormed() const;

  // Calls visit(item) for each leaf whose box meets this one (touching counts).
  template <class Visit>
  void query(const Bounds& box, Visit&& visit) const;

  // Calls visit(item, limit) for each leaf whose box the ray meets within
  // [0, limit], nearest branches not guaranteed first; visit may lower limit
  // (float&) to prune what lies beyond a hit, or return true to stop.
  template <class Visit>
  void raycast(Vec3 origin, Vec3 unitDir, float limit, Visit&& visit) const;

 private:
  struct Node {
    Bounds box;
    int parent = kNone;  // the next free node while free
    int child1 = kNone, child2 = kNone;
    int height = 0;  // 0 for a leaf
    std::uint32_t item = 0;
    bool leaf() const { return child1 == kNone; }
  };

  // Stack for the walks: on the frame for any tree a balanced one can be, on the heap beyond.
  class Stack {
   public:
    void push(int n) {
      if (size_ < fixed_.size())
        fixed_[size_] = n;
      else
        more_.push_back(n);
      ++size_;
    }
    bool empty() const { return size_ == 0; }
    int pop() {
      --size_;
      if (size_ < fixed_.size()) return fixed_[size_];
      int n = more_.back();
      more_.pop_back();
      return n;
    }

   private:
    std::array<int, 64> fixed_;
    std::vector<int> more_;
    std::size_t size_ = 0;
  };

  int allocate();
  void release(int node);
  void insertLeaf(int leaf);
  void removeLeaf(int leaf);
  // Rotates the subtree at a so neither side is more than one level taller; returns its new root.
  int balance(int a);
  // Refits boxes and heights from a node up to the root, balancing on the way.
  void refitFrom(int node);

  std::vector<Node> nodes_;
  int root_ = kNone;
  int free_ = kNone;
};

template <class Visit>
void BoxTree::query(const Bounds& box, Visit&& visit) const {
  if (root_ == kNone) return;
  Stack stack;
  stack.push(root_);
  while (!stack.empty()) {
    const Node& n = nodes_[static_cast<std::size_t>(stack.pop())];
    if (!n.box.overlaps(box)) continue;
    if (n.leaf()) {
      visit(n.item);
    } else {
      stack.push(n.child1);
      stack.push(n.child2);
    }
  }
}

template <class Visit>
void BoxTree::raycast(Vec3 origin, Vec3 unitDir, float limit, Visit&& visit) const {
  if (root_ == kNone) return;
  // A direction that is 0 on an axis gives an infinite inverse there: the slab test then
  // asks only whether the origin lies between the box's sides on that axis.
  const Vec3 inverse{1.0f / unitDir.x, 1.0f / unitDir.y, 1.0f / unitDir.z};
  Stack stack;
  stack.push(root_);
  while (!stack.empty()) {
    const Node& n = nodes_[static_cast<std::size_t>(stack.pop())];
    if (rayEnters(n.box, origin, inverse, limit) < 0) continue;
    if (n.leaf()) {
      if (visit(n.item, limit)) return;
    } else {
      stack.push(n.child1);
      stack.push(n.child2);
    }
  }
}

}  // namespace platform
